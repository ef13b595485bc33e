#include "apps/orvanta/work_day_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/orvanta/dispatcher.h"
#include "support/cli_outcome.h"

namespace orvanta::cli {
namespace {

using testing::Outcome;

Outcome Orvanta(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunOrvanta, args);
}

TEST(WorkDayCommands, AnswerEachDateOnItsLine) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view out;
  } cases[] = {
      {{"is-holiday", "2000-01-01", "2000-01-03"}, "true\nfalse\n"},  // default "17|"
      {{"is-holiday", "--holidays", "17|7/4,|", "2000-07-04", "2000-07-05"}, "true\nfalse\n"},
      {{"is-holiday", "--holidays=|11/4,|", "2000-01-04"}, "false\n"},
      {{"next-work-day", "2000-01-01", "1999-12-31"}, "2000-01-03\n1999-12-31\n"},
      {{"previous-work-day", "2000-01-02T08:00:00"}, "1999-12-31T08:00:00\n"},
      {{"next-work-day", "--holidays", "17||;2000:1/3,", "2000-01-01"}, "2000-01-04\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, kAllAnswered);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(WorkDayCommands, AnErrorTakesOnlyItsOwnLine) {
  Outcome run = Orvanta({"previous-work-day", "--holidays", "6|", "0100-01-01", "2000-01-03"});
  EXPECT_EQ(run.status, kSomeDatesFailed);
  EXPECT_EQ(run.out,
            "error: date 0099-12-31 is outside the valid dates 0100-01-01..9999-12-31\n"
            "2000-01-03\n");

  run = Orvanta({"next-work-day", "--holidays", "1234567|", "2000-01-03"});
  EXPECT_EQ(run.status, kSomeDatesFailed);
  EXPECT_EQ(run.out, "error: no work day exists: every weekday is a weekend day\n");
}

TEST(WorkDayCommands, RefuseBadArgumentsWithOneLine) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view err;
  } cases[] = {
      {{"is-holiday"}, "orvanta is-holiday: no dates given (see --help)\n"},
      {{"next-work-day", "2000-02-30"},
       "orvanta next-work-day: \"2000-02-30\" is not a date (YYYY-MM-DD or "
       "YYYY-MM-DDTHH:MM:SS, years 0100..9999)\n"},
      {{"previous-work-day", "--holidays"},
       "orvanta previous-work-day: --holidays needs a value\n"},
      {{"is-holiday", "--weekend", "1", "2000-01-01"},
       "orvanta is-holiday: unknown option \"--weekend\"\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, kBadArguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(WorkDayCommands, PrintHelp) {
  const Outcome run = Orvanta({"is-holiday", "--help"});
  EXPECT_EQ(run.status, kAllAnswered);
  EXPECT_TRUE(
      run.out.starts_with("Usage: orvanta is-holiday [--holidays TEXT] [--holiday-rules TEXT] "
                          "[--work-days LIST] DATE...\n"));
}

}  // namespace
}  // namespace orvanta::cli
