#include "stats_command.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "argument_scanner.h"
#include "calendar_options.h"
#include "command_preamble.h"
#include "csv_writer.h"
#include "date_argument.h"
#include "holiday_options.h"
#include "jsonl_writer.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/selection_span.h"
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
         "  --select week|month|quarter          add the period of each date as\n"
         "                                       SelectionStart, SelectionEnd and its\n"
         "                                       work days, both ends counted, as\n"
         "                                       SelectionWorkDays\n"
         "  --holidays TEXT, --holiday-rules TEXT, --work-days LIST\n"
         "                                       with --select: the Holidays text, the\n"
         "                                       holiday rules and the make-up work days\n"
         "                                       the work days are counted under (as for\n"
         "                                       work-days; default \"17|\" alone)\n"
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
  if (!from && !to && request.dates.empty()) {
    throw UsageError("no dates given (DATE... or --from DATE --to DATE; see --help)");
  }
}

std::unique_ptr<StatsWriter> MakeWriter(const StatsRequest& request, OutputBuffer& buffer) {
  if (request.format == StatsFormat::Csv) {
    return std::make_unique<CsvWriter>(buffer, request.period.has_value());
  }
  return std::make_unique<JsonlWriter>(buffer);
}

// The period of the record's date and its work days, both ends counted.
SelectionFigures SelectionOf(const StatisticsResult& result, SelectionMode period,
                             const HolidayCalendar& holidays) {
  const DateSpan span = PeriodSpan(result.statistics, period);
  // A quarter holds at most some hundred days.
  return {span.first, span.last,
          static_cast<std::int32_t>(holidays.WorkDaysBetween(span.first, span.last))};
}

}  // namespace

StatsRequest ParseStatsRequest(CommandArgs args) {
  StatsRequest request;
  std::optional<Date> from;
  std::optional<Date> to;
  bool holidaysGiven = false;
  HolidayTexts texts;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) {
      request.dates.push_back(ReadDateArgument(arguments.Operand(), {}));
      continue;
    }
    if (ReadCalendarOption(arguments, request.settings)) continue;
    if (ReadHolidayOption(arguments, texts)) {
      holidaysGiven = true;
      continue;
    }
    const std::string_view name = arguments.OptionName();
    if (name == "--from") {
      from = ReadDateArgument(arguments.TakeValue(), name);
    } else if (name == "--to") {
      to = ReadDateArgument(arguments.TakeValue(), name);
    } else if (name == "--select") {
      request.period = ReadSelectOption(arguments);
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
  request.range = RangeOfOptions(from, to);
  // Work days are counted for a selection alone.
  if (holidaysGiven && !request.period) {
    throw UsageError("--holidays, --holiday-rules and --work-days need --select");
  }
  request.holidays = MakeHolidayCalendar(texts);
  if (request.period) CheckPeriodOfCalendar(*request.period, request.settings);
  return request;
}

int WriteStatistics(const StatsRequest& request, std::ostream& out) {
  OutputBuffer buffer(out);
  const std::unique_ptr<StatsWriter> writer = MakeWriter(request, buffer);
  bool allAnswered = true;
  const auto answer = [&](Date date) {
    try {
      const StatisticsResult result = ComputeStatistics(date, request.settings);
      if (request.period) {
        writer->WriteRecord(result, SelectionOf(result, *request.period, request.holidays));
      } else {
        writer->WriteRecord(result);
      }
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
