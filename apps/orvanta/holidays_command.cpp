#include "holidays_command.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "argument_scanner.h"
#include "command_preamble.h"
#include "date_argument.h"
#include "holiday_options.h"
#include "ics_export.h"
#include "ics_import.h"
#include "output_buffer.h"
#include "text_format.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kCommandName = "holidays";

enum class ListFormat { Text = 1, Csv, Jsonl };
constexpr std::array<std::string_view, 3> kFormatNames = {"text", "csv", "jsonl"};

struct HolidaysRequest {
  HolidayCalendar calendar;
  ListFormat format = ListFormat::Text;
  // --import-ics: the file to read; nothing else is asked then.
  std::optional<std::string> importFile;
  bool exportIcs = false;
  Date from;
  Date to;
};

// What each line of the list is.
enum class DayKind { Holiday, Observed, WorkDay };

struct ListedDay {
  Date date;
  std::string name;
  DayKind kind;
};

std::string_view KindName(DayKind kind) {
  switch (kind) {
    case DayKind::Holiday:
      return "holiday";
    case DayKind::Observed:
      return "observed";
    case DayKind::WorkDay:
      return "work-day";
  }
  return "";
}

// The options that only a list or an export reads.
struct SpanOptions {
  bool holidayOption = false;
  bool format = false;
  std::vector<Date> dates;
};

void CheckImport(const SpanOptions& span, bool exportIcs) {
  if (exportIcs) throw UsageError("--import-ics cannot be given together with --export-ics");
  if (!span.dates.empty()) throw UsageError("--import-ics takes no FROM and TO");
  if (span.holidayOption || span.format) {
    throw UsageError(
        "--import-ics cannot be given together with --holidays, --holiday-rules, "
        "--work-days or --format");
  }
}

HolidaysRequest ParseHolidaysRequest(CommandArgs args) {
  HolidaysRequest request;
  HolidayTexts texts;
  SpanOptions span;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) {
      if (span.dates.size() == 2) arguments.RejectOperand();
      span.dates.push_back(ReadDateArgument(arguments.Operand(), {}));
      continue;
    }
    const std::string_view name = arguments.OptionName();
    if (ReadHolidayOption(arguments, texts)) {
      span.holidayOption = true;
    } else if (name == "--format") {
      const std::string_view value = arguments.TakeValue();
      const std::optional<int> format = ParseName(value, kFormatNames, false);
      if (!format) arguments.RejectValue(value, "text, csv or jsonl");
      request.format = static_cast<ListFormat>(*format);
      span.format = true;
    } else if (name == "--import-ics") {
      request.importFile = std::string(arguments.TakeValue());
    } else if (name == "--export-ics") {
      arguments.RejectValue();
      request.exportIcs = true;
    } else {
      arguments.RejectOption();
    }
  }
  if (request.importFile) {
    CheckImport(span, request.exportIcs);
    return request;
  }
  if (request.exportIcs && span.format) {
    throw UsageError("--format cannot be given together with --export-ics");
  }
  if (span.dates.size() < 2) throw UsageError("FROM and TO needed (see --help)");
  request.from = span.dates[0].Midnight();
  request.to = span.dates[1].Midnight();
  if (request.from.Serial() > request.to.Serial()) {
    throw UsageError("TO " + ToIsoString(request.to) + " is before FROM " +
                     ToIsoString(request.from));
  }
  request.calendar = MakeHolidayCalendar(texts);
  return request;
}

void PrintHelp(std::ostream& out) {
  out << "Usage: orvanta holidays [--holidays TEXT] [--holiday-rules TEXT]\n"
         "                        [--work-days LIST] [--format text|csv|jsonl] FROM TO\n"
         "       orvanta holidays [--holidays TEXT] [--holiday-rules TEXT]\n"
         "                        [--work-days LIST] --export-ics FROM TO\n"
         "       orvanta holidays --import-ics FILE\n"
         "\n"
         "Lists, from FROM to TO, every holiday that is not merely a weekend day and\n"
         "every make-up work day, in date order, one a line:\n"
         "  text    DATE NAME; an observed day's name ends in \"(observed)\", a\n"
         "          make-up work day's in \"(work day)\"\n"
         "  csv     a header line Date,Name,Kind, then a row a day\n"
         "  jsonl   {\"Date\": \"2021-12-24\", \"Name\": \"...\", \"Kind\": \"observed\"}\n"
         "Kind is holiday, observed (a holiday only as another day's observed day)\n"
         "or work-day.\n"
         "\n"
         "--export-ics writes the span's holidays as an iCalendar file (RFC 5545) to\n"
         "standard output, an all-day event a holiday. --import-ics prints the\n"
         "--holiday-rules text of a file's all-day events (yearly rules by month day\n"
         "or by n-th weekday, and one-off days) and names on standard error, by its\n"
         "line, every event the rules cannot express.\n"
         "\n"
      << kHolidayOptionsHelp
      << "  --format F             text (default), csv or jsonl\n"
         "  --export-ics           write iCalendar instead of the list\n"
         "  --import-ics FILE      read FILE and print its holiday rules\n"
         "  --help                 this text\n"
         "\n"
         "Exit status: 0 done, 1 some events of an imported file were skipped (or the\n"
         "output failed), 2 bad arguments or an unreadable file.\n";
}

std::vector<ListedDay> ListedDays(const HolidayCalendar& calendar, Date from, Date to) {
  std::vector<ListedDay> days;
  const std::vector<MakeUpWorkDay> workDays = calendar.MakeUpWorkDaysIn(from, to);
  auto workDay = workDays.begin();
  // A make-up work day is no holiday: the two lists never share a date.
  const auto addWorkDaysBefore = [&](int serial) {
    for (; workDay != workDays.end() && workDay->date.Serial() < serial; ++workDay) {
      days.push_back({workDay->date, workDay->name, DayKind::WorkDay});
    }
  };
  for (ListedHoliday& holiday : calendar.HolidaysIn(from, to)) {
    addWorkDaysBefore(holiday.date.Serial());
    days.push_back({holiday.date, std::move(holiday.name),
                    holiday.observed ? DayKind::Observed : DayKind::Holiday});
  }
  addWorkDaysBefore(to.Serial() + 1);
  return days;
}

std::string TextLine(const ListedDay& day) {
  std::string line = ToIsoString(day.date);
  if (!day.name.empty()) (line += ' ') += day.name;
  // A named observed day says so in its name already.
  if (day.kind == DayKind::Observed && day.name.empty()) line += " (observed)";
  if (day.kind == DayKind::WorkDay) line += " (work day)";
  return line + '\n';
}

std::string CsvLine(const ListedDay& day) {
  std::string line = ToIsoString(day.date);
  line += ',';
  AppendCsvField(line, day.name);
  (line += ',') += KindName(day.kind);
  return line + '\n';
}

std::string JsonLine(const ListedDay& day) {
  std::string line = "{\"Date\": ";
  AppendJsonString(line, ToIsoString(day.date));
  line += ", \"Name\": ";
  AppendJsonString(line, day.name);
  line += ", \"Kind\": ";
  AppendJsonString(line, KindName(day.kind));
  return line + "}\n";
}

void WriteList(const HolidaysRequest& request, OutputBuffer& buffer) {
  if (request.format == ListFormat::Csv) buffer.Append("Date,Name,Kind\n");
  for (const ListedDay& day : ListedDays(request.calendar, request.from, request.to)) {
    switch (request.format) {
      case ListFormat::Text:
        buffer.Append(TextLine(day));
        break;
      case ListFormat::Csv:
        buffer.Append(CsvLine(day));
        break;
      case ListFormat::Jsonl:
        buffer.Append(JsonLine(day));
        break;
    }
  }
}

// The whole file, or a UsageError that says why it cannot be read.
std::string ReadFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw UsageError("cannot read " + QuoteArgument(path) + ": it is a directory");
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    throw UsageError("cannot read " + QuoteArgument(path) + ": " + std::strerror(errno));
  }
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw UsageError("cannot read " + QuoteArgument(path));
  return std::move(text).str();
}

int ImportIcs(const std::string& path, std::ostream& out, std::ostream& err) {
  IcsHolidayRules rules;
  try {
    rules = HolidayRulesFromIcs(ReadFile(path));
  } catch (const UsageError& e) {
    return ReportBadArguments(err, kCommandName, e.what());
  } catch (const IcsReadError& e) {
    return ReportBadArguments(err, kCommandName,
                              QuoteArgument(path) + " is not an iCalendar file: " + e.what());
  }
  OutputBuffer buffer(out);
  for (const std::string& entry : rules.entries) buffer.Append(entry + '\n');
  buffer.Flush();
  for (const SkippedEvent& event : rules.skipped) {
    err << "orvanta holidays: " << path;
    if (event.line > 0) err << ':' << event.line;
    err << ": event " << QuoteArgument(event.summary) << " skipped: " << event.reason << '\n';
  }
  return rules.skipped.empty() ? kAllAnswered : kSomeDatesFailed;
}

}  // namespace

int RunHolidays(CommandArgs args, std::ostream& out, std::ostream& err) {
  HolidaysRequest request;
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, kCommandName, ParseHolidaysRequest, PrintHelp, request)) {
    return *answered;
  }
  try {
    if (request.importFile) return ImportIcs(*request.importFile, out, err);
    OutputBuffer buffer(out);
    if (request.exportIcs) {
      buffer.Append(
          HolidaysAsIcs(request.calendar.HolidaysIn(request.from, request.to), std::time(nullptr)));
    } else {
      WriteList(request, buffer);
    }
    buffer.Flush();
  } catch (const OutputError& e) {
    err << "orvanta holidays: " << e.what() << '\n';
    return kSomeDatesFailed;
  }
  return kAllAnswered;
}

}  // namespace orvanta::cli
