// The console's grid and layout lines with the week column and the today
// mark, and orvanta show drawing both.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/dispatcher.h"
#include "support/cli_outcome.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Count;
using testing::Lines;

class ConsoleFaceMarksTest : public testing::ConsoleFixture {
 protected:
  std::string Grid() {
    const Lines printed = Run({"grid"});
    return printed.size() == 1 ? printed[0] : "";
  }
  std::string Layout() {
    const Lines printed = Run({"layout"});
    return printed.size() == 1 ? printed[0] : "";
  }
};

TEST_F(ConsoleFaceMarksTest, GridAndLayoutGainTheirKeysOnlyWhileOn) {
  Run({"set CalendarType 2", "set FirstDayOfWeek 2", "set FirstWeekInYear 4",
       "set DateSelected 2021-01-10", "show"});
  const std::string plainGrid = Grid();
  const std::string plainLayout = Layout();
  EXPECT_EQ(Count(plainGrid, "WeekNumbers"), 0U);
  EXPECT_EQ(Count(plainGrid, "Today"), 0U);
  EXPECT_EQ(Count(plainLayout, "WeekColumn"), 0U);

  Run({"set ShowWeekNumbers true", "set ShowToday true"});
  // January 2021 from Monday 2020-12-28: ISO weeks 53 of 2020, then 1 to 5.
  const std::string grid = Grid();
  EXPECT_TRUE(grid.ends_with(", \"WeekNumbers\": [53, 1, 2, 3, 4, 5]}")) << grid;
  // Today, Saturday 1 January 2000, is not on this grid.
  EXPECT_EQ(Count(grid, "Today"), 0U);
  const std::string layout = Layout();
  EXPECT_TRUE(layout.ends_with(
      ", \"WeekColumn\": {\"Left\": 0, \"Top\": 450, \"Width\": 360, \"Height\": 2535}}"))
      << layout;
  EXPECT_NE(layout.find("\"CalGrid\": {\"Left\": 360, \"Top\": 810, \"Width\": 2985, "),
            std::string::npos)
      << layout;

  // On today's month: exactly one cell, the Saturday of the first row.
  Run({"set DateSelected 2000-01-03"});
  const std::string today = Grid();
  EXPECT_EQ(Count(today, "\"Today\": true"), 1U);
  EXPECT_NE(today.find("\"Italic\": false, \"Today\": true}, {\"Text\": \"2\""), std::string::npos)
      << today;

  Run({"set ShowWeekNumbers false", "set ShowToday false", "set DateSelected 2021-01-10"});
  EXPECT_EQ(Grid(), plainGrid);
  EXPECT_EQ(Layout(), plainLayout);
}

testing::Outcome Orvanta(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunOrvanta, args);
}

TEST(ShowFaceMarks, WeekColumnAndTodayInPlainText) {
  const testing::Outcome run =
      Orvanta({"show", "--no-color", "--calendar-type", "regular", "--first-day-of-week", "monday",
               "--first-week-in-year", "4", "--week-numbers", "--mark-today", "2021-01-06"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "January 2021\n"
            "     Mo  Tu  We  Th  Fr  Sa  Su \n"
            " 53  28  29  30  31   1   2   3 \n"
            "  1   4   5 * 6]  7   8   9  10 \n"
            "  2  11  12  13  14  15  16  17 \n"
            "  3  18  19  20  21  22  23  24 \n"
            "  4  25  26  27  28  29  30  31 \n"
            "  5   1   2   3   4   5   6   7 \n");
}

}  // namespace
}  // namespace orvanta::cli::host
