#include "apps/orvanta/work_day_arithmetic_commands.h"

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

// Christmas 2024 to the second week of January, with the weekends and
// 12/25, 12/26 and 1/1 off.
constexpr std::string_view kYearEnd = "--holidays=17|12/25,12/26,1/1,|";

TEST(WorkDayArithmeticCommands, AnswerOnOneLine) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view out;
  } cases[] = {
      {{"work-days", kYearEnd, "2024-12-20", "2025-01-10"}, "13\n"},
      {{"work-days", kYearEnd, "2025-01-10", "2024-12-20"}, "-13\n"},
      {{"work-days", "2000-01-01", "2000-01-01T23:00:00"}, "0\n"},  // default "17|": a Saturday
      {{"work-days", "0100-01-01", "9999-12-31"}, "2582786\n"},
      {{"add-work-days", kYearEnd, "2024-12-24", "10"}, "2025-01-10\n"},
      {{"add-work-days", kYearEnd, "2025-01-02", "-3"}, "2024-12-27\n"},
      {{"add-work-days", kYearEnd, "--", "2025-01-02", "-1"}, "2024-12-31\n"},
      {{"add-work-days", "2000-01-01T08:30:00", "+1"}, "2000-01-03T08:30:00\n"},
      {{"add-work-days", "2000-01-01", "0"}, "2000-01-01\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 2]);
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, kAllAnswered);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(WorkDayArithmeticCommands, AnErrorIsTheAnswersLine) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view out;
  } cases[] = {
      {{"add-work-days", "9999-12-31", "1"},
       "error: adding 1 work days to 9999-12-31 leaves the valid dates 0100-01-01..9999-12-31\n"},
      {{"add-work-days", "0100-01-04", "-2147483648"},
       "error: adding -2147483648 work days to 0100-01-04 leaves the valid dates "
       "0100-01-01..9999-12-31\n"},
      {{"add-work-days", "--holidays", "1234567|", "2000-01-03", "1"},
       "error: no work day exists: every weekday is a weekend day\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[c.args.size() - 2]);
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, kSomeDatesFailed);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(WorkDayArithmeticCommands, RefuseBadArgumentsWithOneLine) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view err;
  } cases[] = {
      {{"work-days", "2000-01-01"}, "orvanta work-days: FROM and TO needed (see --help)\n"},
      {{"work-days", "2000-01-01", "2000-01-02", "2000-01-03"},
       "orvanta work-days: unexpected argument \"2000-01-03\"\n"},
      {{"work-days", "2000-01-01", "2000-13-01"},
       "orvanta work-days: \"2000-13-01\" is not a date (YYYY-MM-DD or "
       "YYYY-MM-DDTHH:MM:SS, years 0100..9999)\n"},
      {{"add-work-days"}, "orvanta add-work-days: DATE and DAYS needed (see --help)\n"},
      {{"add-work-days", "2000-01-01", "1.5"},
       "orvanta add-work-days: \"1.5\" is not a whole number of days from -2147483648 to "
       "2147483647\n"},
      {{"add-work-days", "2000-01-01", "2147483648"},
       "orvanta add-work-days: \"2147483648\" is not a whole number of days from -2147483648 "
       "to 2147483647\n"},
      // One sign at most: a '+' takes no '-' after it.
      {{"add-work-days", "2024-12-24", "+-5"},
       "orvanta add-work-days: \"+-5\" is not a whole number of days from -2147483648 to "
       "2147483647\n"},
      {{"add-work-days", "2024-12-24", "++5"},
       "orvanta add-work-days: \"++5\" is not a whole number of days from -2147483648 to "
       "2147483647\n"},
      {{"add-work-days", "2024-12-24", "+"},
       "orvanta add-work-days: \"+\" is not a whole number of days from -2147483648 to "
       "2147483647\n"},
      {{"add-work-days", "2000-01-01", "-x"}, "orvanta add-work-days: unknown option \"-x\"\n"},
      {{"add-work-days", "2000-01-01", "-+5"}, "orvanta add-work-days: unknown option \"-+5\"\n"},
      {{"add-work-days", "--holidays"}, "orvanta add-work-days: --holidays needs a value\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, kBadArguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

TEST(WorkDayArithmeticCommands, PrintHelp) {
  Outcome run = Orvanta({"work-days", "--help"});
  EXPECT_EQ(run.status, kAllAnswered);
  EXPECT_TRUE(run.out.starts_with(
      "Usage: orvanta work-days [--holidays TEXT] [--holiday-rules TEXT] [--work-days LIST]\n"));
  run = Orvanta({"add-work-days", "-h"});
  EXPECT_TRUE(run.out.starts_with(
      "Usage: orvanta add-work-days [--holidays TEXT] [--holiday-rules TEXT]\n"));
}

}  // namespace
}  // namespace orvanta::cli
