// The pure rules of the view: which day each grid cell shows, the month and
// year lists, and the layout arithmetic.
#include "view/month_grid.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/statistics.h"
#include "tests/support/date_printer.h"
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

// The retail calendar, 4-5-4 or 5-4-4 weeks from the Sunday nearest
// 1 February: fiscal 2023 runs from 29 January 2023 to 3 February 2024.
// A four-week month shows a week of the month before above it, as 4-4-5's
// do; a five-week month starts in row 0.
TEST(MonthGrid, RetailMonthsOfFourAndFiveWeeks) {
  struct Row {
    const char* name;
    LengthOfFiscalMonth length;
    Date day;
    Date firstCell;
  };
  const Row rows[] = {
      {"4-5-4, month 1 of four weeks", LengthOfFiscalMonth::Four_Five_Four, D(2023, 2, 10),
       D(2023, 1, 22)},
      {"4-5-4, month 2 of five weeks", LengthOfFiscalMonth::Four_Five_Four, D(2023, 3, 31),
       D(2023, 2, 26)},
      {"4-5-4, month 12 of a long year", LengthOfFiscalMonth::Four_Five_Four, D(2024, 2, 3),
       D(2023, 12, 31)},
      {"5-4-4, month 1 of five weeks", LengthOfFiscalMonth::Five_Four_Four, D(2023, 1, 29),
       D(2023, 1, 29)},
      {"5-4-4, month 2 of four weeks", LengthOfFiscalMonth::Five_Four_Four, D(2023, 3, 5),
       D(2023, 2, 26)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const CalendarSettings s = Fiscal(row.length, FirstDayOfWeek::Sunday,
                                      FirstMonthOfYear::February, FirstWeekInYear::Four_Days);
    const engine::DateStatistics stats = ComputeStatistics(row.day, s).statistics;
    const MonthGrid grid = MonthGrid::ForPeriod(stats.BeginMonth, stats.EndOfMonth, s);
    EXPECT_EQ(grid.FirstCellDate(), row.firstCell);
  }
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
      Fiscal(LengthOfFiscalMonth::Four_Five_Four, FirstDayOfWeek::Sunday,
             FirstMonthOfYear::February, FirstWeekInYear::Four_Days),
      Fiscal(LengthOfFiscalMonth::Five_Four_Four, FirstDayOfWeek::Tuesday, FirstMonthOfYear::July,
             FirstWeekInYear::One_Day),
  };
  for (const CalendarSettings& s : layouts) {
    SCOPED_TRACE(std::to_string(static_cast<int>(s.calendarType)) + "/" +
                 std::to_string(static_cast<int>(s.lengthOfFiscalMonth)) + "/" +
                 std::to_string(static_cast<int>(s.firstDayOfWeek)));
    const unsigned firstDay = static_cast<unsigned>(s.firstDayOfWeek) - 1;  // 0 = Sunday
    Date d = D(1990, 1, 1);
    while (d < D(2030, 1, 1)) {
      const engine::DateStatistics stats = ComputeStatistics(d, s).statistics;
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
  for (const LengthOfFiscalMonth length :
       {LengthOfFiscalMonth::Four_Five_Four, LengthOfFiscalMonth::Five_Four_Four}) {
    const CalendarSettings s =
        Fiscal(length, FirstDayOfWeek::Sunday, FirstMonthOfYear::January, FirstWeekInYear::One_Day);
    EXPECT_EQ(MonthListEntries(s), MonthListEntries(fourFourFive));
  }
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

// The choice of another month of the same year lands where the engine's
// month lists say that month's corresponding day is, under every layout and
// in short and long years alike: the week within the month kept, or capped
// at the target's weeks (4-5-4's eleventh month to the twelfth of a long
// year keeps a fifth week, week 53).
TEST(MonthList, FiscalChoiceAgreesWithTheEnginesMonthLists) {
  for (const LengthOfFiscalMonth length :
       {LengthOfFiscalMonth::Four_Four_Five, LengthOfFiscalMonth::Thirteen_x_Four,
        LengthOfFiscalMonth::Four_Five_Four, LengthOfFiscalMonth::Five_Four_Four}) {
    CalendarSettings s = Fiscal(length, FirstDayOfWeek::Sunday, FirstMonthOfYear::February,
                                FirstWeekInYear::Four_Days);
    s.monthRange = 13;
    // Fiscal 2020 and 2023 have 53 weeks.
    for (Date d = D(2019, 2, 3); d < D(2025, 2, 1); d = d + 1) {
      const StatisticsResult r = ComputeStatistics(d, s);
      const engine::DateStatistics& stats = r.statistics;
      const int months = length == LengthOfFiscalMonth::Thirteen_x_Four ? 13 : 12;
      for (int to = 1; to <= months; ++to) {
        const int from = stats.MonthNumber;
        int expected = 0;
        if (to > from) expected = r.laterMonths[static_cast<std::size_t>(to - from - 1)];
        if (to < from) expected = r.priorMonths[static_cast<std::size_t>(from - to - 1)];
        ASSERT_EQ(FiscalChoiceDays(length, from, to, stats.WeekNumber, stats.WeekOfMonth,
                                   stats.DaysInYear / 7),
                  expected)
            << static_cast<int>(length) << ", " << ToIsoString(d) << " to " << to;
      }
    }
  }
}

TEST(MonthList, FiscalChoiceInALongYearReachesWeek53) {
  constexpr auto k454 = LengthOfFiscalMonth::Four_Five_Four;
  constexpr auto k544 = LengthOfFiscalMonth::Five_Four_Four;
  struct Row {
    const char* name;
    LengthOfFiscalMonth length;
    int from, to, weekNumber, weekOfMonth, weeksInYear;
    int days;
  };
  const Row rows[] = {
      {"4-5-4, fifth week of 2 to 3", k454, 2, 3, 9, 5, 52, 28},
      {"4-5-4, fifth week of 11 to 12, long year", k454, 11, 12, 48, 5, 53, 35},
      {"4-5-4, fifth week of 11 to 12, short year", k454, 11, 12, 48, 5, 52, 28},
      {"4-5-4, week 53 to 11", k454, 12, 11, 53, 5, 53, -35},
      {"5-4-4, week 53 to 1", k544, 12, 1, 53, 5, 53, -336},
      {"5-4-4, week 53 to 2", k544, 12, 2, 53, 5, 53, -308},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(FiscalChoiceDays(row.length, row.from, row.to, row.weekNumber, row.weekOfMonth,
                               row.weeksInYear),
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
  using toolkit::NameForm;
  EXPECT_EQ(HeadingText(0, 1, NameForm::Narrow), "Su");
  EXPECT_EQ(HeadingText(6, 2, NameForm::Short), "Sun");
  EXPECT_EQ(HeadingText(3, 1, NameForm::Long), "Wednesday");
  EXPECT_EQ(HeadingText(0, 7, NameForm::Short), "Sat");
}

}  // namespace
}  // namespace orvanta::view
