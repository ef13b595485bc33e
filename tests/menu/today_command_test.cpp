// "Go to Today": offered with the options while ShowToday is on, and
// selecting the clock's date as a click on its cell does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/menu/menu_harness.h"

namespace orvanta::menu::test {
namespace {

using Lines = std::vector<std::string>;

TEST(TodayCommand, ShownAfterTheOptionItemsOnlyWhileShowTodayIsOn) {
  const struct {
    std::int32_t kind;
    bool showToday;
    bool shown;
  } cases[] = {
      {kNone, true, false},          {kHolidaysOnly, true, false}, {kOptionsOnly, false, false},
      {kOptionsOnly, true, true},    {kBoth, false, false},        {kBoth, true, true},
      {kHolidaysOnly, false, false},
  };
  MenuHarness h;
  h.ShowOn(D(2000, 3, 7));
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.showToday ? " with ShowToday" : ""));
    h.control.SetContextMenu(c.kind);
    h.control.SetShowToday(c.showToday);
    h.RightClick();
    const Lines shown = h.Shown();
    const auto today = std::find(shown.begin(), shown.end(), "mnuToday");
    EXPECT_EQ(today != shown.end(), c.shown);
    if (today == shown.end()) continue;
    EXPECT_EQ(*(today - 1), "mnuSkipToSameDayNumber");
    EXPECT_EQ(h.Item("mnuToday").Caption(), "Go to Today");
    EXPECT_TRUE(h.Item("mnuToday").Enabled());
  }
}

class GoToTodayTest : public ::testing::Test {
 protected:
  explicit GoToTodayTest(Date today = D(2000, 1, 15)) : h(today) {
    h.control.SetContextMenu(kBoth);
    h.control.SetCalendarType(kRegular);
    h.control.SetShowToday(true);
  }

  MenuHarness h;
};

TEST_F(GoToTodayTest, SelectsTodayAsAClickOnItsCellDoes) {
  h.ShowOn(D(2000, 3, 7));
  h.ClearLogs();
  h.Choose("mnuToday");
  EXPECT_EQ(h.Selected(), D(2000, 1, 15));
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected true"}));
  EXPECT_EQ(h.changed, Lines{});
  // Redrawn: January's grid, the current cell on the 15th (row 2, Saturday).
  EXPECT_EQ(h.FirstCellDate(), D(1999, 12, 26));
  EXPECT_EQ(h.Days().Row(), 2);
  EXPECT_EQ(h.Days().Col(), 6);
  EXPECT_EQ(h.Months().Text(), "January");

  // Already on today: selected and announced again all the same.
  h.ClearLogs();
  h.Choose("mnuToday");
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected true"}));
}

// Today beyond the date limits is refused like a click on it.
TEST_F(GoToTodayTest, TodayBeyondTheLimitsIsRefused) {
  h.control.SetMaximumDate(D(2000, 1, 10));
  h.ShowOn(D(2000, 1, 5));
  h.ClearLogs();
  h.Choose("mnuToday");
  EXPECT_EQ(h.Selected(), D(2000, 1, 5));
  EXPECT_EQ(h.log.lines, Lines{});
}

class GoToTodayBeyondTheListTest : public GoToTodayTest {
 protected:
  GoToTodayBeyondTheListTest() : GoToTodayTest(D(2030, 6, 1)) {}
};

// The year list moves to today's years first, raising nothing of its own.
TEST_F(GoToTodayBeyondTheListTest, ListsTodaysYearsFirst) {
  h.ShowOn(D(1990, 5, 5));
  ASSERT_EQ(h.view.ListedYears(), (std::pair{1986, 1994}));
  h.ClearLogs();
  h.Choose("mnuToday");
  EXPECT_EQ(h.Selected(), D(2030, 6, 1));
  EXPECT_EQ(h.view.ListedYears(), (std::pair{2026, 2034}));
  EXPECT_EQ(h.Years().Text(), "2030");
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected true"}));
}

// A today that the year list cannot show, or whose figures leave the valid
// dates, is refused before anything moves: the list, the box, the date and
// the grid stay, and the control goes on working.
TEST(GoToTodayRefused, ChangesNothingAndLeavesTheControlWorking) {
  for (const Date today : {D(9999, 12, 31), D(9999, 6, 1)}) {
    SCOPED_TRACE(ToIsoString(today));
    MenuHarness h(today);
    h.control.SetContextMenu(kBoth);
    h.control.SetCalendarType(kRegular);
    h.control.SetShowToday(true);
    h.ShowOn(D(2000, 3, 7));
    const auto listed = h.view.ListedYears();
    const Date firstCell = h.FirstCellDate();
    h.ClearLogs();

    h.Choose("mnuToday");
    EXPECT_EQ(h.Selected(), D(2000, 3, 7));
    EXPECT_EQ(h.view.ListedYears(), listed);
    EXPECT_EQ(h.Years().Text(), "2000");
    EXPECT_EQ(h.FirstCellDate(), firstCell);
    EXPECT_EQ(h.log.lines, Lines{});

    h.Choose("mnuToday");  // and again: still nothing
    EXPECT_EQ(h.Selected(), D(2000, 3, 7));
  }
}

}  // namespace
}  // namespace orvanta::menu::test
