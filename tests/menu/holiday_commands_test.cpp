// Holiday commands: one flip of the selected date in the Holidays text,
// written back whole, then NewOptions and a redraw of the grid.
#include "menu/holiday_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/menu/menu_harness.h"

namespace orvanta::menu::test {
namespace {

using Lines = std::vector<std::string>;

// Fixture for holiday commands: ShowOn sets up an options-and-holidays menu, and ChooseOn selects
// a date, empties the logs and then picks an item.
class HolidayCommandTest : public ::testing::Test {
 protected:
  // Options and holidays on a Regular calendar.
  void ShowOn(Date d, const std::string& holidays) {
    h.control.SetContextMenu(kBoth);
    h.control.SetCalendarType(kRegular);
    h.control.SetHolidays(holidays);
    h.ShowOn(d);
    h.ClearLogs();
  }

  // Selects d and picks the item from the menu.
  void ChooseOn(Date d, const std::string& item) {
    h.control.SetDateSelected(d);
    h.ClearLogs();
    h.Choose(item);
  }

  bool Checked(std::string_view item) { return h.Item(item).Checked(); }

  MenuHarness h;
};

// On Saturday, adding digit 7 rewrites the empty text as "7||". Each choice changes one property,
// raises NewOptions once, and repaints the days.
TEST_F(HolidayCommandTest, AWeekendDayComesAndGoes) {
  ShowOn(D(2000, 1, 1), "");  // a Saturday
  const int paints = h.Days().PaintCount();
  h.Choose("mnuXWeekend");
  EXPECT_EQ(h.control.Holidays(), "7||");
  EXPECT_TRUE(Checked("mnuWeekend"));
  EXPECT_EQ(h.changed, (Lines{"Holidays"}));
  EXPECT_EQ(h.log.lines, (Lines{"NewOptions"}));
  EXPECT_GT(h.Days().PaintCount(), paints);

  h.ClearLogs();
  h.Choose("mnuWeekend");
  EXPECT_EQ(h.control.Holidays(), "||");
  EXPECT_FALSE(Checked("mnuWeekend"));
  EXPECT_EQ(h.changed, (Lines{"Holidays"}));
  EXPECT_EQ(h.log.lines, (Lines{"NewOptions"}));
}

// Removing Sunday's 1 from "17" leaves "7", and adding it again appends it, giving "71".
TEST_F(HolidayCommandTest, ARemovedWeekendDigitComesBackAtTheEnd) {
  ShowOn(D(2000, 1, 2), "17|");  // a Sunday
  h.Choose("mnuWeekend");
  EXPECT_EQ(h.control.Holidays(), "7||");
  h.Choose("mnuWeekend");
  EXPECT_EQ(h.control.Holidays(), "71||");
}

TEST_F(HolidayCommandTest, TheCommaFormBecomesTheThreePartForm) {
  ShowOn(D(2000, 12, 25), "17,7/4,12/25");
  h.Choose("mnuStdHDay");
  EXPECT_EQ(h.control.Holidays(), "|12/25,|");
  EXPECT_TRUE(Checked("mnuStdHDay"));
}

// "1/1" is not found inside "11/1", so it is appended, and removing it takes out only its own
// entry.
TEST_F(HolidayCommandTest, AStandardHolidayIsNeverTakenFromALongerEntry) {
  ShowOn(D(2000, 1, 1), "|11/1,|");
  h.Choose("mnuXStdHDay");
  EXPECT_EQ(h.control.Holidays(), "|11/1,1/1,|");
  // The submenu's item carries the mark, whichever item was chosen.
  EXPECT_TRUE(Checked("mnuStdHDay"));
  h.Choose("mnuXStdHDay");
  EXPECT_EQ(h.control.Holidays(), "|11/1,|");
  EXPECT_FALSE(Checked("mnuStdHDay"));
}

// A new date goes first in its year's list, and a new year is appended as its own segment.
// Removing 2001's only entry leaves the bare ";2001:" label.
TEST_F(HolidayCommandTest, YearHolidaysGrowAndShrinkInCommandOrder) {
  ShowOn(D(2000, 12, 25), "");
  const struct {
    Date date;
    std::string holidays;
    bool marked;
  } steps[] = {
      {D(2000, 12, 25), "||;2000:12/25,", true},
      {D(2000, 1, 1), "||;2000:1/1,12/25,", true},
      {D(2001, 7, 4), "||;2000:1/1,12/25,;2001:7/4,", true},
      {D(2000, 12, 25), "||;2000:1/1,;2001:7/4,", false},
      // The label stays when its last entry goes.
      {D(2001, 7, 4), "||;2000:1/1,;2001:", false},
      {D(2001, 7, 4), "||;2000:1/1,;2001:7/4,", true},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.holidays);
    ChooseOn(step.date, "mnuYrHDay");
    EXPECT_EQ(h.control.Holidays(), step.holidays);
    EXPECT_EQ(Checked("mnuYrHDay"), step.marked);
    EXPECT_EQ(h.changed, (Lines{"Holidays"}));
    EXPECT_EQ(std::count(h.log.lines.begin(), h.log.lines.end(), "NewOptions"), 1);
  }
}

// 999 gets its own label rather than matching inside "1999:", and the new 3/2 goes before 1/1.
TEST_F(HolidayCommandTest, AThreeDigitYearHasALabelOfItsOwn) {
  ShowOn(D(1999, 1, 1), "||;1999:1/1,");
  ChooseOn(D(999, 1, 1), "mnuXYrHDay");
  EXPECT_EQ(h.control.Holidays(), "||;1999:1/1,;999:1/1,");
  ChooseOn(D(999, 3, 2), "mnuXYrHDay");
  EXPECT_EQ(h.control.Holidays(), "||;1999:1/1,;999:3/2,1/1,");
  ChooseOn(D(999, 1, 1), "mnuXYrHDay");
  EXPECT_EQ(h.control.Holidays(), "||;1999:1/1,;999:3/2,");
}

// With highlighting on, only the toggled cell at row 3, column 3 turns italic, right after each
// command.
TEST_F(HolidayCommandTest, HighlightedHolidaysFollowAtOnce) {
  // Wednesday 19 January 2000: row 3, column 3.
  ShowOn(D(2000, 1, 19), "17|");
  h.control.SetHiliteHolidays(true);
  h.control.RefreshGrid();
  EXPECT_FALSE(h.Days().CellAt(3, 3).italic);
  h.Choose("mnuStdHDay");
  EXPECT_TRUE(h.Days().CellAt(3, 3).italic);
  EXPECT_FALSE(h.Days().CellAt(3, 2).italic);
  h.Choose("mnuStdHDay");
  EXPECT_FALSE(h.Days().CellAt(3, 3).italic);
  // A holiday of its own year shows the same.
  h.Choose("mnuYrHDay");
  EXPECT_TRUE(h.Days().CellAt(3, 3).italic);
}

// Called directly, the three commands work without showing or a menu kind. Tuesday, 4 July 2000
// adds weekend digit 3, a standard 7/4 and a 2000 entry.
TEST_F(HolidayCommandTest, TheCommandsDoNotLookAtReadyOrTheMenuKind) {
  // Placed but never shown, and no menu offered.
  h.control.SetHolidays("17|");
  h.control.SetDateSelected(D(2000, 7, 4));
  h.ClearLogs();
  ToggleStandardHoliday(h.control, h.menu.Tree());
  ToggleYearHoliday(h.control, h.menu.Tree());
  ToggleWeekendDay(h.control, h.menu.Tree());
  EXPECT_EQ(h.control.Holidays(), "173|7/4,|;2000:7/4,");
  EXPECT_EQ(h.changed, (Lines{"Holidays", "Holidays", "Holidays"}));
  EXPECT_EQ(h.log.lines, (Lines{"NewOptions", "NewOptions", "NewOptions"}));
  EXPECT_EQ(h.backend.PopupCount(), 0);
}

}  // namespace
}  // namespace orvanta::menu::test
