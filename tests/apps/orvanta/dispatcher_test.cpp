#include "apps/orvanta/dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cli_outcome.h"

namespace orvanta::cli {
namespace {

using testing::Outcome;

Outcome Orvanta(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunOrvanta, args);
}

TEST(Dispatcher, PrintsTheOverviewWithoutArgumentsOrWithHelp) {
  for (const auto& args : {std::vector<std::string_view>{}, {"--help"}, {"-h"}}) {
    const Outcome run = Orvanta(args);
    EXPECT_EQ(run.status, kAllAnswered);
    EXPECT_TRUE(run.out.starts_with("Usage: orvanta COMMAND [ARGUMENTS...]\n"));
    for (const Command& command : Commands()) {
      EXPECT_NE(run.out.find("\n  " + std::string(command.name) + " "), std::string::npos);
    }
    EXPECT_EQ(run.err, "");
  }
}

TEST(Dispatcher, RefusesAnUnknownCommandOrOptionWithOneLine) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view message;
  } cases[] = {
      {{"frobnicate"}, "orvanta: unknown command \"frobnicate\" (see \"orvanta --help\")\n"},
      {{"Stats", "2000-01-01"}, "orvanta: unknown command \"Stats\" (see \"orvanta --help\")\n"},
      {{"--version"}, "orvanta: unknown option \"--version\" (see \"orvanta --help\")\n"},
  };
  for (const auto& c : cases) {
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, kBadArguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.message);
  }
}

TEST(Dispatcher, HandsTheRestOfTheArgumentsToTheCommand) {
  const Outcome run = Orvanta({"stats", "--month-range", "0", "2000-01-01"});
  EXPECT_EQ(run.status, kBadArguments);
  EXPECT_EQ(run.err, "orvanta stats: --month-range: \"0\" is not 1..99\n");
}

TEST(Dispatcher, EveryCommandHasHelp) {
  for (const Command& command : Commands()) {
    SCOPED_TRACE(command.name);
    const Outcome run = Orvanta({command.name, "--help"});
    EXPECT_EQ(run.status, kAllAnswered);
    EXPECT_TRUE(run.out.starts_with("Usage: orvanta " + std::string(command.name)));
    EXPECT_EQ(run.err, "");
  }
}

}  // namespace
}  // namespace orvanta::cli
