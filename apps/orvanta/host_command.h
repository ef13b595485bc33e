// orvanta host: the automation console.
#pragma once

#include <iosfwd>

#include "command.h"

namespace orvanta::cli {

int RunHost(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
