// The built orvanta program, run as a user runs it: exit statuses, and what
// goes to standard output and what to standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/cli_outcome.h"

namespace {

using orvanta::testing::Outcome;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program through the shell; the arguments must not hold a quote.
// Standard output goes to outputTo when given, and is then not read back.
Outcome Orvanta(const std::vector<std::string>& args, const std::string& input = "",
                const std::string& outputTo = "") {
  // ctest runs test processes side by side: each run gets files of its own.
  const std::string stem =
      testing::TempDir() + "orvanta_binary_test." + std::to_string(getpid()) + ".";
  const std::string out = outputTo.empty() ? stem + "out" : outputTo;
  const std::string err = stem + "err";
  std::string command = "'" ORVANTA_BINARY "'";
  for (const std::string& arg : args) command += " '" + arg + "'";
  if (!input.empty()) command += " <'" + input + "'";
  command += " >'" + out + "' 2>'" + err + "'";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status)) << command;
  Outcome outcome{WEXITSTATUS(status), outputTo.empty() ? ReadFile(out) : "", ReadFile(err)};
  if (outputTo.empty()) std::remove(out.c_str());
  std::remove(err.c_str());
  return outcome;
}

constexpr long kSome = -1;

// The number of lines, or kSome for any number but 0 when expected is kSome.
long LineCount(const std::string& text, long expected) {
  const long count = std::count(text.begin(), text.end(), '\n');
  return expected == kSome && count > 0 ? kSome : count;
}

TEST(OrvantaProgram, ExitsWithTheDocumentedStatuses) {
  const struct {
    std::vector<std::string> args;
    int status;
    long outLines;  // kSome: one or more
    long errLines;
  } cases[] = {
      {{}, 0, kSome, 0},
      {{"stats", "--help"}, 0, kSome, 0},
      {{"stats", "2000-01-01", "2000-01-02"}, 0, 2, 0},
      {{"stats", "--format", "csv", "--from", "2000-01-01", "--to", "2000-12-31"}, 0, 367, 0},
      {{"stats", "--first-week-in-year", "2", "9998-12-27", "2000-01-01"}, 1, 2, 0},
      {{"stats", "--month-range", "0", "2000-01-01"}, 2, 0, 1},
      {{"stats"}, 2, 0, 1},
      {{"frobnicate"}, 2, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "no arguments" : c.args.back());
    const Outcome run = Orvanta(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(LineCount(run.out, c.outLines), c.outLines);
    EXPECT_EQ(LineCount(run.err, c.errLines), c.errLines) << run.err;
  }
}

TEST(OrvantaProgram, HostFailsLoudlyWhenItCannotReadItsCommands) {
  const std::string folder = testing::TempDir();
  const struct {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    std::string message;
  } cases[] = {
      {"a folder as the script",
       {"host", "--script", folder},
       "",
       "orvanta host: cannot read " + folder + ": it is a directory\n"},
      {"a folder as standard input",
       {"host"},
       folder,
       "orvanta host: cannot read the commands: standard input is a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Orvanta(c.args, c.input);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.message);
  }
}

TEST(OrvantaProgram, WritesRowsToStandardOutputAndRefusalsToStandardError) {
  const Outcome answered = Orvanta({"stats", "2000-01-01"});
  EXPECT_TRUE(answered.out.starts_with(R"({"StatsDate": "2000-01-01", "BeginWeek": )"));
  EXPECT_EQ(answered.err, "");

  const Outcome refused = Orvanta({"stats", "2000-02-30"});
  EXPECT_EQ(refused.out, "");
  EXPECT_TRUE(refused.err.starts_with("orvanta stats: \"2000-02-30\" is not a date"));
}

// /dev/full takes nothing: every write fails as on a full disk.
TEST(OrvantaProgram, ReportsAFailedWriteAlsoAfterErrorLines) {
  const struct {
    const char* name;
    std::vector<std::string> args;
  } cases[] = {
      {"stats", {"stats", "2000-01-01"}},
      {"stats with an error row", {"stats", "--first-week-in-year", "2", "9998-12-27"}},
      {"is-holiday", {"is-holiday", "2000-01-01"}},
      {"next-work-day with an error line",
       {"next-work-day", "--holidays", "6|", "9999-12-31", "2000-01-01"}},
      {"previous-work-day with an error line",
       {"previous-work-day", "--holidays", "6|", "0100-01-01"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = Orvanta(c.args, "", "/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "orvanta " + c.args[0] + ": cannot write to standard output\n");
  }
}

}  // namespace
