// orvanta is-holiday, next-work-day and previous-work-day: questions to a
// Holidays text, holiday rules and make-up work days, one answer a line.
#pragma once

#include <iosfwd>
#include <string_view>

#include "command.h"
#include "holiday_options.h"

namespace orvanta::cli {

// "true" or "false" a date.
int RunIsHoliday(CommandArgs args, std::ostream& out, std::ostream& err);
// The first work day on or after (before) each date, one ISO date a line.
int RunNextWorkDay(CommandArgs args, std::ostream& out, std::ostream& err);
int RunPreviousWorkDay(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
