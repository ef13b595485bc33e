#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/command.h"
#include "apps/orvanta/host/console.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Lines;

using ConsolePageTest = testing::ConsoleFixture;

const std::string kDefaultPage =
    R"j({"cboOptions(0)": 0, "cboOptions(1)": 0, "cboOptions(2)": 0, "cboOptions(3)": 0, )j"
    R"j("cboOptions(4)": 0, "cboOptions(5)": 0, "txtYearSpan": "4", "txtMonthRange": "12", )j"
    R"j("txtHolidays": "17|", "chkHilite": 0, "chkStats": 0, "chkSkip": 0, )j"
    R"j("chkWeekNumbers": 0, "chkToday": 0})j";

const Lines kAllTwelve = {"changed CalendarType",
                          "changed FirstDayOfWeek",
                          "changed FirstMonthOfYear",
                          "changed LengthOfFiscalMonth",
                          "changed FirstWeekInYear",
                          "changed ContextMenu",
                          "changed Holidays",
                          "changed MonthRange",
                          "changed YearSpan",
                          "changed HiliteHolidays",
                          "changed SkipToSameDayNumber",
                          "changed ShowDateStatistics"};

TEST_F(ConsolePageTest, OpenPrintsTheLoadedControls) {
  EXPECT_EQ(Run({"page open"}), Lines{kDefaultPage});
  EXPECT_EQ(
      Run({"set CalendarType 2", "set Holidays \"1,7|\"", "set HiliteHolidays true", "page open"}),
      (Lines{"changed CalendarType", "changed Holidays", "changed HiliteHolidays",
             R"j({"cboOptions(0)": 1, "cboOptions(1)": 0, "cboOptions(2)": 0, )j"
             R"j("cboOptions(3)": 0, "cboOptions(4)": 0, "cboOptions(5)": 0, )j"
             R"j("txtYearSpan": "4", "txtMonthRange": "12", "txtHolidays": "1,7|", )j"
             R"j("chkHilite": 1, "chkStats": 0, "chkSkip": 0, "chkWeekNumbers": 0, )j"
             R"j("chkToday": 0})j"}));
}

TEST_F(ConsolePageTest, ApplyWritesAllTwelveAsTheUserSetThem) {
  Run({"page open"});
  EXPECT_EQ(Run({"page apply"}), kAllTwelve);
  EXPECT_EQ(Run({"page set cboOptions(0) 1", "page set txtHolidays 1,7| 12/25, |",
                 "page set txtYearSpan  6 years", "page set chkStats 1", "page set chkStats 1",
                 "page apply"}),
            kAllTwelve);
  EXPECT_EQ(Run({"get CalendarType", "get Holidays", "get YearSpan", "get ShowDateStatistics"}),
            (Lines{"2", "\"1,7| 12/25, |\"", "6", "true"}));
  EXPECT_EQ(Run({"page set chkStats 0", "page set txtHolidays", "page apply", "get Holidays",
                 "get ShowDateStatistics"})
                .back(),
            "false");
  EXPECT_EQ(Run({"get Holidays"}), Lines{"\"\""});
}

TEST_F(ConsolePageTest, ATooLargeNumberIsAnErrorLineAndAssignsNothing) {
  Run({"page open"});
  EXPECT_EQ(Run({"page set cboOptions(0) 1", "page set txtMonthRange 40000", "page apply"}),
            (Lines{"error MonthRange: the number in \"40000\" does not fit an Integer "
                   "(-32768 to 32767); nothing was applied"}));
  EXPECT_EQ(Run({"get CalendarType"}), Lines{"1"});
}

TEST_F(ConsolePageTest, MalformedPageCommandsAreUsageErrors) {
  EXPECT_THROW(Run({"page apply"}), UsageError);  // not open
  EXPECT_THROW(Run({"page set chkHilite 1"}), UsageError);
  Run({"page open"});
  for (const std::string_view line :
       {"page", "page opn", "page open now", "page apply now", "page set", "page set chkHilite 2",
        "page set chkHilite", "page set cboOptions(0) 2", "page set cboOptions(5) -1",
        "page set cboOptions(6) 0", "page set CalGrid 1"}) {
    EXPECT_THROW(Run({line}), UsageError) << line;
  }
  // A new control closes the page of the old one.
  Run({"new"});
  EXPECT_THROW(Run({"page apply"}), UsageError);
  Run({"page open", "page close"});
  EXPECT_THROW(Run({"page set txtYearSpan 3"}), UsageError);
}

}  // namespace
}  // namespace orvanta::cli::host
