// Date selection on the day grid with the mouse and the arrow keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/calendar_harness.h"
#include "view/month_grid.h"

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

// An arrow that would leave the six weeks moves the date as far as the
// arrow moves it inside them, and the page follows the date.
TEST_F(Selection, ArrowsOffTheGridMoveTheDateAndItsPage) {
  struct Row {
    const char* name;
    Date start;
    int key;
    Date expected;
    Date firstCell;
    int row, col;
  };
  const Row rows[] = {
      {"Right on the last column", D(2000, 1, 15), toolkit::kKeyRight, D(2000, 1, 16),
       D(1999, 12, 26), 3, 0},
      {"Left on the first column", D(2000, 1, 2), toolkit::kKeyLeft, D(2000, 1, 1), D(1999, 12, 26),
       0, 6},
      {"Down on the last row", D(2000, 1, 30), toolkit::kKeyDown, D(2000, 2, 6), D(2000, 1, 30), 1,
       0},
      {"Up on the first row", D(2000, 1, 1), toolkit::kKeyUp, D(1999, 12, 25), D(1999, 11, 28), 3,
       6},
      {"Left in the first cell", D(1999, 8, 1), toolkit::kKeyLeft, D(1999, 7, 31), D(1999, 6, 27),
       4, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness fresh;
    fresh.control.SetCalendarType(kRegular);
    fresh.ShowOn(Date::FromSerial(row.start.Serial(), 0.25));
    const MonthGrid before(fresh.FirstCellDate());
    ASSERT_EQ(before.DateOf({fresh.Days().Row(), fresh.Days().Col()}), row.start);
    fresh.Days().UserArrowKey(row.key);
    // The time of day comes along, as inside the grid.
    EXPECT_EQ(fresh.Selected(), Date::FromSerial(row.expected.Serial(), 0.25));
    EXPECT_EQ(fresh.log.lines, Lines{"NewDateSelected false"});
    EXPECT_EQ(fresh.FirstCellDate(), row.firstCell);
    EXPECT_EQ(fresh.Days().Row(), row.row);
    EXPECT_EQ(fresh.Days().Col(), row.col);
    EXPECT_EQ(fresh.control.State().selectedRow, row.row);
    EXPECT_EQ(fresh.control.State().selectedCol, row.col);
    EXPECT_EQ(fresh.Days().CellAt(row.row, row.col).text, std::to_string(Day(row.expected)));
  }
}

// At the first and last valid dates, and at the listed years, an arrow off
// the grid changes nothing.
TEST_F(Selection, ArrowsOffTheGridStopAtTheEndsOfTheDates) {
  struct Row {
    const char* name;
    std::int32_t firstDayOfWeek;
    Date start;
    int key;
  };
  const Row rows[] = {
      {"Right from 9998-12-31", 6, D(9998, 12, 31), toolkit::kKeyRight},  // weeks from Friday
      {"Left from 0102-01-01", 1, D(102, 1, 1), toolkit::kKeyLeft},
      {"Up from 0102-01-01", 1, D(102, 1, 1), toolkit::kKeyUp},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness fresh;
    fresh.control.SetCalendarType(kRegular);
    fresh.control.SetFirstDayOfWeek(row.firstDayOfWeek);
    fresh.ShowOn(row.start);
    const Date firstCell = fresh.FirstCellDate();
    const std::string grid = fresh.Days().ToString();
    fresh.Days().UserArrowKey(row.key);
    EXPECT_EQ(fresh.Selected(), row.start);
    EXPECT_EQ(fresh.log.lines, Lines{});
    EXPECT_EQ(fresh.FirstCellDate(), firstCell);
    EXPECT_EQ(fresh.Days().ToString(), grid);
    EXPECT_FALSE(fresh.control.State().gridBusy);
  }
}

TEST_F(Selection, NothingWhileGridBusy) {
  ShowRegular(D(2000, 1, 12));
  control::MirtCtl::GridBusyGuard busy(h.control);
  h.Days().UserClick(3, 1);
  h.Days().UserArrowKey(toolkit::kKeyRight);
  // Up to the first row, then once off the grid.
  for (int i = 0; i < 4; ++i) h.Days().UserArrowKey(toolkit::kKeyUp);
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

// A click on a day beyond the date limits selects nothing, and raises
// nothing: neither its move nor its click. The next click selects as ever.
TEST_F(Selection, ClickBeyondTheLimitsSelectsNothing) {
  ShowRegular(D(2000, 1, 12));
  h.control.SetMinimumDate(D(2000, 1, 10));
  h.control.SetMaximumDate(D(2000, 1, 20));
  h.log.lines.clear();
  h.Days().UserClick(1, 3);                      // 5 January
  h.Days().UserClick(4, 0, toolkit::kShiftKey);  // 23 January
  EXPECT_EQ(h.Selected(), D(2000, 1, 12));
  EXPECT_EQ(h.log.lines, Lines{});
  EXPECT_EQ(h.Days().Row(), 2);
  EXPECT_EQ(h.Days().Col(), 3);
  // So does an arrow's refused move; the click after it selects.
  h.Days().UserArrowKey(toolkit::kKeyUp);  // 5 January
  EXPECT_EQ(h.Selected(), D(2000, 1, 12));
  h.Days().UserClick(2, 3);
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected true"});
}

// The month spinner's step carries the far end of a range to the next page
// and keeps its anchor, as the click that turned the page did.
TEST_F(Selection, PageStepsKeepTheRangesAnchor) {
  h.control.SetSelectionMode(static_cast<std::int32_t>(SelectionMode::DateRange));
  ShowRegular(D(2000, 1, 12));
  h.Days().UserClick(5, 4, toolkit::kShiftKey);  // 3 February, on January's page
  EXPECT_EQ(h.Months().Text(), "February");
  EXPECT_EQ(h.control.SelectionStart(), D(2000, 1, 12));
  EXPECT_EQ(h.control.SelectionEnd(), D(2000, 2, 3));
  h.MonthSpinner().UserDownClick();
  EXPECT_EQ(h.Months().Text(), "March");
  EXPECT_EQ(h.control.SelectionStart(), D(2000, 1, 12));
  EXPECT_EQ(h.control.SelectionEnd(), h.Selected());
  // A plain click starts again from the day clicked.
  h.Days().UserClick(2, 2);
  EXPECT_EQ(h.control.SelectionStart(), h.Selected());
  EXPECT_EQ(h.control.SelectionEnd(), h.Selected());
}

}  // namespace
}  // namespace orvanta::view::test
