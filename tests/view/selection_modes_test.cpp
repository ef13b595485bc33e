// What a click selects under each SelectionMode: the date, a range, or the
// week, month (period) or quarter of the date under the calendar in force;
// the band the day grid draws over it; and the events that tell a host.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/selection_span.h"
#include "orvanta/engine/statistics.h"
#include "tests/view/calendar_harness.h"
#include "view/month_grid.h"

namespace orvanta::view::test {
namespace {

using Lines = std::vector<std::string>;
namespace chr = std::chrono;

constexpr std::int32_t kSingleDate = 1;
constexpr std::int32_t kDateRange = 2;
constexpr std::int32_t kWeek = 3;
constexpr std::int32_t kMonth = 4;
constexpr std::int32_t kQuarter = 5;

struct Layout {
  const char* name;
  std::int32_t calendarType;
  std::int32_t lengthOfFiscalMonth;
};

constexpr Layout kLayouts[] = {{"Regular", kRegular, kFourFourFive},
                               {"4-4-5", kFiscal, kFourFourFive},
                               {"13x4", kFiscal, kThirteenByFour},
                               {"4-5-4", kFiscal, kFourFiveFour},
                               {"5-4-4", kFiscal, kFiveFourFour}};

chr::sys_days Civil(Date d) {
  return chr::sys_days{chr::year{Year(d)} / static_cast<unsigned>(Month(d)) /
                       static_cast<unsigned>(Day(d))};
}

Date FromCivil(chr::year_month_day ymd) {
  return D(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
           static_cast<unsigned>(ymd.day()));
}

// The span a Regular calendar gives, reckoned from <chrono> alone: the week
// from the first day of the week, the civil month, three months from the
// first month of the year.
DateSpan RegularSpan(Date d, std::int32_t mode, int firstDayOfWeek, int firstMonthOfYear = 1) {
  const chr::sys_days day = Civil(d);
  const chr::year_month_day ymd{day};
  if (mode == kWeek) {
    const chr::weekday first{static_cast<unsigned>(firstDayOfWeek - 1)};
    const chr::sys_days start = day - (chr::weekday{day} - first);
    return {FromCivil(chr::year_month_day{start}),
            FromCivil(chr::year_month_day{start + chr::days{6}})};
  }
  if (mode == kMonth) {
    const chr::year_month_day_last last{ymd.year(), chr::month_day_last{ymd.month()}};
    return {FromCivil(ymd.year() / ymd.month() / 1), FromCivil(chr::year_month_day{last})};
  }
  const int intoYear =
      (static_cast<int>(static_cast<unsigned>(ymd.month())) - firstMonthOfYear + 12) % 12;
  const chr::year_month first = ymd.year() / ymd.month() - chr::months{intoYear % 3};
  const chr::year_month last = first + chr::months{2};
  return {FromCivil(first / 1),
          FromCivil(chr::year_month_day{last.year() / chr::month_day_last{last.month()}})};
}

class SelectionModes : public ::testing::Test {
 protected:
  void Use(const Layout& layout, std::int32_t mode) {
    h.control.SetCalendarType(layout.calendarType);
    h.control.SetLengthOfFiscalMonth(layout.lengthOfFiscalMonth);
    h.control.SetSelectionMode(mode);
  }

  DateSpan Selection() const { return {h.control.SelectionStart(), h.control.SelectionEnd()}; }

  // Every cell of the page is in the band exactly when its day is selected.
  void ExpectBandOver(const DateSpan& span) {
    const MonthGrid grid(h.FirstCellDate());
    for (int r = 0; r < kGridRows; ++r) {
      for (int c = 0; c < kGridCols; ++c) {
        const Date d = grid.DateOf({r, c});
        EXPECT_EQ(h.Days().CellAt(r, c).inSelection, span.first <= d && d <= span.last)
            << "cell " << r << "," << c;
      }
    }
  }

  // The cell of d on the page shown.
  GridCellPos CellOf(Date d) const { return *MonthGrid(h.FirstCellDate()).CellOf(d); }

  CalendarHarness h;
};

// A click selects the week, month or quarter the engine gives for the day,
// under Regular and every Fiscal layout; a Regular span is also what
// <chrono> reckons.
TEST_F(SelectionModes, AClickSelectsThePeriodOfTheDayUnderEveryLayout) {
  const Date days[] = {D(2000, 1, 12), D(2000, 3, 31), D(2000, 12, 30), D(2001, 7, 1)};
  for (const std::int32_t mode : {kWeek, kMonth, kQuarter}) {
    for (const Layout& layout : kLayouts) {
      for (const Date day : days) {
        SCOPED_TRACE(std::string(layout.name) + " mode " + std::to_string(mode) + " " +
                     ToIsoString(day));
        Use(layout, mode);
        h.ShowOn(day);
        // Click the day a week on, on the page shown.
        const GridCellPos cell = CellOf(day);
        const int row = cell.row < kGridRows - 1 ? cell.row + 1 : cell.row - 1;
        const Date clicked = MonthGrid(h.FirstCellDate()).DateOf({row, cell.col});
        h.Days().UserClick(row, cell.col);

        const engine::DateStatistics figures =
            ComputeStatistics(clicked, h.control.Settings()).statistics;
        const DateSpan expected = PeriodSpan(figures, static_cast<SelectionMode>(mode));
        // Thirteen periods make no quarters: the day alone is selected.
        if (layout.lengthOfFiscalMonth == kThirteenByFour && layout.calendarType == kFiscal &&
            mode == kQuarter) {
          EXPECT_EQ(expected, (DateSpan{clicked, clicked}));
        }
        EXPECT_EQ(Selection(), expected);
        EXPECT_LE(expected.first, clicked);
        EXPECT_LE(clicked, expected.last);
        if (layout.calendarType == kRegular) {
          EXPECT_EQ(Selection(), RegularSpan(clicked, mode, 1));
        }
        ExpectBandOver(expected);
        Date first = expected.first;
        Date last = expected.last;
        EXPECT_EQ(h.control.SelectionWorkDays(), h.control.WorkDaysBetween(first, last));
      }
    }
  }
}

// Over random dates and options: the span holds the date, spans of one
// mode tile the calendar (the next one starts the day after), a week is
// seven days from the first day of the week, Fiscal months and quarters are
// whole weeks, Regular ones are civil, and the work days are the weekdays
// of a plain Saturday-Sunday weekend.
TEST_F(SelectionModes, SpansTileTheCalendarOverRandomDatesAndOptions) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> serial(D(1900, 1, 1).Serial(), D(2100, 12, 31).Serial());
  std::uniform_int_distribution<int> option7(1, 7);
  std::uniform_int_distribution<int> option12(1, 12);
  std::uniform_int_distribution<int> option4(1, 4);
  std::uniform_int_distribution<int> modes(kWeek, kQuarter);
  h.control.SetHolidays("17|");
  h.ShowOn(D(2000, 1, 15));
  for (int k = 0; k < 400; ++k) {
    const bool regular = k % 2 == 0;
    const Date d = Date::FromSerial(serial(random));
    const std::int32_t mode = modes(random);
    h.control.SetCalendarType(regular ? kRegular : kFiscal);
    h.control.SetFirstDayOfWeek(option7(random));
    h.control.SetFirstMonthOfYear(option12(random));
    h.control.SetLengthOfFiscalMonth(option4(random));
    h.control.SetFirstWeekInYear(option7(random));
    h.control.SetSelectionMode(mode);
    h.control.SetDateSelected(d);
    SCOPED_TRACE(ToIsoString(d) + " mode " + std::to_string(mode) +
                 (regular ? " Regular" : " Fiscal"));

    const DateSpan span = Selection();
    ASSERT_LE(span.first, d);
    ASSERT_LE(d.Midnight(), span.last);
    const int days = DateDiff(span.first, span.last) + 1;
    const CalendarSettings settings = h.control.Settings();
    const DateSpan next = PeriodSpan(ComputeStatistics(span.last + 1, settings).statistics,
                                     static_cast<SelectionMode>(mode));
    EXPECT_EQ(next.first, span.last + 1);
    const bool noQuarters = !regular && mode == kQuarter &&
                            settings.lengthOfFiscalMonth == LengthOfFiscalMonth::Thirteen_x_Four;
    if (noQuarters) {
      EXPECT_EQ(days, 1);
    } else if (mode == kWeek || !regular) {
      EXPECT_EQ(days % 7, 0) << days;
    }
    if (mode == kWeek) {
      EXPECT_EQ(days, 7);
      EXPECT_EQ(Weekday(span.first, 1), static_cast<int>(settings.firstDayOfWeek));
    }
    if (regular) {
      EXPECT_EQ(span, RegularSpan(d, mode, static_cast<int>(settings.firstDayOfWeek),
                                  static_cast<int>(settings.firstMonthOfYear)));
    }
    int weekdays = 0;
    for (chr::sys_days day = Civil(span.first); day <= Civil(span.last); day += chr::days{1}) {
      const chr::weekday w{day};
      weekdays += w != chr::Saturday && w != chr::Sunday ? 1 : 0;
    }
    EXPECT_EQ(h.control.SelectionWorkDays(), weekdays);
  }
}

// SingleDate selects the date itself, draws no band and raises no
// SelectionChanged, as before the modes existed.
TEST_F(SelectionModes, SingleDateKeepsTheDateAloneAndQuiet) {
  h.control.SetCalendarType(kRegular);
  const Date noon = Date::FromSerial(D(2000, 1, 12).Serial(), 0.5);
  h.ShowOn(noon);
  EXPECT_EQ(h.control.SelectionMode(), kSingleDate);
  EXPECT_EQ(Selection(), (DateSpan{noon, noon}));
  h.Days().UserClick(3, 1);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 17), D(2000, 1, 17)}));
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected false", "NewDateSelected true"}));
  ExpectBandOver({D(1, 1, 1), D(1, 1, 1)});
}

// A change of mode selects at once, draws the band and tells the host; so
// does going back to a single date.
TEST_F(SelectionModes, ChangingTheModeSelectsAndTells) {
  h.control.SetCalendarType(kRegular);
  h.ShowOn(D(2000, 1, 12));
  h.control.SetSelectionMode(kMonth);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 1), D(2000, 1, 31)}));
  ExpectBandOver(Selection());
  EXPECT_EQ(h.log.lines, Lines{"SelectionChanged"});

  h.log.lines.clear();
  h.control.SetSelectionMode(kMonth);
  EXPECT_TRUE(h.log.lines.empty());
  h.control.SetSelectionMode(kSingleDate);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 1, 12)}));
  EXPECT_EQ(h.log.lines, Lines{"SelectionChanged"});
  EXPECT_FALSE(h.Days().CellAt(2, 3).inSelection);
  // Out of range: kept, as every enumerated option keeps its value.
  h.control.SetSelectionMode(6);
  EXPECT_EQ(h.control.SelectionMode(), kSingleDate);
}

// Moving within the week in Week mode changes the date, not the selection.
TEST_F(SelectionModes, AMoveInsideThePeriodTellsOnlyOfTheDate) {
  h.control.SetCalendarType(kRegular);
  h.control.SetSelectionMode(kWeek);
  h.ShowOn(D(2000, 1, 12));
  h.Days().UserArrowKey(toolkit::kKeyRight);
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
  h.log.lines.clear();
  h.Days().UserArrowKey(toolkit::kKeyDown);
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected false", "SelectionChanged"}));
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 16), D(2000, 1, 22)}));
  // The arrow does not redraw the page; the band follows all the same.
  ExpectBandOver(Selection());
}

class DateRangeSelection : public SelectionModes {
 protected:
  void SetUp() override {
    h.control.SetCalendarType(kRegular);
    h.control.SetSelectionMode(kDateRange);
    h.ShowOn(D(2000, 1, 12));  // row 2, column 3 of January's page
  }
};

TEST_F(DateRangeSelection, ShiftClickMovesTheFarEndAndAClickStartsAgain) {
  h.Days().UserClick(3, 5, toolkit::kShiftKey);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 1, 21)}));
  EXPECT_EQ(h.Selected(), D(2000, 1, 21));
  EXPECT_EQ(h.control.Statistics().StatsDate, D(2000, 1, 21));
  EXPECT_EQ(h.log.lines,
            (Lines{"NewDateSelected false", "SelectionChanged", "NewDateSelected true"}));
  ExpectBandOver(Selection());
  Date first = D(2000, 1, 12);
  Date last = D(2000, 1, 21);
  EXPECT_EQ(h.control.SelectionWorkDays(), h.control.WorkDaysBetween(first, last));

  // Before the anchor: the anchor stays and becomes the end.
  h.Days().UserClick(1, 0, toolkit::kShiftKey);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 2), D(2000, 1, 12)}));
  EXPECT_EQ(h.Selected(), D(2000, 1, 2));

  h.log.lines.clear();
  h.Days().UserClick(4, 0);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 23), D(2000, 1, 23)}));
  ExpectBandOver(Selection());
}

TEST_F(DateRangeSelection, ShiftArrowsMoveTheFarEndAndAPlainArrowStartsAgain) {
  h.Days().UserArrowKey(toolkit::kKeyRight, toolkit::kShiftKey);
  h.Days().UserArrowKey(toolkit::kKeyDown, toolkit::kShiftKey);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 1, 20)}));
  ExpectBandOver(Selection());
  h.Days().UserArrowKey(toolkit::kKeyLeft);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 19), D(2000, 1, 19)}));
  ExpectBandOver(Selection());
}

// A drag selects from the pressed day to the day it ends on; the page
// stays, and no click is reported.
TEST_F(DateRangeSelection, ADragSelectsFromThePressToTheRelease) {
  h.Days().UserDrag(1, 1, 3, 4);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 3), D(2000, 1, 20)}));
  EXPECT_EQ(h.Selected(), D(2000, 1, 20));
  EXPECT_EQ(h.Days().Row(), 3);
  EXPECT_EQ(h.Days().Col(), 4);
  ExpectBandOver(Selection());
  for (const std::string& line : h.log.lines) EXPECT_NE(line, "NewDateSelected true");

  // Back over the anchor and beyond it.
  h.Days().UserDrag(1, 1, 0, 0);
  EXPECT_EQ(Selection(), (DateSpan{D(1999, 12, 26), D(2000, 1, 3)}));
}

// The far end may lie on another page: a Shift+click on a day of the next
// month turns the page, and a page turn carries the far end on.
TEST_F(DateRangeSelection, ARangeReachesAcrossPageTurns) {
  h.Days().UserClick(5, 3, toolkit::kShiftKey);  // 2 February, at the bottom
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 2, 2)}));
  EXPECT_EQ(h.Months().Text(), "February");
  ExpectBandOver(Selection());
  EXPECT_TRUE(h.Days().CellAt(0, 0).inSelection);  // 30 January

  h.MonthSpinner().UserDownClick();  // to March: its first Wednesday
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 3, 1)}));
  h.Days().UserClick(3, 6, toolkit::kShiftKey);
  EXPECT_EQ(h.Selected(), D(2000, 3, 25));
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 3, 25)}));
  ExpectBandOver(Selection());
}

// A week number selects its row's week: in DateRange the whole row, in
// Week mode the week, keeping the weekday.
TEST_F(DateRangeSelection, AWeekNumberSelectsItsWeek) {
  h.control.SetShowWeekNumbers(true);
  toolkit::headless::HeadlessGrid& weeks = *h.backend.FindGrid("WeekGrid");
  weeks.UserClick(4, 0);  // the fourth row of days
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 16), D(2000, 1, 22)}));
  ExpectBandOver(Selection());

  h.control.SetSelectionMode(kWeek);
  weeks.UserClick(2, 0);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 2), D(2000, 1, 8)}));
  EXPECT_EQ(Weekday(h.Selected(), 1), Weekday(D(2000, 1, 22), 1));

  // Other modes take no week.
  h.control.SetSelectionMode(kMonth);
  h.log.lines.clear();
  weeks.UserClick(5, 0);
  EXPECT_TRUE(h.log.lines.empty());
}

TEST_F(DateRangeSelection, SelectRangeSetsBothEndsOnlyInDateRange) {
  h.control.SelectRange(D(2000, 2, 20), D(2000, 2, 3));
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 2, 3), D(2000, 2, 20)}));
  EXPECT_EQ(h.Selected(), D(2000, 2, 3));
  EXPECT_EQ(h.Months().Text(), "February");
  ExpectBandOver(Selection());

  h.control.SetMaximumDate(D(2000, 2, 25));
  EXPECT_THROW(h.control.SelectRange(D(2000, 2, 1), D(2000, 3, 1)), DateRangeError);
  EXPECT_THROW(h.control.SelectRange(D(100, 2, 1), D(2000, 2, 1)), DateRangeError);
  h.control.SetSelectionMode(kWeek);
  EXPECT_THROW(h.control.SelectRange(D(2000, 2, 1), D(2000, 2, 2)), DateRangeError);
  EXPECT_EQ(h.Selected(), D(2000, 2, 3));
}

// An option that changes the figures keeps a range's anchor.
TEST_F(DateRangeSelection, AnOptionChangeKeepsTheRange) {
  h.Days().UserClick(3, 5, toolkit::kShiftKey);
  h.control.SetFirstDayOfWeek(2);
  EXPECT_EQ(Selection(), (DateSpan{D(2000, 1, 12), D(2000, 1, 21)}));
}

}  // namespace
}  // namespace orvanta::view::test
