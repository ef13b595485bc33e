// The start every subcommand shares: --help, then the command's own reading
// of its arguments.
#pragma once

#include <optional>
#include <ostream>
#include <string_view>

#include "argument_scanner.h"
#include "command.h"

namespace orvanta::cli {

// Answers --help (before any "--") with printHelp(out); else reads the
// arguments into request with parse(args) and reports a UsageError as
// "orvanta NAME: MESSAGE" on err. Returns the exit status when the call is
// answered already, nullopt when the command goes on with request.
template <class Request, class Parse, class PrintHelp>
std::optional<int> ParseOrAnswer(CommandArgs args, std::ostream& out, std::ostream& err,
                                 std::string_view name, Parse parse, PrintHelp printHelp,
                                 Request& request) {
  if (AsksForHelp(args)) {
    printHelp(out);
    return kAllAnswered;
  }
  try {
    request = parse(args);
  } catch (const UsageError& e) {
    return ReportBadArguments(err, name, e.what());
  }
  return std::nullopt;
}

}  // namespace orvanta::cli
