// orvanta stats: the statistics of dates, as JSON lines or CSV.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "command.h"
#include "date_argument.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/selection_span.h"

namespace orvanta::cli {

enum class StatsFormat { Jsonl, Csv };

// What the command line asks of orvanta stats.
struct StatsRequest {
  CalendarSettings settings;
  StatsFormat format = StatsFormat::Jsonl;
  std::vector<Date> dates;         // DATE... operands
  std::optional<DateRange> range;  // --from and --to, instead of dates
  // --select: each record adds the week, month or quarter of its date and
  // the work days in it, counted under holidays.
  std::optional<SelectionMode> period;
  HolidayCalendar holidays;
};

// Reads and checks every argument; --help is RunStats's to answer. Throws
// UsageError.
StatsRequest ParseStatsRequest(CommandArgs args);

// Prints one row per date (with a header for CSV) and returns kAllAnswered,
// or kSomeDatesFailed when some dates got an error row.
int WriteStatistics(const StatsRequest& request, std::ostream& out);

// The subcommand: arguments in, rows to out, a one-line error to err for bad
// arguments (then nothing goes to out).
int RunStats(CommandArgs args, std::ostream& out, std::ostream& err);

}  // namespace orvanta::cli
