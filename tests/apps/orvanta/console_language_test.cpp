// The console and `orvanta show` in another language: Locale gives the face
// the locale's names and digits, a right-to-left locale mirrors the places
// that `layout` reports, and a name no locale has is refused by `show`.
// Needs the tool's locale data (a build with Qt); skipped without it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/host/console.h"
#include "apps/orvanta/show_command.h"
#include "apps/orvanta/tool_languages.h"
#include "orvanta/engine/clock.h"

namespace orvanta {
namespace {

class ConsoleLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (cli::ToolLanguages() == nullptr) GTEST_SKIP() << "built without locale data";
    console_.NewControl();
  }

  std::string Run(std::string_view line) {
    out_.str("");
    console_.Run(line);
    return out_.str();
  }

  FixedClock clock_{Date::FromCivil(2000, 1, 15)};
  std::ostringstream out_;
  cli::host::Console console_{clock_, out_, cli::ToolLanguages()};
};

TEST_F(ConsoleLanguageTest, LocaleGivesTheFaceItsNamesAndDigits) {
  Run("set CalendarType 2");
  Run("set Locale de_DE");
  Run("show");
  const std::string grid = Run("grid");
  EXPECT_NE(grid.find(R"("Text": "Januar")"), std::string::npos) << grid;
  EXPECT_NE(grid.find(R"("Heading": ["So.", "Mo.", "Di.")"), std::string::npos) << grid;
  EXPECT_EQ(Run("get Locale"), "\"de_DE\"\n");

  // Back to the control's own English, exactly as before.
  Run("set Locale \"\"");
  EXPECT_NE(Run("grid").find(R"("Heading": ["Sun", "Mon", "Tue")"), std::string::npos);
}

TEST_F(ConsoleLanguageTest, RightToLeftMirrorsThePlaces) {
  const std::string leftToRight = Run("layout");
  Run("set Locale ar_EG");
  const std::string rightToLeft = Run("layout");
  // Each child stands where a mirror shows its left-to-right place: the
  // control is 3345 twips wide.
  EXPECT_NE(leftToRight.find(R"("updnMonths": {"Left": 30, )"), std::string::npos);
  EXPECT_NE(rightToLeft.find(R"("updnMonths": {"Left": 3075, )"), std::string::npos) << rightToLeft;
  EXPECT_NE(rightToLeft.find(R"("cboMonths": {"Left": 1539.75, )"), std::string::npos);
  EXPECT_NE(rightToLeft.find(R"("cboYears": {"Left": 0, )"), std::string::npos);
  EXPECT_NE(rightToLeft.find(R"("CalGrid": {"Left": 0, )"), std::string::npos);
}

TEST(ShowCommand, DrawsTheFaceInALocaleAndRefusesAnUnknownOne) {
  if (cli::ToolLanguages() == nullptr) GTEST_SKIP() << "built without locale data";
  const auto show = [](std::vector<std::string_view> args, std::string& out, std::string& err) {
    std::ostringstream outText;
    std::ostringstream errText;
    const int status = cli::RunShow(args, outText, errText, false);
    out = outText.str();
    err = errText.str();
    return status;
  };
  std::string out;
  std::string err;
  ASSERT_EQ(show({"--calendar-type", "regular", "--locale", "ja_JP", "2000-01-15"}, out, err), 0)
      << err;
  EXPECT_EQ(out.substr(0, out.find('\n')), "1月 2000");
  EXPECT_NE(out.find(" 日  月  火  水  木  金  土 "), std::string::npos) << out;

  ASSERT_EQ(show({"--calendar-type", "regular", "--locale", "ar_EG", "2000-01-15"}, out, err), 0);
  // The first weekday at the right: Saturday the 15th opens the fourth line.
  EXPECT_EQ(out.substr(0, out.find('\n')), "يناير ٢٠٠٠");
  EXPECT_NE(out.find("\n[١٥] ١٤ "), std::string::npos) << out;

  EXPECT_EQ(show({"--locale", "xx_YY", "2000-01-15"}, out, err), 2);
  EXPECT_NE(err.find("no locale is named xx_YY"), std::string::npos) << err;
}

}  // namespace
}  // namespace orvanta
