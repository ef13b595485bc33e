#include "work_day_commands.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "argument_scanner.h"
#include "command_preamble.h"
#include "date_argument.h"
#include "orvanta/engine/holiday_calendar.h"
#include "output_buffer.h"

namespace orvanta::cli {
namespace {

// What the three commands are asked.
struct WorkDayRequest {
  HolidayCalendar calendar;
  std::vector<Date> dates;
};

// One question to the calendar about a date; its answer as text.
using Question = std::string (*)(const HolidayCalendar& calendar, Date d);

WorkDayRequest ParseWorkDayRequest(CommandArgs args) {
  WorkDayRequest request;
  HolidayTexts texts;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) {
      request.dates.push_back(ReadDateArgument(arguments.Operand(), {}));
    } else if (!ReadHolidayOption(arguments, texts)) {
      arguments.RejectOption();
    }
  }
  if (request.dates.empty()) throw UsageError("no dates given (see --help)");
  request.calendar = MakeHolidayCalendar(texts);
  return request;
}

void PrintHelp(std::ostream& out, std::string_view name, std::string_view answer) {
  out << "Usage: orvanta " << name
      << " [--holidays TEXT] [--holiday-rules TEXT] [--work-days LIST] DATE...\n"
      << "\n"
      << "Prints " << answer << " for each DATE, one line each. Dates are\n"
      << "YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS with years 0100..9999.\n"
      << "\n"
      << kHolidayOptionsHelp << "  --help                 this text\n"
      << "\n"
      << "A date that cannot be answered prints \"error: MESSAGE\" on its line and the\n"
      << "others are still answered. Exit status: 0 every date answered, 1 some\n"
      << "dates got an error line, 2 bad arguments.\n";
}

int RunQuestion(CommandArgs args, std::ostream& out, std::ostream& err, std::string_view name,
                std::string_view answer, Question question) {
  WorkDayRequest request;
  const auto printHelp = [&](std::ostream& help) { PrintHelp(help, name, answer); };
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, name, ParseWorkDayRequest, printHelp, request)) {
    return *answered;
  }
  const HolidayCalendar& calendar = request.calendar;
  bool allAnswered = true;
  try {
    OutputBuffer buffer(out);
    for (const Date d : request.dates) {
      // The answer is made apart from its writing, so that a failed write is
      // never taken for the date's error.
      std::string line;
      try {
        line = question(calendar, d);
      } catch (const std::exception& e) {
        line = std::string("error: ") + e.what();
        allAnswered = false;
      }
      line += '\n';
      buffer.Append(line);
    }
    buffer.Flush();
  } catch (const OutputError& e) {
    // Also after error lines: a lost answer must not pass for an answered run.
    err << "orvanta " << name << ": " << e.what() << '\n';
    return kSomeDatesFailed;
  }
  return allAnswered ? kAllAnswered : kSomeDatesFailed;
}

}  // namespace

int RunIsHoliday(CommandArgs args, std::ostream& out, std::ostream& err) {
  return RunQuestion(args, out, err, "is-holiday", "true when the date is a weekend day or holiday",
                     [](const HolidayCalendar& calendar, Date d) -> std::string {
                       return calendar.IsDateAHoliday(d) ? "true" : "false";
                     });
}

int RunNextWorkDay(CommandArgs args, std::ostream& out, std::ostream& err) {
  return RunQuestion(
      args, out, err, "next-work-day", "the first work day on or after the date",
      [](const HolidayCalendar& calendar, Date d) { return ToIsoString(calendar.NextWorkDay(d)); });
}

int RunPreviousWorkDay(CommandArgs args, std::ostream& out, std::ostream& err) {
  return RunQuestion(args, out, err, "previous-work-day", "the last work day on or before the date",
                     [](const HolidayCalendar& calendar, Date d) {
                       return ToIsoString(calendar.PreviousWorkDay(d));
                     });
}

}  // namespace orvanta::cli
