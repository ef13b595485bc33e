#include "show_command.h"

#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "argument_scanner.h"
#include "assembly/placed_control.h"
#include "calendar_options.h"
#include "command_preamble.h"
#include "control/mirt_ctl.h"
#include "date_argument.h"
#include "holiday_options.h"
#include "orvanta/engine/selection_span.h"
#include "tool_languages.h"
#include "toolkit/headless/headless_backend.h"
#include "utf8.h"
#include "view/calendar_view.h"
#include "view/layout_rules.h"
#include "view/month_grid.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kCommandName = "show";

struct ShowRequest {
  CalendarSettings settings;
  HolidayTexts holidays;
  bool hiliteHolidays = false;
  bool noColor = false;
  bool weekNumbers = false;
  bool markToday = false;
  std::string locale;
  std::optional<Date> date;
  // --select: the week, month or quarter of the date is selected.
  std::optional<SelectionMode> period;
  // --from and --to: a range of dates, drawn on the page of --to.
  std::optional<DateRange> range;
};

void CheckSelection(const ShowRequest& request) {
  if (request.range && request.date) {
    throw UsageError("DATE cannot be given together with --from and --to");
  }
  if (request.range && request.period) {
    throw UsageError("--select cannot be given together with --from and --to");
  }
}

ShowRequest ParseShowRequest(CommandArgs args) {
  ShowRequest request;
  std::optional<Date> from;
  std::optional<Date> to;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) {
      if (request.date) throw UsageError("only one DATE can be shown");
      request.date = ReadDateArgument(arguments.Operand(), {});
      continue;
    }
    if (ReadCalendarOption(arguments, request.settings)) continue;
    const std::string_view name = arguments.OptionName();
    if (ReadHolidayOption(arguments, request.holidays)) {
      continue;
    } else if (name == "--hilite-holidays") {
      arguments.RejectValue();
      request.hiliteHolidays = true;
    } else if (name == "--no-color") {
      arguments.RejectValue();
      request.noColor = true;
    } else if (name == "--week-numbers") {
      arguments.RejectValue();
      request.weekNumbers = true;
    } else if (name == "--mark-today") {
      arguments.RejectValue();
      request.markToday = true;
    } else if (name == "--locale") {
      request.locale = std::string(arguments.TakeValue());
    } else if (name == "--select") {
      request.period = ReadSelectOption(arguments);
    } else if (name == "--from") {
      from = ReadDateArgument(arguments.TakeValue(), name);
    } else if (name == "--to") {
      to = ReadDateArgument(arguments.TakeValue(), name);
    } else {
      arguments.RejectOption();
    }
  }
  request.range = RangeOfOptions(from, to);
  CheckSelection(request);
  if (request.period) CheckPeriodOfCalendar(*request.period, request.settings);
  // Checked here, so that a malformed entry is a bad argument.
  CheckHolidayTexts(request.holidays);
  return request;
}

void PrintHelp(std::ostream& out) {
  out << "Usage: orvanta show [OPTIONS] [--holidays TEXT] [--holiday-rules TEXT]\n"
         "                    [--work-days LIST] [--hilite-holidays] [DATE]\n"
         "       orvanta show [OPTIONS] --select week|month|quarter [DATE]\n"
         "       orvanta show [OPTIONS] --from DATE --to DATE\n"
         "\n"
         "Draws the calendar control's face for DATE (default today): the month list\n"
         "entry and the year, the weekday heading and the six-week grid in the\n"
         "control's colours, italics for highlighted holidays, the selected day in\n"
         "brackets. Plain text when standard output is not a terminal, with\n"
         "--no-color, or when NO_COLOR is set.\n"
         "\n"
         "With --select or --from and --to, the selected days are marked with \"=\"\n"
         "before the day (after it when today's asterisk stands before), and in\n"
         "reverse video in colour; a range is drawn on the page of --to, its far end.\n"
         "\n"
         "Calendar options:\n"
      << kCalendarOptionsHelp
      << "\n"
         "Other options:\n"
         "  --holidays TEXT                      the Holidays text (default \"17|\")\n"
         "  --holiday-rules TEXT                 holidays by rule (see orvanta holidays\n"
         "                                       --help)\n"
         "  --work-days LIST                     make-up work days: ISO dates, each with\n"
         "                                       an optional =NAME\n"
         "  --hilite-holidays                    weekend days and holidays in italics\n"
         "  --no-color                           plain text\n"
         "  --week-numbers                       the week numbers left of the grid\n"
         "  --mark-today                         an asterisk before today's (DATE's, or\n"
         "                                       --to's) day\n"
         "  --select week|month|quarter          select the period that holds DATE\n"
         "  --from DATE, --to DATE               select the days from one to the other\n"
         "  --locale NAME                        names and digits of a locale (de_DE,\n"
         "                                       ja_JP, ar_EG: mirrored); C is English\n"
         "  --help                               this text\n";
}

// Terminal columns of one code point: East Asian wide characters take two.
int Columns(char32_t code) {
  const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                    (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                    (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                    (code >= 0xFFE0 && code <= 0xFFE6);
  return wide ? 2 : 1;
}

// The leading characters of UTF-8 text that fill at most `columns`
// terminal columns, and how many they fill.
std::pair<std::string, int> LeadingColumns(std::string_view text, int columns) {
  std::size_t end = 0;
  int used = 0;
  while (end < text.size()) {
    const auto [code, length] = FirstCharacter(text.substr(end));
    if (used + Columns(code) > columns) break;
    used += Columns(code);
    end += length;
  }
  return {std::string(text.substr(0, end)), used};
}

std::string Rgb(toolkit::Colour colour) {
  return std::to_string(colour & 0xFF) + ";" + std::to_string(colour >> 8 & 0xFF) + ";" +
         std::to_string(colour >> 16 & 0xFF);
}

// One cell, four characters wide: the text right-aligned in two places,
// in brackets when selected; plain text marks italics with slashes. An
// asterisk takes the place of the first mark on a framed cell (today). A
// day in the selection band has "=" as its first mark, or as its last when
// the first is taken and the last free; in colour it is drawn reversed.
std::string Cell(const toolkit::GridCell& cell, bool selected, bool color) {
  auto [shown, columns] = LeadingColumns(cell.text, 2);
  std::string text = std::string(static_cast<std::size_t>(2 - columns), ' ') + shown;
  const char* marks = selected ? "[]" : (cell.italic && !color ? "//" : "  ");
  char first = marks[0];
  char last = marks[1];
  if (cell.inSelection && !selected) first = '=';
  if (cell.framed) {
    if (first == '=' && last == ' ') last = '=';
    first = '*';
  }
  text = first + text + last;
  if (!color) return text;
  return "\x1b[38;2;" + Rgb(cell.foreColor) + ";48;2;" + Rgb(cell.backColor) + "m" +
         (cell.italic ? "\x1b[3m" : "") + (cell.inSelection ? "\x1b[7m" : "") + text + "\x1b[0m";
}

// With week numbers, each line starts with the week column's cell: the
// blank corner beside the heading, then the week of each row. Right to
// left, the columns and the week column are drawn mirrored.
void DrawFace(const control::MirtCtl& control, const view::CalendarView& view, bool weekNumbers,
              std::ostream& out, bool color) {
  out << view.CboMonths().Text() << ' ' << view.CboYears().Text() << '\n';
  const toolkit::Grid& grid = view.CalGrid();
  const bool mirrored = grid.RightToLeft();
  const toolkit::Grid& weeks = view.WeekGrid();
  const auto line = [&](int weekRow, auto&& cellAt) {
    std::string cells;
    for (int k = 0; k < grid.Cols(); ++k) cells += cellAt(mirrored ? grid.Cols() - 1 - k : k);
    const std::string week = weekNumbers ? Cell(weeks.CellAt(weekRow, 0), false, color) : "";
    out << (mirrored ? cells + week : week + cells) << '\n';
  };
  const toolkit::Grid& heading = view.HeadGrid();
  line(0, [&](int c) {
    toolkit::GridCell cell = heading.CellAt(0, c);
    // A name wider than a cell gives way to the language's narrow form.
    if (LeadingColumns(cell.text, 2).first != cell.text) {
      cell.text = view::HeadingText(c, control.FirstDayOfWeek(), toolkit::NameForm::Narrow,
                                    control.Language());
    }
    cell.italic = false;
    return Cell(cell, false, color);
  });
  for (int r = 0; r < grid.Rows(); ++r) {
    line(r + 1,
         [&](int c) { return Cell(grid.CellAt(r, c), r == grid.Row() && c == grid.Col(), color); });
  }
}

}  // namespace

int RunShow(CommandArgs args, std::ostream& out, std::ostream& err, bool color) {
  ShowRequest request;
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, kCommandName, ParseShowRequest, PrintHelp, request)) {
    return *answered;
  }
  std::setlocale(LC_TIME, "");
  const SystemClock systemClock;
  const std::optional<Date> shown = request.range ? std::optional(request.range->to) : request.date;
  const FixedClock fixedClock(shown.value_or(systemClock.Today()));
  toolkit::headless::HeadlessBackend backend;
  backend.SetScaleSize(assembly::kPlacedSize);
  const toolkit::LanguageSource* languages = ToolLanguages();
  if (!request.locale.empty() && request.locale != "C" &&
      (languages == nullptr || languages->Load(request.locale) == nullptr)) {
    return ReportBadArguments(err, kCommandName,
                              languages == nullptr
                                  ? "this build has no locale data: --locale " + request.locale
                                  : "no locale is named " + request.locale);
  }
  assembly::Placement placement;
  placement.languages = languages;
  placement.ambientLocale = request.locale;
  assembly::PlacedControl placed(backend, backend, fixedClock, placement);
  control::MirtCtl& control = placed.Control();
  const CalendarSettings& s = request.settings;
  try {
    control.SetCalendarType(static_cast<int>(s.calendarType));
    control.SetFirstDayOfWeek(static_cast<int>(s.firstDayOfWeek));
    control.SetFirstMonthOfYear(static_cast<int>(s.firstMonthOfYear));
    control.SetLengthOfFiscalMonth(static_cast<int>(s.lengthOfFiscalMonth));
    control.SetFirstWeekInYear(static_cast<int>(s.firstWeekInYear));
    control.SetSkipToSameDayNumber(s.skipToSameDayNumber);
    control.SetMonthRange(static_cast<std::int16_t>(s.monthRange));
    control.SetHolidays(request.holidays.holidays);
    control.SetHolidayRules(request.holidays.rules);
    control.SetWorkDays(request.holidays.workDays);
    control.SetHiliteHolidays(request.hiliteHolidays);
    control.SetShowWeekNumbers(request.weekNumbers);
    control.SetShowToday(request.markToday);
    if (request.period) control.SetSelectionMode(static_cast<int>(*request.period));
    if (request.range) control.SetSelectionMode(static_cast<int>(SelectionMode::DateRange));
    control.SetDateSelected(fixedClock.Today());
    if (control.DateSelected() != fixedClock.Today()) {
      err << "orvanta show: " << control::kDateOutOfRangeMessage << '\n';
      return kSomeDatesFailed;
    }
    if (request.range) control.SelectRange(request.range->from, request.range->to);
    control.Show();
  } catch (const DateRangeError& e) {
    err << "orvanta show: " << e.what() << '\n';
    return kSomeDatesFailed;
  }
  DrawFace(control, placed.View(), request.weekNumbers, out, color && !request.noColor);
  return kAllAnswered;
}

int RunShowOnTerminal(CommandArgs args, std::ostream& out, std::ostream& err) {
  const char* noColor = std::getenv("NO_COLOR");
  const bool color = isatty(STDOUT_FILENO) == 1 && (noColor == nullptr || *noColor == '\0');
  return RunShow(args, out, err, color);
}

}  // namespace orvanta::cli
