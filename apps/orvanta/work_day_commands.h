// orvanta is-holiday, next-work-day and previous-work-day: questions to a
// Holidays text, one answer a line.
#pragma once

#include <iosfwd>
#include <string_view>

#include "command.h"

namespace orvanta::cli {

// The --help lines of the --holidays option and --help itself, shared by
// every command that reads a Holidays text.
inline constexpr std::string_view kHolidaysOptionHelp =
    "  --holidays TEXT   weekend digits (1 = Sunday .. 7 = Saturday), \"|\",\n"
    "                    standard holidays, \"|\", per-year holidays, e.g.\n"
    "                    \"17|7/4,12/25,|;2000:1/3,\" (default \"17|\")\n"
    "  --help            this text\n";

// "true" or "false" a date.
int RunIsHoliday(CommandArgs args, std::ostream& out, std::ostream& err);
// The first work day on or after (before) each date, one ISO date a line.
int RunNextWorkDay(CommandArgs args, std::ostream& out, std::ostream& err);
int RunPreviousWorkDay(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
