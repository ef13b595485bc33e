// orvanta show: the control's face in the terminal.
#pragma once

#include <iosfwd>

#include "command.h"

namespace orvanta::cli {

// color: 24-bit ANSI colours and italics; else plain text.
int RunShow(CommandArgs args, std::ostream& out, std::ostream& err, bool color);
// Colours when standard output is a terminal and NO_COLOR is not set.
int RunShowOnTerminal(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
