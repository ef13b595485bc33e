#include "stats_command.h"

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "argument_scanner.h"
#include "calendar_options.h"
#include "command_preamble.h"
#include "csv_writer.h"
#include "date_argument.h"
#include "jsonl_writer.h"
#include "orvanta/engine/statistics.h"
#include "output_buffer.h"

namespace orvanta::cli {

namespace {

constexpr std::string_view kCommandName = "stats";
constexpr std::array<std::string_view, 2> kFormats = {"jsonl", "csv"};

void PrintHelp(std::ostream& out) {
  out << "Usage: orvanta stats [OPTIONS] DATE...\n"
         "       orvanta stats [OPTIONS] --from DATE --to DATE\n"
         "\n"
         "Prints the statistics of each DATE, or of every day from --from to --to\n"
         "(ascending, in steps of one day). Dates are YYYY-MM-DD or\n"
         "YYYY-MM-DDTHH:MM:SS with years 0100..9999.\n"
         "\n"
         "Calendar options (the defaults are those of a new control):\n"
      << kCalendarOptionsHelp
      << "\n"
         "Other options:\n"
         "  --from DATE, --to DATE               the first and the last date of a range\n"
         "  --format jsonl|csv                   one JSON object a line, or a CSV table\n"
         "                                       with a header (default jsonl)\n"
         "  --help                               this text\n"
         "\n"
         "A date whose figures leave 0100-01-01..9999-12-31 gets an error row and the\n"
         "run goes on. Exit status: 0 every date answered, 1 some dates got an error\n"
         "row, 2 bad arguments.\n";
}

void CheckDates(const StatsRequest& request, const std::optional<Date>& from,
                const std::optional<Date>& to) {
  if ((from || to) && !request.dates.empty()) {
    throw UsageError("dates cannot be given together with --from and --to");
  }
  if (from && !to) throw UsageError("--from needs --to");
  if (to && !from) throw UsageError("--to needs --from");
  // Whole days: a time of day on --from does not move the range's end.
  if (from && from->Serial() > to->Serial()) {
    throw UsageError("--from " + ToIsoString(*from) + " is after --to " + ToIsoString(*to));
  }
  if (!from && request.dates.empty()) {
    throw UsageError("no dates given (DATE... or --from DATE --to DATE; see --help)");
  }
}

std::unique_ptr<StatsWriter> MakeWriter(StatsFormat format, OutputBuffer& buffer) {
  if (format == StatsFormat::Csv) return std::make_unique<CsvWriter>(buffer);
  return std::make_unique<JsonlWriter>(buffer);
}

}  // namespace

StatsRequest ParseStatsRequest(CommandArgs args) {
  StatsRequest request;
  std::optional<Date> from;
  std::optional<Date> to;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) {
      request.dates.push_back(ReadDateArgument(arguments.Operand(), {}));
      continue;
    }
    if (ReadCalendarOption(arguments, request.settings)) continue;
    const std::string_view name = arguments.OptionName();
    if (name == "--from") {
      from = ReadDateArgument(arguments.TakeValue(), name);
    } else if (name == "--to") {
      to = ReadDateArgument(arguments.TakeValue(), name);
    } else if (name == "--format") {
      const std::string_view value = arguments.TakeValue();
      const std::optional<int> format = ParseName(value, kFormats, false);
      if (!format) arguments.RejectValue(value, "jsonl or csv");
      request.format = *format == 2 ? StatsFormat::Csv : StatsFormat::Jsonl;
    } else {
      arguments.RejectOption();
    }
  }
  CheckDates(request, from, to);
  if (from) request.range = DateRange{*from, *to};
  return request;
}

int WriteStatistics(const StatsRequest& request, std::ostream& out) {
  OutputBuffer buffer(out);
  const std::unique_ptr<StatsWriter> writer = MakeWriter(request.format, buffer);
  bool allAnswered = true;
  const auto answer = [&](Date date) {
    try {
      writer->WriteRecord(ComputeStatistics(date, request.settings));
    } catch (const DateRangeError& e) {
      writer->WriteFailure(date, e.what());
      allAnswered = false;
    }
  };

  writer->WriteHeader();
  if (request.range) {
    for (Date date = request.range->from; date.Serial() <= request.range->to.Serial();
         date = date + 1) {
      answer(date);
    }
  } else {
    for (const Date date : request.dates) answer(date);
  }
  buffer.Flush();
  return allAnswered ? kAllAnswered : kSomeDatesFailed;
}

int RunStats(CommandArgs args, std::ostream& out, std::ostream& err) {
  StatsRequest request;
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, kCommandName, ParseStatsRequest, PrintHelp, request)) {
    return *answered;
  }
  try {
    return WriteStatistics(request, out);
  } catch (const OutputError& e) {
    err << "orvanta " << kCommandName << ": " << e.what() << '\n';
    return kSomeDatesFailed;
  }
}

}  // namespace orvanta::cli
