// The console's right-click command: the menu that opens as one JSON line,
// and the choice of an item from it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "apps/orvanta/command.h"
#include "apps/orvanta/host/console.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Lines;

using ConsoleMenuTest = testing::ConsoleFixture;

std::string Item(std::string_view name, std::string_view caption, bool checked, bool enabled,
                 std::string_view items = "") {
  return "{\"Name\": \"" + std::string(name) + "\", \"Caption\": \"" + std::string(caption) +
         "\", \"Checked\": " + (checked ? "true" : "false") +
         ", \"Enabled\": " + (enabled ? "true" : "false") + ", \"Items\": [" + std::string(items) +
         "]}";
}

TEST_F(ConsoleMenuTest, PrintsTheHolidaysOnlyMenu) {
  Run({"set CalendarType 2", "set ContextMenu 2", "set Holidays \"17|\"", "show"});
  const std::string expected = "{\"X\": 3345, \"Y\": 1162, \"Items\": [" +
                               Item("mnuXWeekend", "Saturday is a Weekend Day", true, true) + ", " +
                               Item("mnuXStdHDay", "1/1 is not a Standard Holiday", false, true) +
                               ", " + Item("mnuXYrHDay", "1/1 is not a 2000 Holiday", false, true) +
                               "]}";
  EXPECT_EQ(Run({"right-click grid"}), (Lines{expected}));
  EXPECT_EQ(Run({"right-click heading 2"}), (Lines{expected}));
}

TEST_F(ConsoleMenuTest, PrintsTheWholeMenuWithSeparatorsAndSubmenus) {
  Run({"set CalendarType 2", "set ContextMenu 4", "show"});
  const Lines printed = Run({"right-click grid"});
  ASSERT_EQ(printed.size(), 1U);
  const std::string& json = printed[0];
  EXPECT_TRUE(json.starts_with("{\"X\": 3345, \"Y\": 1162, \"Items\": [" +
                               Item("mnuCTYP", "CalendarType is Regular", false, true,
                                    Item("mnuCTYP1", "Fiscal", false, true) + ", " +
                                        Item("mnuCTYP2", "Regular", true, true))))
      << json;
  for (const std::string& part :
       {Item("mnuDummy1", "-", false, true), Item("mnuDummy2", "-", false, true),
        Item("mnuFMOY1", "January ", true, true), Item("mnuFWIY7", "7    Days", false, true),
        Item("mnuSkipToSameDayNumber", "Skip To Same Day #", false, true),
        Item("mnuYrHDay", "1/1 is not a 2000 Holiday", false, true) + "]}]}"}) {
    EXPECT_NE(json.find(part), std::string::npos) << part;
  }
  EXPECT_NE(json.find("\"Name\": \"mnuLOFM\", \"Caption\": \"LengthOfFiscalMonth is 4-4-5\", "
                      "\"Checked\": false, \"Enabled\": false"),
            std::string::npos);
  // A new control knows the weekends "17|" gives.
  EXPECT_NE(json.find("\"Caption\": \"Holiday: Saturday 1/1/2000\""), std::string::npos);
  EXPECT_EQ(json.find("mnuXWeekend"), std::string::npos);
}

TEST_F(ConsoleMenuTest, NothingIsPrintedWhenNoMenuOpens) {
  Run({"show"});
  EXPECT_TRUE(Run({"right-click grid", "right-click grid choose mnuCTYP2"}).empty());
  Run({"set ContextMenu 3"});
  EXPECT_TRUE(Run({"right-click grid 1", "right-click heading 4 choose mnuCTYP2"}).empty());
  EXPECT_EQ(Run({"get CalendarType"}), (Lines{"1"}));
}

TEST_F(ConsoleMenuTest, ChoosingRunsTheItemsCommandAfterTheMenuIsPrinted) {
  Run({"set CalendarType 2", "set ContextMenu 4", "show"});
  const Lines printed = Run({"right-click heading choose mnuXWeekend"});
  EXPECT_TRUE(printed.empty() ? false : printed[0].starts_with("{\"X\": 3345"));
  // mnuXWeekend does not show under Both.
  EXPECT_EQ(printed.size(), 2U);
  EXPECT_EQ(printed.back(), "error mnuXWeekend is not in the menu");

  const Lines chosen = Run({"right-click grid choose mnuWeekend"});
  ASSERT_EQ(chosen.size(), 3U);
  EXPECT_EQ(chosen[1], "changed Holidays");
  EXPECT_EQ(chosen[2], "event NewOptions");
  // Saturday leaves the weekend days "17|" of a new control.
  EXPECT_EQ(Run({"get Holidays"}), (Lines{"\"1||\""}));

  const Lines option = Run({"right-click grid 2 choose mnuFWIY3"});
  ASSERT_EQ(option.size(), 2U);
  EXPECT_EQ(option[1], "error mnuFWIY3 is in the disabled submenu mnuFWIY");
  EXPECT_EQ(Run({"right-click grid choose mnuDummy1"}).back(), "error mnuDummy1 is a separator");

  const Lines fiscal = Run({"right-click grid choose mnuCTYP1"});
  EXPECT_EQ(fiscal.back(), "event NewOptions");
  EXPECT_EQ(Run({"get CalendarType"}), (Lines{"1"}));
}

// Today is Saturday 1 January 2000.
TEST_F(ConsoleMenuTest, GoToTodayShowsWithShowTodayAndSelectsToday) {
  Run({"set CalendarType 2", "set ContextMenu 3", "set DateSelected 2000-03-07", "show"});
  EXPECT_EQ(Run({"right-click grid choose mnuToday"}).back(), "error mnuToday is not in the menu");

  EXPECT_EQ(Run({"set ShowToday true"}), (Lines{"changed ShowToday"}));
  const Lines chosen = Run({"right-click grid choose mnuToday"});
  ASSERT_EQ(chosen.size(), 2U);
  EXPECT_NE(chosen[0].find(Item("mnuSkipToSameDayNumber", "Skip To Same Day #", false, true) +
                           ", " + Item("mnuToday", "Go to Today", false, true) + "]}"),
            std::string::npos)
      << chosen[0];
  EXPECT_EQ(chosen[1], "event NewDateSelected true");
  EXPECT_EQ(Run({"get DateSelected"}), (Lines{"\"2000-01-01\""}));
}

// Today on the last day: the year list cannot show it and its figures
// leave the dates, so Go to Today changes nothing and the control goes on.
TEST(ConsoleGoToToday, RefusedOnTheLastDayChangesNothing) {
  FixedClock clock(Date::FromCivil(9999, 12, 31));
  std::ostringstream out;
  Console console(clock, out);
  console.NewControl();
  for (const std::string_view line :
       {"set CalendarType 2", "set ContextMenu 3", "set ShowToday true",
        "set DateSelected 2000-03-07", "show", "grid"}) {
    console.Run(line);
  }
  const std::string before = out.str().substr(out.str().rfind("{\"FirstCellDate"));
  out.str("");
  console.Run("right-click grid choose mnuToday");
  console.Run("grid");
  const std::string printed = out.str();
  EXPECT_EQ(printed.find("event "), std::string::npos) << printed;
  EXPECT_EQ(printed.substr(printed.rfind("{\"FirstCellDate")), before);
  out.str("");
  console.Run("key right");
  EXPECT_NE(out.str().find("event NewDateSelected false"), std::string::npos) << out.str();
}

TEST_F(ConsoleMenuTest, MalformedLinesAreRefused) {
  for (const std::string_view line :
       {"right-click", "right-click grids", "right-click grid x", "right-click grid 8",
        "right-click grid choose", "right-click grid choose mnuNothing",
        "right-click grid choose mnuCalOpt", "right-click grid 2 choose mnuCTYP1 extra",
        "right-click grid 2 2"}) {
    EXPECT_THROW(console_.Run(line), UsageError) << line;
  }
}

}  // namespace
}  // namespace orvanta::cli::host
