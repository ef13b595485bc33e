#include "dispatcher.h"

#include <array>
#include <ostream>

#include "argument_scanner.h"
#include "holidays_command.h"
#include "host_command.h"
#include "show_command.h"
#include "stats_command.h"
#include "typelib_command.h"
#include "work_day_arithmetic_commands.h"
#include "work_day_commands.h"

namespace orvanta::cli {

namespace {

// A new subcommand is one file with its entry point and one row here.
constexpr std::array kCommands = {
    Command{"stats", "print the statistics of dates as JSON lines or CSV", RunStats},
    Command{"show", "draw the calendar control's face in the terminal", RunShowOnTerminal},
    Command{"host", "drive a calendar control from a script (the automation console)", RunHost},
    Command{"is-holiday", "tell whether dates are weekend days or holidays", RunIsHoliday},
    Command{"next-work-day", "find the first work day on or after dates", RunNextWorkDay},
    Command{"previous-work-day", "find the last work day on or before dates", RunPreviousWorkDay},
    Command{"work-days", "count the work days from one date to another", RunWorkDays},
    Command{"add-work-days", "step a date forward or back by work days", RunAddWorkDays},
    Command{"holidays", "list holidays and make-up work days; read and write iCalendar",
            RunHolidays},
    Command{"typelib", "print the control's automation interface as JSON", RunTypelib},
};

void PrintOverview(std::ostream& out) {
  out << "Usage: orvanta COMMAND [ARGUMENTS...]\n"
         "\n"
         "Commands:\n";
  for (const Command& command : kCommands) {
    out << "  " << command.name;
    for (std::size_t i = command.name.size(); i < 20; ++i) out << ' ';
    out << command.summary << '\n';
  }
  out << "\n"
         "Run \"orvanta COMMAND --help\" for the options of a command.\n";
}

}  // namespace

std::span<const Command> Commands() {
  return kCommands;
}

int ReportBadArguments(std::ostream& err, std::string_view command, std::string_view message) {
  err << "orvanta";
  if (!command.empty()) err << ' ' << command;
  err << ": " << message << '\n';
  return kBadArguments;
}

int RunOrvanta(CommandArgs args, std::ostream& out, std::ostream& err) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    PrintOverview(out);
    return kAllAnswered;
  }
  for (const Command& command : kCommands) {
    if (command.name == args[0]) return command.run(args.subspan(1), out, err);
  }
  const char* what = args[0].starts_with('-') ? "unknown option " : "unknown command ";
  return ReportBadArguments(err, {}, what + QuoteArgument(args[0]) + " (see \"orvanta --help\")");
}

}  // namespace orvanta::cli
