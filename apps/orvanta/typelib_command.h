// orvanta typelib: the automation interface as one JSON object.
#pragma once

#include <iosfwd>
#include <string>

#include "command.h"

namespace orvanta::cli {

// The type library as one line of JSON, without the line break:
// {"Library": "OrvantaCalendar", "HelpString": "...", "Members": [...],
//  "Events": [...], "Enums": [...]}
std::string TypeLibraryJson();

// Prints TypeLibraryJson() as one line; takes no arguments but --help.
int RunTypelib(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
