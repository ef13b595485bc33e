// What every subcommand of the orvanta tool shares: its arguments, its exit
// status and the error for bad arguments.
#pragma once

#include <iosfwd>
#include <span>
#include <stdexcept>
#include <string_view>

namespace orvanta::cli {

// The arguments after the subcommand's name.
using CommandArgs = std::span<const std::string_view>;

// Exit statuses of every subcommand.
enum ExitStatus : int {
  kAllAnswered = 0,      // every date was answered
  kSomeDatesFailed = 1,  // some dates got an error line, the others were answered
  kBadArguments = 2,     // a one-line error on standard error, nothing on standard output
};

// Thrown while reading the arguments; the subcommand reports it as
// "orvanta NAME: MESSAGE" and exits with kBadArguments.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Thrown when standard output cannot take the text.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using CommandMain = int (*)(CommandArgs args, std::ostream& out, std::ostream& err);

// One subcommand: its name on the command line, one line for the overview,
// and its entry point.
struct Command {
  std::string_view name;
  std::string_view summary;
  CommandMain run;
};

// Writes "orvanta COMMAND: MESSAGE" as one line to err and returns
// kBadArguments.
int ReportBadArguments(std::ostream& err, std::string_view command, std::string_view message);

}  // namespace orvanta::cli
