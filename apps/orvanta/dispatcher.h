// The orvanta tool's front door: picks the subcommand named by the first
// argument.
#pragma once

#include <iosfwd>
#include <span>

#include "command.h"

namespace orvanta::cli {

// Every subcommand, in the order the overview lists them.
std::span<const Command> Commands();

// Runs the tool with the arguments after the program name. No arguments or
// --help print the overview; an unknown subcommand is a one-line error with
// kBadArguments.
int RunOrvanta(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
