// orvanta holidays: the holidays and make-up work days of a span as text,
// CSV or JSON lines; iCalendar files read into holiday rules and written
// from a span's holidays.
#pragma once

#include <iosfwd>

#include "command.h"

namespace orvanta::cli {

int RunHolidays(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
