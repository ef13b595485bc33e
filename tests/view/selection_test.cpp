// Date selection on the day grid with the mouse and the arrow keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/calendar_harness.h"

namespace orvanta::view::test {
namespace {

using Lines = std::vector<std::string>;

class Selection : public ::testing::Test {
 protected:
  // Regular, weeks from Sunday, years 1996..2004 listed.
  void ShowRegular(Date d) {
    h.control.SetCalendarType(kRegular);
    h.ShowOn(d);
  }

  CalendarHarness h;
};

TEST_F(Selection, ClickOnANextMonthDayBringsThatMonth) {
  ShowRegular(D(2000, 1, 1));
  h.Days().UserClick(5, 3);
  EXPECT_EQ(h.Selected(), D(2000, 2, 2));
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected false", "NewDateSelected true"}));
  EXPECT_EQ(h.Months().Text(), "February");
  EXPECT_EQ(h.FirstCellDate(), D(2000, 1, 30));
  EXPECT_EQ(h.Days().Row(), 0);
  EXPECT_EQ(h.Days().Col(), 3);
  EXPECT_EQ(h.Days().CellAt(0, 3).backColor, 0xFFFF00u);
  EXPECT_EQ(h.control.State().selectedRow, 0);
  EXPECT_EQ(h.control.State().selectedCol, 3);
}

TEST_F(Selection, ClickOnTheSelectedDaySelectsItOnce) {
  ShowRegular(D(2000, 1, 12));
  h.Days().UserClick(2, 3);
  EXPECT_EQ(h.Selected(), D(2000, 1, 12));
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected true"});

  h.log.lines.clear();
  h.Days().UserClick(3, 1);
  EXPECT_EQ(h.Selected(), D(2000, 1, 17));
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected false", "NewDateSelected true"}));
}

TEST_F(Selection, ArrowKeysMoveTheDateWithoutRedrawing) {
  ShowRegular(Date::FromSerial(D(2000, 1, 28).Serial(), 0.5));
  ASSERT_EQ(h.Days().Row(), 4);
  ASSERT_EQ(h.Days().Col(), 5);
  h.Days().UserArrowKey(toolkit::kKeyDown);
  // The time of day comes along.
  EXPECT_EQ(h.Selected(), Date::FromSerial(D(2000, 2, 4).Serial(), 0.5));
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
  EXPECT_EQ(h.control.Statistics().BeginMonth, D(2000, 2, 1));
  // Still January, with the new day in a cell of another month's colours.
  EXPECT_EQ(h.FirstCellDate(), D(1999, 12, 26));
  EXPECT_EQ(h.Months().Text(), "January");
  EXPECT_EQ(h.Days().CellAt(5, 5).text, "4");
  EXPECT_EQ(h.Days().CellAt(5, 5).backColor, 0xC0C0C0u);
  EXPECT_EQ(h.control.State().selectedRow, 4);
  EXPECT_EQ(h.control.State().selectedCol, 5);

  h.Days().UserArrowKey(toolkit::kKeyLeft);
  h.Days().UserArrowKey(toolkit::kKeyUp);
  EXPECT_EQ(h.Selected().Midnight(), D(2000, 1, 27));
  // The next redraw follows the date.
  h.control.RefreshGrid();
  EXPECT_EQ(h.Days().Row(), 4);
  EXPECT_EQ(h.Days().Col(), 4);
  h.Days().UserArrowKey(toolkit::kKeyDown);
  h.control.RefreshGrid();
  EXPECT_EQ(h.Months().Text(), "February");
  EXPECT_EQ(h.FirstCellDate(), D(2000, 1, 30));
}

TEST_F(Selection, MovesOutOfTheListedYearsAreRefused) {
  ShowRegular(D(2004, 12, 28));
  ASSERT_EQ(h.Days().Row(), 4);
  ASSERT_EQ(h.Days().Col(), 2);
  h.Days().UserArrowKey(toolkit::kKeyDown);  // towards 4 January 2005
  EXPECT_EQ(h.Selected(), D(2004, 12, 28));
  EXPECT_EQ(h.Days().Row(), 4);
  EXPECT_EQ(h.Days().Col(), 2);
  EXPECT_TRUE(h.log.lines.empty());
  EXPECT_FALSE(h.control.State().gridBusy);

  // A click on a January 2005 day selects the unchanged date again.
  h.Days().UserClick(5, 4);
  EXPECT_EQ(h.Selected(), D(2004, 12, 28));
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected true"});
  EXPECT_EQ(h.Days().Row(), 4);
  EXPECT_EQ(h.Days().Col(), 2);
  EXPECT_EQ(h.Months().Text(), "December");
}

TEST_F(Selection, NothingWhileGridBusy) {
  ShowRegular(D(2000, 1, 12));
  control::MirtCtl::GridBusyGuard busy(h.control);
  h.Days().UserClick(3, 1);
  h.Days().UserArrowKey(toolkit::kKeyRight);
  EXPECT_EQ(h.Selected(), D(2000, 1, 12));
  EXPECT_TRUE(h.log.lines.empty());
  EXPECT_EQ(h.control.State().previousRow, 0);
  EXPECT_EQ(h.control.State().previousCol, 0);
}

// A host's handler runs inside the click and may choose another date: its
// choice is the one shown.
TEST_F(Selection, HostHandlerThatSetsTheDateWins) {
  ShowRegular(D(2000, 1, 12));
  h.log.onNewDateSelected = [this](bool& clicked) {
    if (clicked) h.control.SetDateSelected(D(2000, 3, 15));
  };
  h.Days().UserClick(3, 1);
  EXPECT_EQ(h.Selected(), D(2000, 3, 15));
  EXPECT_EQ(h.control.Statistics().StatsDate, D(2000, 3, 15));
  EXPECT_EQ(h.Months().Text(), "March");
  EXPECT_EQ(h.Days().CellAt(h.Days().Row(), h.Days().Col()).text, "15");
  EXPECT_FALSE(h.control.State().gridBusy);
}

}  // namespace
}  // namespace orvanta::view::test
