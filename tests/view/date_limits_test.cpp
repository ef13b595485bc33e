// MinimumDate and MaximumDate: days beyond them look like days outside the
// page and are refused however the user or a host asks for them; the year
// list and the steps stop at them; a limit moves a date it leaves outside.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "orvanta/engine/date_operations.h"
#include "tests/view/calendar_harness.h"

namespace orvanta::view::test {
namespace {

using Lines = std::vector<std::string>;

constexpr toolkit::Colour kBriteBack = 0xFFFF00;
constexpr toolkit::Colour kDullBack = 0xC0C0C0;

class DateLimits : public ::testing::Test {
 protected:
  void SetUp() override { h.control.SetCalendarType(kRegular); }

  CalendarHarness h;
};

TEST_F(DateLimits, ALimitMovesTheDateItLeavesOutsideAndDrawsTheDaysBeyondAsOutside) {
  h.ShowOn(D(2000, 1, 12));
  h.control.SetMinimumDate(D(2000, 1, 20));
  EXPECT_EQ(h.Selected(), D(2000, 1, 20));
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
  EXPECT_EQ(h.control.MinimumDate(), std::optional(D(2000, 1, 20)));
  // 19 January (row 3, column 3) is beyond, 20 January within.
  EXPECT_EQ(h.Days().CellAt(3, 3).backColor, kDullBack);
  EXPECT_EQ(h.Days().CellAt(3, 4).backColor, kBriteBack);

  // A limit that keeps the date changes nothing else; none lifts it.
  h.log.lines.clear();
  h.control.SetMaximumDate(D(2000, 2, 10));
  EXPECT_TRUE(h.log.lines.empty());
  h.control.SetMinimumDate(std::nullopt);
  EXPECT_EQ(h.control.MinimumDate(), std::nullopt);
  EXPECT_EQ(h.Days().CellAt(3, 3).backColor, kBriteBack);
}

TEST_F(DateLimits, DaysBeyondAreRefusedToClicksKeysAndSetters) {
  h.control.SetMinimumDate(D(2000, 1, 10));
  h.control.SetMaximumDate(D(2000, 1, 20));
  h.ShowOn(D(2000, 1, 10));  // row 2, column 1
  h.Days().UserArrowKey(toolkit::kKeyLeft);
  EXPECT_EQ(h.Selected(), D(2000, 1, 10));
  EXPECT_EQ(h.Days().Col(), 1);
  h.Days().UserClick(0, 3);
  EXPECT_EQ(h.Selected(), D(2000, 1, 10));
  h.Days().UserClick(3, 5);  // 21 January
  EXPECT_EQ(h.Selected(), D(2000, 1, 10));
  h.Days().UserClick(3, 4);
  EXPECT_EQ(h.Selected(), D(2000, 1, 20));
  EXPECT_THROW(h.control.SetDateSelected(D(2000, 1, 21)), DateRangeError);
  EXPECT_EQ(h.Selected(), D(2000, 1, 20));
  // The limit's own day at any time of day is within.
  h.control.SetDateSelected(Date::FromSerial(D(2000, 1, 20).Serial(), 0.75));
  EXPECT_EQ(h.Selected().Midnight(), D(2000, 1, 20));
}

// A refused click in DateRange keeps the range it would have started again.
TEST_F(DateLimits, ARefusedClickKeepsARange) {
  h.control.SetSelectionMode(2);
  h.control.SetMaximumDate(D(2000, 1, 20));
  h.ShowOn(D(2000, 1, 12));
  h.Days().UserClick(3, 3, toolkit::kShiftKey);  // 19 January
  h.log.lines.clear();
  h.Days().UserClick(4, 0);  // 23 January: beyond
  EXPECT_EQ(h.control.SelectionStart(), D(2000, 1, 12));
  EXPECT_EQ(h.control.SelectionEnd(), D(2000, 1, 19));
  EXPECT_EQ(h.log.lines, Lines{});
  // Nor does a press on a refused day that the mouse carried elsewhere.
  h.Days().UserDrag(4, 0, 3, 2);  // from 23 January to 18 January
  h.log.lines.clear();
  h.Days().UserClick(h.Days().Row(), h.Days().Col());
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected true", "SelectionChanged"}));
  // A refused arrow leaves no trace on the next click.
  h.Days().UserArrowKey(toolkit::kKeyDown);  // 26 January: beyond
  h.Days().UserClick(3, 3);
  EXPECT_EQ(h.control.SelectionStart(), D(2000, 1, 19));
  EXPECT_EQ(h.control.SelectionEnd(), D(2000, 1, 19));
}

// Week, month and quarter selections end at the limits.
TEST_F(DateLimits, APeriodIsSelectedUpToTheLimits) {
  h.control.SetSelectionMode(4);
  h.control.SetMinimumDate(D(2000, 1, 10));
  h.ShowOn(D(2000, 1, 12));
  EXPECT_EQ(h.control.SelectionStart(), D(2000, 1, 10));
  EXPECT_EQ(h.control.SelectionEnd(), D(2000, 1, 31));
  EXPECT_FALSE(h.Days().CellAt(2, 0).inSelection);  // 9 January
  EXPECT_TRUE(h.Days().CellAt(2, 1).inSelection);
}

// A step goes as far as the limit, then no further; the year list holds
// only the years of the limits.
TEST_F(DateLimits, StepsAndTheYearListStopAtTheLimits) {
  h.control.SetMinimumDate(D(1999, 6, 1));
  h.control.SetMaximumDate(D(2000, 3, 10));
  h.ShowOn(D(2000, 1, 12));
  EXPECT_EQ(h.Years().ListCount(), 2);
  EXPECT_EQ(h.Years().List(0), "1999");
  EXPECT_EQ(h.Years().List(1), "2000");

  // Month steps keep the weekday's place in the month: the second
  // Wednesday, until the limit.
  h.MonthSpinner().UserDownClick();
  EXPECT_EQ(h.Selected(), D(2000, 2, 9));
  h.MonthSpinner().UserDownClick();
  EXPECT_EQ(h.Selected(), D(2000, 3, 8));
  h.MonthSpinner().UserDownClick();
  EXPECT_EQ(h.Selected(), D(2000, 3, 10));
  h.log.lines.clear();
  h.MonthSpinner().UserDownClick();
  EXPECT_EQ(h.Selected(), D(2000, 3, 10));
  EXPECT_TRUE(h.log.lines.empty());

  h.YearSpinner().UserUpClick();
  EXPECT_EQ(h.Selected(), D(1999, 6, 1));
  h.Months().UserChoose(0);  // January 1999: the limit's day instead
  EXPECT_EQ(h.Selected(), D(1999, 6, 1));
  h.Days().UserKeyUp(toolkit::kKeyHome, 0);
  EXPECT_EQ(h.Selected(), D(1999, 6, 1));
}

// Limits at the ends of what the year list can hold.
TEST_F(DateLimits, LimitsAtTheListableEnds) {
  h.control.SetMaximumDate(D(9998, 12, 31));
  h.control.SetMinimumDate(D(102, 1, 1));
  h.ShowOn(D(9998, 11, 1));
  EXPECT_EQ(h.Years().List(h.Years().ListCount() - 1), "9998");
  h.MonthSpinner().UserDownClick();
  EXPECT_EQ(Month(h.Selected()), 12);
  h.Days().UserKeyUp(toolkit::kKeyEnd, 0);
  EXPECT_EQ(h.Selected(), D(9998, 12, 31));
  h.control.SetDateSelected(D(102, 1, 1));
  EXPECT_EQ(h.Years().List(0), "102");
  h.Days().UserKeyUp(toolkit::kKeyHome, 0);
  EXPECT_EQ(h.Selected(), D(102, 1, 1));
}

// A limit past the other takes it along, as QCalendarWidget does.
TEST_F(DateLimits, ALimitPastTheOtherMovesIt) {
  h.ShowOn(D(2000, 1, 12));
  h.control.SetMaximumDate(D(2000, 1, 20));
  std::vector<std::string> told;
  h.backend.onPropertyChanged = [&told](std::string_view name) { told.emplace_back(name); };
  h.control.SetMinimumDate(D(2000, 2, 1));
  EXPECT_EQ(h.control.MaximumDate(), std::optional(D(2000, 2, 1)));
  EXPECT_EQ(h.Selected(), D(2000, 2, 1));
  EXPECT_EQ(told, (std::vector<std::string>{"MinimumDate", "MaximumDate", "DateSelected"}));

  h.control.SetMaximumDate(D(1999, 1, 1));
  EXPECT_EQ(h.control.MinimumDate(), std::optional(D(1999, 1, 1)));
  EXPECT_EQ(h.Selected(), D(1999, 1, 1));
}

}  // namespace
}  // namespace orvanta::view::test
