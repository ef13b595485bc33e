#include "apps/orvanta/argument_scanner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orvanta::cli {
namespace {

using ::testing::ElementsAre;

// What the scanner sees, one entry an argument: "--name=value" for an
// option with its value, "operand" for an operand.
std::vector<std::string> Scan(std::vector<std::string_view> args,
                              std::vector<std::string_view> optionsWithValues) {
  std::vector<std::string> seen;
  ArgumentScanner scanner(args);
  while (scanner.Next()) {
    if (!scanner.IsOption()) {
      seen.emplace_back(scanner.Operand());
    } else if (std::find(optionsWithValues.begin(), optionsWithValues.end(),
                         scanner.OptionName()) != optionsWithValues.end()) {
      seen.push_back(std::string(scanner.OptionName()) + "=" + std::string(scanner.TakeValue()));
    } else {
      scanner.RejectValue();
      seen.emplace_back(scanner.OptionName());
    }
  }
  return seen;
}

TEST(ArgumentScanner, ReadsValuesJoinedOrSeparateFlagsAndOperands) {
  EXPECT_THAT(Scan({"--a", "1", "x", "--b=2", "--flag", "--c=", "--d", "-5", "y"},
                   {"--a", "--b", "--c", "--d"}),
              ElementsAre("--a=1", "x", "--b=2", "--flag", "--c=", "--d=-5", "y"));
}

TEST(ArgumentScanner, TakesEverythingAfterDoubleDashAsOperands) {
  EXPECT_THAT(Scan({"--flag", "--", "--a", "-"}, {"--a"}), ElementsAre("--flag", "--a", "-"));
  EXPECT_THAT(Scan({"-"}, {}), ElementsAre("-"));
}

TEST(ArgumentScanner, RefusesMissingValuesValuedFlagsAndRepeats) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view message;
  } cases[] = {
      {{"x", "--a"}, "--a needs a value"},
      {{"--flag=yes"}, "--flag takes no value"},
      {{"--a", "1", "--a=2"}, "--a is given more than once"},
      {{"--flag", "--flag"}, "--flag is given more than once"},
  };
  for (const auto& c : cases) {
    try {
      Scan(c.args, {"--a"});
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const UsageError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

TEST(QuoteArgument, KeepsTheMessageOnOneLine) {
  EXPECT_EQ(QuoteArgument("2000-02-30"), R"("2000-02-30")");
  EXPECT_EQ(QuoteArgument("a\nb\tc\x1b\"\\"), R"("a\nb\tc\x1b\"\\")");
}

TEST(ParseNumber, AcceptsOnlyPlainDecimalsInRange) {
  EXPECT_EQ(ParseNumber("1", 1, 7), 1);
  EXPECT_EQ(ParseNumber("07", 1, 7), 7);
  for (const std::string_view text :
       {"0", "8", "", "+1", "-1", " 1", "1 ", "1x", "0x1", "1.0", "99999999999999999999"}) {
    EXPECT_EQ(ParseNumber(text, 1, 7), std::nullopt) << QuoteArgument(text);
  }
}

TEST(ParseName, MatchesWholeNamesAndOptionalAbbreviationsIgnoringCase) {
  constexpr std::array<std::string_view, 3> kNames = {"Sunday", "Monday", "Tuesday"};
  EXPECT_EQ(ParseName("monday", kNames, false), 2);
  EXPECT_EQ(ParseName("TUESDAY", kNames, false), 3);
  EXPECT_EQ(ParseName("Tue", kNames, false), std::nullopt);
  EXPECT_EQ(ParseName("tUe", kNames, true), 3);
  EXPECT_EQ(ParseName("Tues", kNames, true), std::nullopt);
  EXPECT_EQ(ParseName("", kNames, true), std::nullopt);
}

}  // namespace
}  // namespace orvanta::cli
