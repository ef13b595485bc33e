// orvanta stats: the statistics of dates, as JSON lines or CSV.
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

#include "command.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"

namespace orvanta::cli {

enum class StatsFormat { Jsonl, Csv };

// Every day from `from` in steps of one day (its time of day kept) up to
// the day of `to`, whatever the two times of day.
struct DateRange {
  Date from;
  Date to;
};

// What the command line asks of orvanta stats.
struct StatsRequest {
  CalendarSettings settings;
  StatsFormat format = StatsFormat::Jsonl;
  std::vector<Date> dates;         // DATE... operands
  std::optional<DateRange> range;  // --from and --to, instead of dates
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
