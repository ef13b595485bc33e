#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "apps/orvanta/command.h"
#include "apps/orvanta/host/console.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

class ConsoleTest : public testing::ConsoleFixture {
 protected:
  std::filesystem::path TempFile(std::string_view name) {
    return std::filesystem::path(::testing::TempDir()) /
           (std::to_string(getpid()) + "." + std::string(name));
  }
};

using testing::Lines;

TEST_F(ConsoleTest, AClickOnAnotherDaySelectsTwice) {
  Run({"set CalendarType 2", "show"});
  // 5 January 2000 sits in row 1, column 3 of January's grid.
  EXPECT_EQ(Run({"click 1 3"}),
            (Lines{"event NewDateSelected false", "event NewDateSelected true"}));
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-05\"");
  EXPECT_EQ(Run({"click 1 3"}), (Lines{"event NewDateSelected true"}));
}

TEST_F(ConsoleTest, NoEventBeforeTheControlIsShown) {
  EXPECT_EQ(Run({"set DateSelected 2000-03-15"}), (Lines{"changed DateSelected"}));
  EXPECT_EQ(Run({"show"}), (Lines{"event NewDateSelected false"}));
}

TEST_F(ConsoleTest, ARangeErrorRestoresTheDateAndStillNotifies) {
  Run({"show", "set FirstWeekInYear 2", "set DateSelected 9998-06-01"});
  const std::string endOfYear = Get("EndOfYear");
  EXPECT_EQ(
      Run({"set DateSelected 9998-12-27"}),
      (Lines{"changed DateSelected",
             "error EndOfYear 10000-01-01 is outside the valid dates 0100-01-01..9999-12-31"}));
  EXPECT_EQ(Get("DateSelected"), "\"9998-06-01\"");
  EXPECT_EQ(Get("EndOfYear"), endOfYear);
}

TEST_F(ConsoleTest, YearsOutsideTheListBoundsAreRefusedWithTheMessage) {
  EXPECT_EQ(Run({"set DateSelected 0101-05-05"}),
            (Lines{"message Date selected is out of range for Orvanta Calendar",
                   "changed DateSelected"}));
  EXPECT_EQ(Get("DateSelected"), "\"2000-01-01\"");
}

TEST_F(ConsoleTest, DispatchErrorsArePrintedAndTheRunGoesOn) {
  EXPECT_EQ(Run({"set BeginWeek 2000-01-01"}), (Lines{"error Property is read-only: BeginWeek"}));
  EXPECT_EQ(Run({"set DateSelected hello"}), (Lines{"error Type mismatch"}));
  EXPECT_EQ(Run({"set MonthRange 99999"}), (Lines{"error Overflow"}));
}

TEST_F(ConsoleTest, MalformedLinesStopTheRun) {
  for (const std::string_view line :
       {"bogus", "click 6 0", "key sideways", "spin days up", "resize 10", "trace everything"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(console_.Run(line), UsageError);
  }
  EXPECT_EQ(Run({"# a comment", "", "   "}), Lines{});
}

// A new control knows the weekends a saved one reads by default, and
// saving changes nothing in it.
TEST_F(ConsoleTest, ANewControlReadsTheDefaultWeekendsAndSavingChangesNothing) {
  EXPECT_EQ(Get("Holidays"), "\"17|\"");
  EXPECT_EQ(Run({"call WorkDaysBetween 2024-12-20 2025-01-10"}), (Lines{"16"}));
  EXPECT_EQ(Run({"save " + TempFile("holidays.json").string()}), Lines{});
  EXPECT_EQ(Get("Holidays"), "\"17|\"");
  std::filesystem::remove(TempFile("holidays.json"));
}

TEST_F(ConsoleTest, ASavedControlLoadsBackWithEveryKey) {
  std::mt19937 random(4);
  const auto pick = [&](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  const auto flag = [&] { return pick(0, 1) == 1 ? std::string("true") : std::string("false"); };
  const std::vector<std::pair<std::string, std::string>> values = {
      {"CalendarType", std::to_string(pick(1, 2))},
      {"FirstDayOfWeek", std::to_string(pick(1, 7))},
      {"FirstMonthOfYear", std::to_string(pick(1, 12))},
      {"LengthOfFiscalMonth", std::to_string(pick(1, 2))},
      {"FirstWeekInYear", std::to_string(pick(1, 7))},
      {"ShowDateStatistics", flag()},
      {"YearSpan", std::to_string(pick(1, 99))},
      {"MonthRange", std::to_string(pick(1, 99))},
      {"HeadForeColor", std::to_string(pick(0, 0xFFFFFF))},
      {"HeadBackColor", std::to_string(pick(0, 0xFFFFFF))},
      {"DullForeColor", std::to_string(pick(0, 0xFFFFFF))},
      {"BriteForeColor", std::to_string(pick(0, 0xFFFFFF))},
      {"OddForeColor", std::to_string(pick(0, 0xFFFFFF))},
      {"EvenForeColor", std::to_string(pick(0, 0xFFFFFF))},
      {"DullBackColor", std::to_string(pick(0, 0xFFFFFF))},
      {"BriteBackColor", "4294967295"},
      {"HiliteHolidays", flag()},
      {"Holidays", "\"7|12/25,|;2000:1/3,\""},
      {"ContextMenu", std::to_string(pick(1, 4))},
      {"SkipToSameDayNumber", flag()},
      {"ShowWeekNumbers", flag()},
      {"ShowToday", flag()},
  };
  for (const auto& [name, value] : values) console_.Run("set " + name + " " + value);
  const auto path = TempFile("round-trip.json");
  Run({"save " + path.string(), "new", "load " + path.string()});
  for (const auto& [name, value] : values) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Get(name), value);
  }
  std::filesystem::remove(path);
}

TEST_F(ConsoleTest, AFormWithOneKeyLoadsTheDefaultsForTheRest) {
  const auto path = TempFile("one-key.json");
  std::ofstream(path) << "{\"CalendarType\": 2}\n";
  Run({"load " + path.string()});
  EXPECT_EQ(Get("CalendarType"), "2");
  EXPECT_EQ(Get("HiliteHolidays"), "true");
  EXPECT_EQ(Get("Holidays"), "\"17|\"");
  EXPECT_EQ(Get("YearSpan"), "4");
  EXPECT_EQ(Get("ShowWeekNumbers"), "false");
  EXPECT_EQ(Get("ShowToday"), "false");
  std::filesystem::remove(path);
}

// A method of two parameters takes its ARGs separated by blanks; one of a
// single parameter still takes the whole rest of the line.
TEST_F(ConsoleTest, CallTakesSeveralArgumentsSeparatedByBlanks) {
  const struct {
    std::string_view line;
    std::string_view printed;
  } cases[] = {
      {"call WorkDaysBetween 2024-12-20 2025-01-10", "13"},
      {"call workdaysbetween   2025-01-10  2024-12-20 ", "-13"},
      {"call AddWorkDays 2024-12-24 10", "\"2025-01-10\""},
      {"call AddWorkDays 2024-12-24T09:30:00 -2", "\"2024-12-20T09:30:00\""},
      {"call AddWorkDays 2024-12-24 0.5", "\"2024-12-24\""},
      {"call AddWorkDays 2024-12-24", "error Wrong number of arguments for AddWorkDays: 1 given"},
      {"call AddWorkDays 2024-12-24 1 2",
       "error Wrong number of arguments for AddWorkDays: 3 given"},
      {"call WorkDaysBetween 2024-12-20 \"x y\"", "error Type mismatch"},
      {"call AddWorkDays 9999-12-31 1",
       "error adding 1 work days to 9999-12-31 leaves the valid dates 0100-01-01..9999-12-31"},
      // The whole rest is the one ARG of NextWorkDay, as before.
      {"call NextWorkDay 2000-01-01 2000-01-02", "error Type mismatch"},
      {"call NextWorkDay 2000-01-01", "\"2000-01-03\""},
  };
  Run({"set Holidays \"17|12/25,12/26,1/1,|\""});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Run({c.line}), Lines{std::string(c.printed)});
  }
}

TEST_F(ConsoleTest, AMalformedFormIsRefusedAndTheControlKeptAsItWas) {
  const auto path = TempFile("broken.json");
  std::ofstream(path) << "{\"CalendarType\": 2,\n \"Holidays\": 17|}\n";
  Run({"set MonthRange 6"});
  const auto printed = Run({"load " + path.string()});
  ASSERT_EQ(printed.size(), 1U);
  EXPECT_EQ(printed[0], "error " + path.string() + ":2:16: expected ',' or '}' after a value");
  EXPECT_EQ(Get("MonthRange"), "6");
  EXPECT_EQ(Get("CalendarType"), "1");

  std::ofstream(path) << "{\"CalendarType\": \"Regular\"}\n";
  // A value of the wrong kind is named by its place as well.
  EXPECT_EQ(Run({"load " + path.string()}),
            (Lines{"error " + path.string() + ":1:18: \"CalendarType\": expected a number"}));
  EXPECT_EQ(Get("MonthRange"), "6");
  std::filesystem::remove(path);
}

TEST_F(ConsoleTest, AFormTooLargeToLoadIsNotSavedAndTheOldFileKept) {
  const auto path = TempFile("large.json");
  Run({"set CalendarType 2", "save " + path.string()});
  const auto contents = [&path] {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
  };
  const std::string saved = contents();
  Run({"set Holidays 17|" + std::string(16 << 20, ',')});

  const auto printed = Run({"save " + path.string()});
  ASSERT_EQ(printed.size(), 1U);
  EXPECT_TRUE(printed[0].starts_with("error " + path.string() + ": cannot save the form: its "))
      << printed[0].substr(0, 200);
  EXPECT_TRUE(printed[0].ends_with(" bytes are more than the 16 MiB a form may be"));
  EXPECT_EQ(contents(), saved);
  std::filesystem::remove(path);
}

TEST_F(ConsoleTest, LayoutAtThePlacedSize) {
  const auto printed = Run({"layout"});
  ASSERT_EQ(printed.size(), 1U);
  EXPECT_EQ(printed[0],
            "{\"updnMonths\": {\"Left\": 30, \"Top\": 0, \"Width\": 240, \"Height\": 465}, "
            "\"cboMonths\": {\"Left\": 300, \"Top\": 63, \"Width\": 1505.25, \"Height\": 315}, "
            "\"updnYears\": {\"Left\": 2101.5, \"Top\": 0, \"Width\": 240, \"Height\": 465}, "
            "\"cboYears\": {\"Left\": 2341.5, \"Top\": 63, \"Width\": 1003.5, \"Height\": 315}, "
            "\"HeadGrid\": {\"Left\": 0, \"Top\": 450, \"Width\": 3345, \"Height\": 400, "
            "\"ColWidth\": [465, 465, 465, 465, 465, 465, 555], \"RowHeight\": [389]}, "
            "\"CalGrid\": {\"Left\": 0, \"Top\": 810, \"Width\": 3345, \"Height\": 2175, "
            "\"ColWidth\": [465, 465, 465, 465, 465, 465, 555], "
            "\"RowHeight\": [352, 352, 352, 352, 352, 415]}}");
}

TEST_F(ConsoleTest, TypingAYearMovesTheDateAtTheFourthDigit) {
  Run({"set CalendarType 2", "set DateSelected 2000-02-29", "show"});
  Run({"type-year 199"});
  EXPECT_EQ(Get("DateSelected"), "\"2000-02-29\"");
  Run({"type-year 1999"});
  EXPECT_EQ(Get("DateSelected"), "\"1999-02-28\"");
}

// The paging keys, the main keyboard's plus and minus and the wheel, each
// from 15 June 2000 on a Regular calendar that keeps the day number.
TEST_F(ConsoleTest, PagingKeysAndTheWheelMoveTheDate) {
  const struct {
    const char* line;
    const char* date;
  } cases[] = {
      {"key pagedown", "\"2000-07-15\""},   {"key pageup", "\"2000-05-15\""},
      {"key pagedown 2", "\"2001-06-15\""}, {"key pageup 3", "\"2000-05-15\""},
      {"key home", "\"2000-06-01\""},       {"key end 1", "\"2000-06-30\""},
      {"key plus-main", "\"2000-07-15\""},  {"key minus-main 2", "\"1999-06-15\""},
      {"wheel down", "\"2000-07-15\""},     {"wheel up", "\"2000-05-15\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    Run({"new", "set CalendarType 2", "set SkipToSameDayNumber true", "set DateSelected 2000-06-15",
         "show"});
    EXPECT_EQ(Run({c.line}), Lines{"event NewDateSelected false"});
    EXPECT_EQ(Get("DateSelected"), c.date);
  }
  for (const std::string_view line :
       {"key pagedown 8", "key home x", "key end 1 2", "wheel", "wheel left", "wheel up 2"}) {
    SCOPED_TRACE(line);
    EXPECT_THROW(console_.Run(line), UsageError);
  }
}

}  // namespace
}  // namespace orvanta::cli::host
