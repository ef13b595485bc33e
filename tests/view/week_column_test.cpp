// The week-number column beside the day grid and the mark on today's cell,
// on the headless backend.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "orvanta/engine/statistics.h"
#include "support/iso_week_date.h"
#include "tests/view/calendar_harness.h"
#include "view/week_numbers.h"

namespace orvanta::view::test {
namespace {

using toolkit::Rect;
using toolkit::Twips;

// What the column shows of each row of days.
std::vector<std::string> WeekTexts(const toolkit::Grid& weeks) {
  std::vector<std::string> texts;
  for (int r = 1; r < weeks.Rows(); ++r) texts.push_back(weeks.CellAt(r, 0).text);
  return texts;
}

// The cells that carry the today mark, as "row,col".
std::vector<std::string> FramedCells(const toolkit::Grid& days) {
  std::vector<std::string> framed;
  for (int r = 0; r < days.Rows(); ++r) {
    for (int c = 0; c < days.Cols(); ++c) {
      if (days.CellAt(r, c).framed) framed.push_back(std::to_string(r) + "," + std::to_string(c));
    }
  }
  return framed;
}

// Months from January of the first year to December of the last.
template <typename Visit>
void ForEachMonth(int firstYear, int lastYear, Visit visit) {
  for (int y = firstYear; y <= lastYear; ++y) {
    for (unsigned m = 1; m <= 12; ++m) visit(y, m);
  }
}

TEST(WeekColumn, RegularMondayJanuaryFourDaysShowsIsoWeeks) {
  CalendarHarness h;
  h.control.SetCalendarType(kRegular);
  h.control.SetFirstDayOfWeek(2);
  h.control.SetFirstMonthOfYear(1);
  h.control.SetFirstWeekInYear(4);
  h.control.SetShowWeekNumbers(true);
  h.ShowOn(D(2000, 1, 15));
  // Years with 53 ISO weeks (2004, 2009, 2015, 2020, 2026) and their
  // neighbours, so that week 53 and week 1 across New Year both show.
  ForEachMonth(1998, 2027, [&](int y, unsigned m) {
    h.control.SetDateSelected(D(y, m, 15));
    const std::chrono::sys_days first = h.FirstCellDate().ToSysDays();
    std::vector<std::string> iso;
    for (int r = 0; r < kGridRows; ++r) {
      iso.push_back(std::to_string(testing::ToIsoWeekDate(first + std::chrono::days{7 * r}).week));
    }
    ASSERT_EQ(WeekTexts(h.view.WeekGrid()), iso) << y << "-" << m;
  });
}

TEST(WeekColumn, EachRowShowsTheFiscalWeekOfItsFirstDay) {
  struct Options {
    std::int32_t calendarType, firstDay, firstMonth, lengthOfMonth, firstWeek;
  };
  const Options table[] = {
      {kFiscal, 1, 1, kFourFourFive, 1},    // the defaults
      {kFiscal, 2, 1, kThirteenByFour, 4},  // ISO weeks, 13 periods
      {kFiscal, 7, 7, kFourFourFive, 7},    // a July year of whole weeks from Saturday
      {kFiscal, 5, 10, 4, 3},               // 5-4-4 from October
      {kRegular, 1, 1, kFourFourFive, 1},
      {kRegular, 4, 4, kThirteenByFour, 5},  // the fiscal layout plays no part
      {kRegular, 2, 12, kFourFourFive, 4},
  };
  for (const Options& o : table) {
    CalendarHarness h;
    h.control.SetCalendarType(o.calendarType);
    h.control.SetFirstDayOfWeek(o.firstDay);
    h.control.SetFirstMonthOfYear(o.firstMonth);
    h.control.SetLengthOfFiscalMonth(o.lengthOfMonth);
    h.control.SetFirstWeekInYear(o.firstWeek);
    h.control.SetShowWeekNumbers(true);
    h.ShowOn(D(2000, 1, 15));
    CalendarSettings fiscal = h.control.Settings();
    fiscal.calendarType = CalendarType::Fiscal;
    fiscal.lengthOfFiscalMonth = LengthOfFiscalMonth::Four_Four_Five;
    SCOPED_TRACE(::testing::Message() << "type " << o.calendarType << ", first day " << o.firstDay
                                      << ", first month " << o.firstMonth << ", layout "
                                      << o.lengthOfMonth << ", first week " << o.firstWeek);
    ForEachMonth(1996, 2004, [&](int y, unsigned m) {
      h.control.SetDateSelected(D(y, m, 15));
      std::array<int, kGridRows> expected{};
      std::vector<std::string> texts;
      for (int r = 0; r < kGridRows; ++r) {
        const Date first = h.FirstCellDate() + 7 * r;
        expected[static_cast<std::size_t>(r)] =
            ComputeStatistics(first, fiscal).statistics.WeekNumber;
        texts.push_back(std::to_string(expected[static_cast<std::size_t>(r)]));
      }
      ASSERT_EQ(h.view.WeekNumbers(), expected) << y << "-" << m;
      ASSERT_EQ(WeekTexts(h.view.WeekGrid()), texts) << y << "-" << m;
    });
  }
}

TEST(WeekColumn, NumbersAtTheEndsOfTheListedYears) {
  const CalendarSettings iso{.calendarType = CalendarType::Regular,
                             .firstDayOfWeek = FirstDayOfWeek::Monday,
                             .firstWeekInYear = FirstWeekInYear::Four_Days};
  const auto isoWeek = [](Date d) { return testing::ToIsoWeekDate(d.ToSysDays()).week; };
  // January 102 and December 9998, the first and last listed months.
  for (const Date first : {D(101, 12, 26), D(9998, 11, 30)}) {
    std::array<int, kGridRows> expected{};
    for (int r = 0; r < kGridRows; ++r) {
      expected[static_cast<std::size_t>(r)] = isoWeek(first + 7 * r);
    }
    EXPECT_EQ(RowWeekNumbers(MonthGrid(first), iso), expected) << ToIsoString(first);
  }
  // A year that would begin before 0100-01-01 has no number.
  EXPECT_EQ(WeekNumberOf(D(100, 1, 1), iso), 0);
}

TEST(WeekColumn, TakesItsWidthFromBothGridsAndGivesItBack) {
  CalendarHarness h;  // 3345 x 2985
  h.control.SetCalendarType(kRegular);
  h.ShowOn(D(2000, 1, 15));
  const CalendarView& v = h.view;
  const Rect head = v.HeadGrid().Bounds();
  const Rect days = v.CalGrid().Bounds();
  EXPECT_EQ(v.WeekGrid().Bounds(), Rect{});

  h.control.SetShowWeekNumbers(true);
  EXPECT_EQ(v.HeadGrid().Bounds(), (Rect{360, 450, 2985, 400}));
  EXPECT_EQ(v.CalGrid().Bounds(), (Rect{360, 810, 2985, 2175}));
  // Int(2985 / 7) - 12 = 414; the last column takes the rest.
  EXPECT_EQ(v.CalGrid().ColWidth(0), 414);
  EXPECT_EQ(v.CalGrid().ColWidth(6), 2985 - 6 * 414);
  // The corner runs from the heading's top to the day grid's; the other
  // rows match the day grid's rows.
  const toolkit::Grid& weeks = v.WeekGrid();
  EXPECT_EQ(weeks.Bounds(), (Rect{0, 450, 360, 2535}));
  EXPECT_EQ(weeks.ColWidth(0), 360);
  EXPECT_EQ(weeks.RowHeight(0), 360);
  for (int r = 0; r < kGridRows; ++r) {
    EXPECT_EQ(weeks.RowHeight(r + 1), v.CalGrid().RowHeight(r)) << r;
    EXPECT_EQ(weeks.RowPos(r + 1), v.CalGrid().Top() - weeks.Top() + v.CalGrid().RowPos(r)) << r;
  }
  for (int r = 0; r < weeks.Rows(); ++r) {
    EXPECT_EQ(weeks.CellAt(r, 0).foreColor, h.control.HeadForeColor()) << r;
    EXPECT_EQ(weeks.CellAt(r, 0).backColor, h.control.HeadBackColor()) << r;
  }
  // January 2000 from Sunday 1999-12-26, the first day of fiscal 2000.
  EXPECT_EQ(weeks.CellAt(0, 0).text, "");
  EXPECT_EQ(WeekTexts(weeks), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));

  h.control.SetShowWeekNumbers(false);
  EXPECT_EQ(v.HeadGrid().Bounds(), head);
  EXPECT_EQ(v.CalGrid().Bounds(), days);
  EXPECT_EQ(v.CalGrid().ColWidth(0), 465);
  EXPECT_EQ(v.WeekGrid().Bounds(), Rect{});
}

TEST(WeekColumn, NeverWiderThanTheControl) {
  CalendarHarness h;
  h.control.SetShowWeekNumbers(true);
  h.backend.SetScaleSize({200, 2985});
  h.control.Resize();
  EXPECT_EQ(h.view.WeekGrid().Width(), 200);
  EXPECT_EQ(h.view.CalGrid().Left(), 200);
  EXPECT_EQ(h.view.CalGrid().Width(), 0);
  EXPECT_EQ(h.view.HeadGrid().Width(), 0);
}

TEST(WeekColumn, AClickSelectsNothing) {
  CalendarHarness h;
  h.control.SetContextMenu(4);  // Both
  h.control.SetShowWeekNumbers(true);
  h.ShowOn(D(2000, 1, 15));
  const int row = h.Days().Row();
  const int col = h.Days().Col();
  auto& weeks = *h.backend.FindGrid("WeekGrid");
  for (int r = 0; r < weeks.Rows(); ++r) weeks.UserClick(r, 0);
  EXPECT_EQ(h.Selected(), D(2000, 1, 15));
  EXPECT_EQ(h.Days().Row(), row);
  EXPECT_EQ(h.Days().Col(), col);
  EXPECT_TRUE(h.log.lines.empty());
  // A right-click opens the context menu over the selected day, as on the
  // heading.
  h.backend.GiveFocus("cboYears");
  weeks.UserMouseUp(toolkit::kRightButton, 0, 100, 900);
  EXPECT_EQ(h.backend.FocusedWidget(), "CalGrid");
  EXPECT_EQ(h.backend.PopupCount(), 1);
}

// Regular, weeks from Sunday: January 2000 starts on 1999-12-26.
TEST(TodayMark, FramesTodaysCellOnlyWhileOn) {
  CalendarHarness h(D(2000, 1, 5));  // row 1, column 3 of January
  h.control.SetCalendarType(kRegular);
  h.ShowOn(D(2000, 1, 3));
  EXPECT_TRUE(FramedCells(h.Days()).empty());

  h.control.SetShowToday(true);
  EXPECT_EQ(FramedCells(h.Days()), (std::vector<std::string>{"1,3"}));
  // The mark is its own: the selection stays on the 3rd.
  EXPECT_EQ(h.Days().Row(), 1);
  EXPECT_EQ(h.Days().Col(), 1);
  EXPECT_TRUE(h.log.lines.empty());

  // Today as a day of the neighbouring month; then off the grid.
  h.control.SetDateSelected(D(1999, 12, 15));
  EXPECT_EQ(FramedCells(h.Days()), (std::vector<std::string>{"5,3"}));
  h.control.SetDateSelected(D(1999, 11, 15));
  EXPECT_TRUE(FramedCells(h.Days()).empty());

  h.control.SetDateSelected(D(2000, 1, 5));  // today selected keeps its mark
  EXPECT_EQ(FramedCells(h.Days()), (std::vector<std::string>{"1,3"}));
  h.control.SetShowToday(false);
  EXPECT_TRUE(FramedCells(h.Days()).empty());
}

TEST(TodayMark, WaitsForTheControlToShow) {
  CalendarHarness h(D(2000, 1, 5));
  h.control.SetCalendarType(kRegular);
  h.control.SetShowToday(true);
  h.control.SetShowWeekNumbers(true);
  EXPECT_TRUE(FramedCells(h.Days()).empty());
  EXPECT_EQ(WeekTexts(h.view.WeekGrid()), std::vector<std::string>(kGridRows));
  h.ShowOn(D(2000, 1, 20));
  EXPECT_EQ(FramedCells(h.Days()), (std::vector<std::string>{"1,3"}));
  EXPECT_EQ(WeekTexts(h.view.WeekGrid()), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

}  // namespace
}  // namespace orvanta::view::test
