// orvanta work-days and add-work-days: counting work days between two dates
// and stepping a date by work days, for a Holidays text.
#pragma once

#include <iosfwd>

#include "command.h"

namespace orvanta::cli {

// The signed count of work days from FROM to TO, both included.
int RunWorkDays(CommandArgs args, std::ostream& out, std::ostream& err);
// The DAYS-th work day after DATE (before it for negative DAYS).
int RunAddWorkDays(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
