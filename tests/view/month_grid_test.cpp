// The pure rules of the view: which day each grid cell shows, the month and
// year lists, and the layout arithmetic.
#include "view/month_grid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/date_operations.h"
#include "engine/statistics.h"
#include "view/calendar_lists.h"
#include "view/layout_rules.h"

namespace orvanta::view {
namespace {

Date D(int year, unsigned month, unsigned day) {
  return Date::FromCivil(year, month, day);
}

CalendarSettings Regular(FirstDayOfWeek firstDay = FirstDayOfWeek::Sunday) {
  CalendarSettings s;
  s.calendarType = CalendarType::Regular;
  s.firstDayOfWeek = firstDay;
  return s;
}

CalendarSettings Fiscal(LengthOfFiscalMonth length, FirstDayOfWeek firstDay,
                        FirstMonthOfYear firstMonth, FirstWeekInYear firstWeek) {
  CalendarSettings s;
  s.calendarType = CalendarType::Fiscal;
  s.lengthOfFiscalMonth = length;
  s.firstDayOfWeek = firstDay;
  s.firstMonthOfYear = firstMonth;
  s.firstWeekInYear = firstWeek;
  return s;
}

TEST(MonthGrid, January2000FromSunday) {
  const MonthGrid grid = MonthGrid::ForPeriod(D(2000, 1, 1), D(2000, 1, 31), Regular());
  EXPECT_EQ(grid.FirstCellDate(), D(1999, 12, 26));
  EXPECT_EQ(grid.CellOf(D(2000, 1, 1)), (GridCellPos{0, 6}));
  EXPECT_EQ(grid.CellOf(D(2000, 1, 31)), (GridCellPos{5, 1}));
  EXPECT_EQ(grid.DateOf({5, 6}), D(2000, 2, 5));
  EXPECT_EQ(grid.DateOf({5, 3}), D(2000, 2, 2));
}

TEST(MonthGrid, TwentyEightDaysFromTheFirstDayOfWeekStartAWeekEarly) {
  // February 2015 begins on a Sunday.
  const MonthGrid grid = MonthGrid::ForPeriod(D(2015, 2, 1), D(2015, 2, 28), Regular());
  EXPECT_EQ(grid.FirstCellDate(), D(2015, 1, 25));
  EXPECT_EQ(grid.CellOf(D(2015, 2, 1)), (GridCellPos{1, 0}));
  EXPECT_EQ(grid.CellOf(D(2015, 2, 28)), (GridCellPos{4, 6}));
  // From Monday, the same month starts in the week that holds it.
  EXPECT_EQ(MonthGrid::ForPeriod(D(2015, 2, 1), D(2015, 2, 28), Regular(FirstDayOfWeek::Monday))
                .FirstCellDate(),
            D(2015, 1, 26));
}

TEST(MonthGrid, CellsAndDatesAreInverse) {
  const MonthGrid grid(D(1999, 12, 26));
  for (int r = 0; r < kGridRows; ++r) {
    for (int c = 0; c < kGridCols; ++c) {
      EXPECT_EQ(grid.CellOf(grid.DateOf({r, c})), (GridCellPos{r, c}));
    }
  }
  EXPECT_EQ(grid.CellOf(D(1999, 12, 25)), std::nullopt);
  EXPECT_EQ(grid.CellOf(D(2000, 2, 6)), std::nullopt);
  // Times of day do not move a date to another cell.
  EXPECT_EQ(grid.CellOf(Date::FromSerial(D(2000, 1, 1).Serial(), 0.75)), (GridCellPos{0, 6}));
}

TEST(MonthGrid, FourFourFiveMonthsStartingOnTheFirstDayOfWeek) {
  const CalendarSettings s = Fiscal(LengthOfFiscalMonth::Four_Four_Five, FirstDayOfWeek::Sunday,
                                    FirstMonthOfYear::January, FirstWeekInYear::One_Day);
  // Fiscal 2000 begins on Sunday 1999-12-26: month 1 has 4 weeks, month 3
  // has 5.
  const MonthGrid four = MonthGrid::ForPeriod(D(1999, 12, 26), D(2000, 1, 22), s);
  EXPECT_EQ(four.CellOf(D(1999, 12, 26)), (GridCellPos{1, 0}));
  const MonthGrid five = MonthGrid::ForPeriod(D(2000, 2, 20), D(2000, 3, 25), s);
  EXPECT_EQ(five.CellOf(D(2000, 2, 20)), (GridCellPos{0, 0}));
  EXPECT_EQ(five.CellOf(D(2000, 3, 25)), (GridCellPos{4, 6}));
}

// Over many years and rules: every day of the period is on the grid, in the
// column of its weekday as <chrono> tells it, and a 13x4 period always has
// the week before it in row 0.
TEST(MonthGrid, SweepOfPeriodsUnderEveryLayout) {
  const std::vector<CalendarSettings> layouts = {
      Regular(),
      Regular(FirstDayOfWeek::Wednesday),
      Fiscal(LengthOfFiscalMonth::Four_Four_Five, FirstDayOfWeek::Monday, FirstMonthOfYear::January,
             FirstWeekInYear::Four_Days),
      Fiscal(LengthOfFiscalMonth::Four_Four_Five, FirstDayOfWeek::Saturday, FirstMonthOfYear::April,
             FirstWeekInYear::One_Day),
      Fiscal(LengthOfFiscalMonth::Thirteen_x_Four, FirstDayOfWeek::Sunday,
             FirstMonthOfYear::January, FirstWeekInYear::Seven_Days),
      Fiscal(LengthOfFiscalMonth::Thirteen_x_Four, FirstDayOfWeek::Thursday,
             FirstMonthOfYear::October, FirstWeekInYear::Four_Days),
  };
  for (const CalendarSettings& s : layouts) {
    SCOPED_TRACE(std::to_string(static_cast<int>(s.calendarType)) + "/" +
                 std::to_string(static_cast<int>(s.lengthOfFiscalMonth)) + "/" +
                 std::to_string(static_cast<int>(s.firstDayOfWeek)));
    const unsigned firstDay = static_cast<unsigned>(s.firstDayOfWeek) - 1;  // 0 = Sunday
    Date d = D(1990, 1, 1);
    while (d < D(2030, 1, 1)) {
      const DateStatistics stats = ComputeStatistics(d, s).statistics;
      const MonthGrid grid = MonthGrid::ForPeriod(stats.BeginMonth, stats.EndOfMonth, s);
      const auto begin = grid.CellOf(stats.BeginMonth);
      const auto end = grid.CellOf(stats.EndOfMonth);
      ASSERT_TRUE(begin && end) << ToIsoString(stats.BeginMonth);
      const std::chrono::weekday weekday{stats.BeginMonth.ToSysDays()};
      EXPECT_EQ(static_cast<unsigned>(begin->col), (weekday.c_encoding() + 7 - firstDay) % 7);
      if (s.lengthOfFiscalMonth == LengthOfFiscalMonth::Thirteen_x_Four &&
          s.calendarType == CalendarType::Fiscal) {
        EXPECT_EQ(begin->row, 1) << ToIsoString(stats.BeginMonth);
      }
      d = stats.EndOfMonth + 1;
    }
  }
}

TEST(MonthList, EntriesSuitTheCalendar) {
  const CalendarSettings fourFourFive =
      Fiscal(LengthOfFiscalMonth::Four_Four_Five, FirstDayOfWeek::Sunday, FirstMonthOfYear::January,
             FirstWeekInYear::One_Day);
  const CalendarSettings thirteen =
      Fiscal(LengthOfFiscalMonth::Thirteen_x_Four, FirstDayOfWeek::Sunday,
             FirstMonthOfYear::January, FirstWeekInYear::One_Day);
  ASSERT_EQ(MonthListEntries(Regular()).size(), 12u);
  EXPECT_EQ(MonthListEntries(Regular())[0], "January");
  EXPECT_EQ(MonthListEntries(Regular())[11], "December");
  ASSERT_EQ(MonthListEntries(fourFourFive).size(), 12u);
  EXPECT_EQ(MonthListEntries(fourFourFive)[4], "5 (May)");
  ASSERT_EQ(MonthListEntries(thirteen).size(), 13u);
  EXPECT_EQ(MonthListEntries(thirteen)[12], "13th Period");
  // A Regular calendar shows month names whatever the stored fiscal length.
  CalendarSettings regular13 = Regular();
  regular13.lengthOfFiscalMonth = LengthOfFiscalMonth::Thirteen_x_Four;
  EXPECT_EQ(MonthListEntries(regular13).size(), 12u);
}

TEST(MonthList, EntryAndFiscalPeriodAreInverse) {
  // A 4-4-5 year from April: fiscal month 1 is "4 (Apr)", month 10 "1 (Jan)".
  EXPECT_EQ(MonthListEntry(1, 4, 12), 4);
  EXPECT_EQ(MonthListEntry(10, 4, 12), 1);
  EXPECT_EQ(MonthListEntry(13, 1, 13), 13);
  for (int entries : {12, 13}) {
    for (int firstMonth = 1; firstMonth <= 12; ++firstMonth) {
      for (int period = 1; period <= entries; ++period) {
        const int entry = MonthListEntry(period, firstMonth, entries);
        ASSERT_GE(entry, 1);
        ASSERT_LE(entry, entries);
        EXPECT_EQ(FiscalPeriodOfEntry(entry, firstMonth, entries), period);
      }
    }
  }
}

TEST(MonthList, FiscalChoiceKeepsTheWeekdayAndWeekOfThePeriod) {
  constexpr auto k445 = LengthOfFiscalMonth::Four_Four_Five;
  constexpr auto k13x4 = LengthOfFiscalMonth::Thirteen_x_Four;
  struct Row {
    const char* name;
    LengthOfFiscalMonth length;
    int from, to, weekNumber, weekOfMonth;
    int days;
  };
  const Row rows[] = {
      {"4-4-5, 2 to 5", k445, 2, 5, 6, 2, 91},
      {"4-4-5, 1 to 2 (April year)", k445, 1, 2, 1, 1, 28},
      {"4-4-5, same month", k445, 1, 1, 3, 3, 0},
      {"4-4-5, fifth week of 3 to 2", k445, 3, 2, 13, 5, -35},
      {"4-4-5, fifth week of 3 to 4", k445, 3, 4, 13, 5, 28},
      {"4-4-5, fifth week of 3 to 6", k445, 3, 6, 13, 5, 91},
      {"4-4-5, sixth week of 12 to 1", k445, 12, 1, 53, 6, -343},
      {"13x4, 1 to 13", k13x4, 1, 13, 2, 2, 336},
      {"13x4, week 53 to 1", k13x4, 13, 1, 53, 5, -343},
      {"13x4, week 53 to 13", k13x4, 13, 13, 53, 5, 0},
      {"13x4, 5 to 3", k13x4, 5, 3, 20, 4, -56},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FiscalChoiceDays(row.length, row.from, row.to, row.weekNumber, row.weekOfMonth),
              row.days);
  }
}

TEST(YearList, CentredAndKeptWithinTheListableYears) {
  EXPECT_EQ(YearListFor(2000, 4), (YearList{1996, 2004, 4}));
  EXPECT_EQ(YearListFor(50, 4), (YearList{102, 110, 0}));
  EXPECT_EQ(YearListFor(104, 4), (YearList{102, 110, 2}));
  EXPECT_EQ(YearListFor(9999, 4), (YearList{9990, 9998, 8}));
  EXPECT_EQ(YearListFor(9997, 99), (YearList{9800, 9998, 197}));
  EXPECT_EQ(YearListFor(0, 1), (YearList{102, 104, 0}));
}

TEST(YearList, EveryListableYearIsListedAndSelected) {
  for (int span = 1; span <= 99; ++span) {
    for (int year = kFirstListableYear; year <= kLastListableYear; ++year) {
      const YearList list = YearListFor(year, span);
      ASSERT_EQ(list.last - list.first, 2 * span);
      ASSERT_GE(list.first, kFirstListableYear);
      ASSERT_LE(list.last, kLastListableYear);
      ASSERT_EQ(list.first + list.selected, year) << year << " span " << span;
    }
  }
}

TEST(YearList, TextValue) {
  struct Row {
    const char* text;
    long value;
  };
  const Row rows[] = {{"2000", 2000}, {"0050", 50}, {"", 0},          {"  1999", 1999},
                      {"19x9", 19},   {"x1999", 0}, {"12345", 12345}, {"99999999999999999", 99999}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(YearTextValue(row.text), row.value);
  }
}

TEST(LayoutRules, RoundHalfEven) {
  struct Row {
    Twips x, rounded;
  };
  const Row rows[] = {{351.5f, 352},  {350.5f, 350}, {389, 389}, {351.49f, 351},
                      {351.51f, 352}, {0.5f, 0},     {1.5f, 2},  {2.5f, 2}};
  for (const Row& row : rows) EXPECT_EQ(RoundHalfEven(row.x), row.rounded) << row.x;
}

TEST(LayoutRules, HeadingTexts) {
  EXPECT_EQ(HeadingText(0, 1, 2), "Su");
  EXPECT_EQ(HeadingText(6, 2, 3), "Sun");
  EXPECT_EQ(HeadingText(3, 1, 9), "Wednesday");
  EXPECT_EQ(HeadingText(0, 7, 3), "Sat");
}

}  // namespace
}  // namespace orvanta::view
