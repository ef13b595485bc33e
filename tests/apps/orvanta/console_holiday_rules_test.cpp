// The console's HolidayRules and WorkDays: set like any text, a malformed
// entry printed as an error that changes nothing, and every work-day
// answer following both.
#include <gtest/gtest.h>

#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Lines;

class ConsoleHolidayRulesTest : public testing::ConsoleFixture {};

TEST_F(ConsoleHolidayRulesTest, RulesAndMakeUpDaysAnswerAndBadEntriesChangeNothing) {
  EXPECT_EQ(Run({"set HolidayRules \"11/4Thu=Thanksgiving Day\""}), Lines{"changed HolidayRules"});
  EXPECT_EQ(Run({"set HolidayRules \"1/1; 11/4Thx\""}),
            Lines{"error holiday rule 2 \"11/4Thx\" at character 10: unknown weekday \"Thx\" "
                  "(Sun, Mon, Tue, Wed, Thu, Fri, Sat)"});
  EXPECT_EQ(Get("HolidayRules"), "\"11/4Thu=Thanksgiving Day\"");
  EXPECT_EQ(Run({"call IsDateAHoliday 2026-11-26"}), Lines{"true"});

  EXPECT_EQ(Run({"set WorkDays \"2026-11-28=Make-up day\""}), Lines{"changed WorkDays"});
  EXPECT_EQ(Run({"set WorkDays \"2026-13-01\""}),
            Lines{"error work day 1 \"2026-13-01\" at character 1: expected a date YYYY-MM-DD "
                  "in 0100-01-01..9999-12-31"});
  // Monday to Friday less Thanksgiving, and the make-up Saturday.
  EXPECT_EQ(Run({"call WorkDaysBetween 2026-11-23 2026-11-29"}), Lines{"5"});
  EXPECT_EQ(Run({"call NextWorkDay 2026-11-26"}), Lines{"\"2026-11-27\""});
  Run({"set DateSelected 2026-11-26", "set SelectionMode 3"});
  EXPECT_EQ(Get("SelectionWorkDays"), "5");
}

}  // namespace
}  // namespace orvanta::cli::host
