// The console's selection: Shift with a click or an arrow, a drag, a click
// on the week column, the SelectionChanged lines, the date limits and what
// `grid`, `save` and `load` say of them. January 2000 on a Regular
// calendar: the grid starts on Sunday 26 December 1999, so row 1 holds
// 2..8 January and row 2 holds 9..15 January.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/orvanta/command.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Count;
using testing::Lines;

class ConsoleSelectionTest : public testing::ConsoleFixture {
 protected:
  void SetUp() override { Run({"set CalendarType 2", "show"}); }

  std::string Grid() {
    const Lines printed = Run({"grid"});
    return printed.size() == 1 ? printed[0] : "";
  }
  std::string Selection() {
    return Get("SelectionStart") + ".." + Get("SelectionEnd") + " " + Get("SelectionWorkDays");
  }
};

TEST_F(ConsoleSelectionTest, ShiftClickStretchesARangeAndAPlainClickCollapsesIt) {
  EXPECT_EQ(Run({"set SelectionMode 2"}), Lines{"changed SelectionMode"});
  EXPECT_EQ(Run({"click 1 3"}), (Lines{"event NewDateSelected false", "event SelectionChanged",
                                       "event NewDateSelected true"}));
  // The click itself selects the same day again: the range stays, so no
  // second SelectionChanged.
  EXPECT_EQ(Run({"click 2 1 shift"}),
            (Lines{"event NewDateSelected false", "event SelectionChanged",
                   "event NewDateSelected true"}));
  // Wednesday 5 to Monday 10 January: four work days under "17|".
  EXPECT_EQ(Selection(), "\"2000-01-05\"..\"2000-01-10\" 4");
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-10\"");
  // A Shift sum works as the word does; Shift with Ctrl still stretches.
  Run({"click 2 3 3"});
  EXPECT_EQ(Selection(), "\"2000-01-05\"..\"2000-01-12\" 6");
  // Back before the anchor: the anchor becomes the range's end.
  Run({"click 1 1 1"});
  EXPECT_EQ(Selection(), "\"2000-01-03\"..\"2000-01-05\" 3");
  Run({"click 3 3"});
  EXPECT_EQ(Selection(), "\"2000-01-19\"..\"2000-01-19\" 1");
}

TEST_F(ConsoleSelectionTest, ShiftArrowsMoveTheFarEnd) {
  Run({"set SelectionMode 2", "click 1 3"});
  EXPECT_EQ(Run({"key right 1"}), (Lines{"event NewDateSelected false", "event SelectionChanged"}));
  EXPECT_EQ(Run({"key down shift"}),
            (Lines{"event NewDateSelected false", "event SelectionChanged"}));
  EXPECT_EQ(Selection(), "\"2000-01-05\"..\"2000-01-13\" 7");
  // Past the grid's last row the page follows and the anchor stays.
  Run({"key down 1", "key down 1", "key down 1", "key down 1"});
  EXPECT_EQ(Selection(), "\"2000-01-05\"..\"2000-02-10\" 27");
  EXPECT_EQ(Get("DateSelected"), "\"2000-02-10\"");
  // Without Shift the range collapses onto the moved day.
  Run({"key left"});
  EXPECT_EQ(Selection(), "\"2000-02-09\"..\"2000-02-09\" 1");
  // In SingleDate Shift changes nothing and no SelectionChanged is printed.
  Run({"set SelectionMode 1"});
  EXPECT_EQ(Run({"key left 1"}), Lines{"event NewDateSelected false"});
  EXPECT_EQ(Selection(), "\"2000-02-08\"..\"2000-02-08\" 1");
}

TEST_F(ConsoleSelectionTest, ADragSelectsFromThePressedCellToTheReleasedOne) {
  Run({"set SelectionMode 2", "click 1 3"});
  // The press on Sunday 16 selects it; each cell the mouse crosses then
  // moves the far end.
  EXPECT_EQ(
      Run({"drag 3 0 3 2"}),
      (Lines{"event NewDateSelected false", "event SelectionChanged", "event NewDateSelected false",
             "event SelectionChanged", "event NewDateSelected false", "event SelectionChanged"}));
  EXPECT_EQ(Selection(), "\"2000-01-16\"..\"2000-01-18\" 2");
  // Diagonally up and left, the range runs backwards from its anchor.
  Run({"drag 2 4 1 1"});
  EXPECT_EQ(Selection(), "\"2000-01-03\"..\"2000-01-13\" 9");
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-03\"");
  // Other modes take no drag: the press alone selects.
  Run({"set SelectionMode 3"});
  Run({"drag 1 1 4 1"});
  EXPECT_EQ(Selection(), "\"2000-01-02\"..\"2000-01-08\" 5");
}

TEST_F(ConsoleSelectionTest, AClickOnTheWeekColumnSelectsThatWeek) {
  Run({"set ShowWeekNumbers true", "set SelectionMode 3"});
  EXPECT_EQ(Selection(), "\"1999-12-26\"..\"2000-01-01\" 5");
  // Week mode keeps the weekday: Saturday 1 January goes to Saturday 15.
  EXPECT_EQ(Run({"click week 2"}), (Lines{"event NewDateSelected true", "event SelectionChanged"}));
  EXPECT_EQ(Selection(), "\"2000-01-09\"..\"2000-01-15\" 5");
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-15\"");
  // DateRange takes the row's seven days, the last one selected.
  Run({"set SelectionMode 2", "click week 4"});
  EXPECT_EQ(Selection(), "\"2000-01-23\"..\"2000-01-29\" 5");
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-29\"");
  // The other modes take no click on a week.
  Run({"set SelectionMode 4"});
  EXPECT_EQ(Run({"click week 0"}), Lines{});
  EXPECT_EQ(Selection(), "\"2000-01-01\"..\"2000-01-31\" 21");
  // Hidden, the column cannot be clicked.
  Run({"set ShowWeekNumbers false"});
  EXPECT_THROW(console_.Run("click week 1"), UsageError);
}

TEST_F(ConsoleSelectionTest, LimitsRefuseClicksAndPutsOutsideThem) {
  EXPECT_EQ(Run({"set MinimumDate 2000-01-12"}),
            (Lines{"changed MinimumDate", "event NewDateSelected false", "changed DateSelected"}));
  EXPECT_EQ(Get("MinimumDate"), "\"2000-01-12\"");
  EXPECT_EQ(Get("MaximumDate"), "null");
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-12\"");
  // Monday 3 January lies before the limit: the click stays on the 12th.
  Run({"click 1 1"});
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-12\"");
  EXPECT_EQ(
      Run({"set DateSelected 2000-01-03"}),
      (Lines{"changed DateSelected", "error Date 2000-01-03 is outside MinimumDate..MaximumDate"}));
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-12\"");
  // A maximum below the minimum takes the minimum along.
  EXPECT_EQ(Run({"set MaximumDate 2000-01-10"}),
            (Lines{"changed MaximumDate", "changed MinimumDate", "event NewDateSelected false",
                   "changed DateSelected"}));
  EXPECT_EQ(Get("MinimumDate"), "\"2000-01-10\"");
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-10\"");
  // null clears a limit, as get prints none; other values are refused.
  EXPECT_EQ(Run({"set MinimumDate null", "set MaximumDate null"}),
            (Lines{"changed MinimumDate", "changed MaximumDate"}));
  EXPECT_EQ(Get("MinimumDate"), "null");
  EXPECT_EQ(Run({"set MinimumDate \"\""}), Lines{"error Type mismatch"});
  EXPECT_EQ(Run({"set MinimumDate soon"}), Lines{"error Type mismatch"});
  EXPECT_EQ(Run({"set DateSelected null"}), Lines{"error Type mismatch"});
  Run({"click 1 1"});
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-03\"");
  // Text properties still take null as typed.
  Run({"set Locale null"});
  EXPECT_EQ(Get("Locale"), "\"null\"");
}

TEST_F(ConsoleSelectionTest, GridMarksTheSelectionOnlyOutsideSingleDate) {
  const std::string single = Grid();
  EXPECT_EQ(Count(single, "InSelection"), 0U);
  EXPECT_EQ(Count(single, "\"Selection\""), 0U);

  Run({"set SelectionMode 3", "click 2 3"});
  const std::string week = Grid();
  EXPECT_EQ(Count(week, "\"InSelection\": true"), 7U);
  EXPECT_TRUE(week.ends_with("]], \"Selection\": [\"2000-01-09\", \"2000-01-15\"]}")) << week;
  EXPECT_NE(week.find("{\"Text\": \"9\", \"ForeColor\": 16711680, \"BackColor\": 16776960, "
                      "\"Italic\": false, \"InSelection\": true}"),
            std::string::npos)
      << week;
  EXPECT_NE(week.find("{\"Text\": \"8\", \"ForeColor\": 16711680, \"BackColor\": 16776960, "
                      "\"Italic\": false}"),
            std::string::npos);

  // With week numbers too, the selection follows them.
  Run({"set ShowWeekNumbers true"});
  EXPECT_TRUE(
      Grid().ends_with("\"WeekNumbers\": [1, 2, 3, 4, 5, 6], \"Selection\": "
                       "[\"2000-01-09\", \"2000-01-15\"]}"));
  // A month marks the days of January alone, none of the other months'.
  Run({"set ShowWeekNumbers false", "set SelectionMode 4"});
  EXPECT_EQ(Count(Grid(), "\"InSelection\": true"), 31U);

  // Back to a single date: the month is no longer selected, which is news.
  EXPECT_EQ(Run({"set SelectionMode 1"}),
            (Lines{"changed SelectionMode", "event SelectionChanged"}));
  Run({"click 1 6", "click 0 6"});
  EXPECT_EQ(Grid(), single);
}

// Thirteen periods make no quarters: Quarter selects the date alone.
TEST_F(ConsoleSelectionTest, AQuarterOfAYearOfThirteenPeriodsIsTheDateAlone) {
  Run({"set CalendarType 1", "set LengthOfFiscalMonth 2", "set SelectionMode 5",
       "set DateSelected 2000-05-03"});
  EXPECT_EQ(Selection(), "\"2000-05-03\"..\"2000-05-03\" 1");
  Run({"set LengthOfFiscalMonth 1"});
  EXPECT_EQ(Selection(), "\"2000-03-26\"..\"2000-06-24\" 65");
}

TEST_F(ConsoleSelectionTest, SaveAndLoadKeepTheModeAndTheLimits) {
  const auto path =
      std::filesystem::path(::testing::TempDir()) / (std::to_string(getpid()) + ".selection.json");
  Run({"set SelectionMode 5", "set MinimumDate 2000-02-01", "set MaximumDate 2000-11-30",
       "save " + path.string()});
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  EXPECT_NE(text.str().find("\"SelectionMode\": 5,\n  \"MinimumDate\": \"2000-02-01\",\n  "
                            "\"MaximumDate\": \"2000-11-30\""),
            std::string::npos)
      << text.str();

  Run({"new", "load " + path.string()});
  EXPECT_EQ(Get("SelectionMode"), "5");
  EXPECT_EQ(Get("MinimumDate"), "\"2000-02-01\"");
  EXPECT_EQ(Get("MaximumDate"), "\"2000-11-30\"");
  EXPECT_EQ(Get("DateSelected"), "\"2000-02-01\"");

  // Cleared limits and SingleDate are not saved at all.
  Run({"set MinimumDate null", "set MaximumDate null", "set SelectionMode 1",
       "save " + path.string()});
  text.str("");
  text << std::ifstream(path).rdbuf();
  EXPECT_EQ(text.str().find("Selection"), std::string::npos) << text.str();
  EXPECT_EQ(text.str().find("Date"), std::string::npos) << text.str();
  std::filesystem::remove(path);
}

TEST_F(ConsoleSelectionTest, MalformedSelectionLinesStopTheRun) {
  Run({"set ShowWeekNumbers true"});
  for (const std::string_view line :
       {"click 1 2 ctrl", "click 1 2 8", "click 1 2 shift 1", "click week", "click week 6",
        "drag 1 2 3", "drag 0 0 6 0", "drag 0 7 0 0", "key up 8", "key left sideways"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(console_.Run(line), UsageError);
  }
}

}  // namespace
}  // namespace orvanta::cli::host
