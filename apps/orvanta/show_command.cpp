#include "show_command.h"

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "argument_scanner.h"
#include "assembly/placed_control.h"
#include "calendar_options.h"
#include "command_preamble.h"
#include "control/mirt_ctl.h"
#include "date_argument.h"
#include "toolkit/headless/headless_backend.h"
#include "view/calendar_view.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kCommandName = "show";

struct ShowRequest {
  CalendarSettings settings;
  std::optional<std::string> holidays;
  bool hiliteHolidays = false;
  bool noColor = false;
  bool weekNumbers = false;
  bool markToday = false;
  std::optional<Date> date;
};

ShowRequest ParseShowRequest(CommandArgs args) {
  ShowRequest request;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) {
      if (request.date) throw UsageError("only one DATE can be shown");
      request.date = ReadDateArgument(arguments.Operand(), {});
      continue;
    }
    if (ReadCalendarOption(arguments, request.settings)) continue;
    const std::string_view name = arguments.OptionName();
    if (name == "--holidays") {
      request.holidays = std::string(arguments.TakeValue());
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
    } else {
      arguments.RejectOption();
    }
  }
  return request;
}

void PrintHelp(std::ostream& out) {
  out << "Usage: orvanta show [OPTIONS] [--holidays TEXT] [--hilite-holidays] [DATE]\n"
         "\n"
         "Draws the calendar control's face for DATE (default today): the month list\n"
         "entry and the year, the weekday heading and the six-week grid in the\n"
         "control's colours, italics for highlighted holidays, the selected day in\n"
         "brackets. Plain text when standard output is not a terminal, with\n"
         "--no-color, or when NO_COLOR is set.\n"
         "\n"
         "Calendar options:\n"
      << kCalendarOptionsHelp
      << "\n"
         "Other options:\n"
         "  --holidays TEXT                      the Holidays text (default \"17|\")\n"
         "  --hilite-holidays                    weekend days and holidays in italics\n"
         "  --no-color                           plain text\n"
         "  --week-numbers                       the week numbers left of the grid\n"
         "  --mark-today                         an asterisk before today's (DATE's) day\n"
         "  --help                               this text\n";
}

std::string Rgb(toolkit::Colour colour) {
  return std::to_string(colour & 0xFF) + ";" + std::to_string(colour >> 8 & 0xFF) + ";" +
         std::to_string(colour >> 16 & 0xFF);
}

// One cell, four characters wide: the text right-aligned in two places,
// in brackets when selected; plain text marks italics with slashes. An
// asterisk takes the place of the first mark on a framed cell (today).
std::string Cell(const toolkit::GridCell& cell, bool selected, bool color) {
  std::string text = cell.text.size() >= 2 ? cell.text.substr(0, 2)
                                           : std::string(2 - cell.text.size(), ' ') + cell.text;
  const char* marks = selected ? "[]" : (cell.italic && !color ? "//" : "  ");
  text = (cell.framed ? '*' : marks[0]) + text + marks[1];
  if (!color) return text;
  return "\x1b[38;2;" + Rgb(cell.foreColor) + ";48;2;" + Rgb(cell.backColor) + "m" +
         (cell.italic ? "\x1b[3m" : "") + text + "\x1b[0m";
}

// With week numbers, each line starts with the week column's cell: the
// blank corner beside the heading, then the week of each row.
void DrawFace(const view::CalendarView& view, bool weekNumbers, std::ostream& out, bool color) {
  out << view.CboMonths().Text() << ' ' << view.CboYears().Text() << '\n';
  const toolkit::Grid& weeks = view.WeekGrid();
  const auto weekCell = [&](int row) {
    if (weekNumbers) out << Cell(weeks.CellAt(row, 0), false, color);
  };
  const toolkit::Grid& heading = view.HeadGrid();
  weekCell(0);
  for (int c = 0; c < heading.Cols(); ++c) {
    toolkit::GridCell cell = heading.CellAt(0, c);
    cell.text = cell.text.substr(0, 2);
    cell.italic = false;
    out << Cell(cell, false, color);
  }
  out << '\n';
  const toolkit::Grid& grid = view.CalGrid();
  for (int r = 0; r < grid.Rows(); ++r) {
    weekCell(r + 1);
    for (int c = 0; c < grid.Cols(); ++c) {
      out << Cell(grid.CellAt(r, c), r == grid.Row() && c == grid.Col(), color);
    }
    out << '\n';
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
  const FixedClock fixedClock(request.date.value_or(systemClock.Today()));
  toolkit::headless::HeadlessBackend backend;
  backend.SetScaleSize(assembly::kPlacedSize);
  assembly::PlacedControl placed(backend, backend, fixedClock);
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
    control.SetHolidays(request.holidays.value_or(std::string(HolidayCalendar::kDefaultText)));
    control.SetHiliteHolidays(request.hiliteHolidays);
    control.SetShowWeekNumbers(request.weekNumbers);
    control.SetShowToday(request.markToday);
    control.SetDateSelected(fixedClock.Today());
    if (control.DateSelected() != fixedClock.Today()) {
      err << "orvanta show: " << control::kDateOutOfRangeMessage << '\n';
      return kSomeDatesFailed;
    }
    control.Show();
  } catch (const DateRangeError& e) {
    err << "orvanta show: " << e.what() << '\n';
    return kSomeDatesFailed;
  }
  DrawFace(placed.View(), request.weekNumbers, out, color && !request.noColor);
  return kAllAnswered;
}

int RunShowOnTerminal(CommandArgs args, std::ostream& out, std::ostream& err) {
  const char* noColor = std::getenv("NO_COLOR");
  const bool color = isatty(STDOUT_FILENO) == 1 && (noColor == nullptr || *noColor == '\0');
  return RunShow(args, out, err, color);
}

}  // namespace orvanta::cli
