#include "host_command.h"

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "apps/common/form_file.h"
#include "argument_scanner.h"
#include "command_preamble.h"
#include "control/saved_properties.h"
#include "date_argument.h"
#include "host/console.h"
#include "tool_languages.h"

namespace orvanta::cli {
namespace {

constexpr std::string_view kCommandName = "host";

struct HostRequest {
  std::optional<std::string> script;
  std::optional<Date> today;
  std::optional<std::string> load;
};

HostRequest ParseHostRequest(CommandArgs args) {
  HostRequest request;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption()) arguments.RejectOperand();
    const std::string_view name = arguments.OptionName();
    if (name == "--script") {
      request.script = std::string(arguments.TakeValue());
    } else if (name == "--today") {
      request.today = ReadDateArgument(arguments.TakeValue(), name);
    } else if (name == "--load") {
      request.load = std::string(arguments.TakeValue());
    } else {
      arguments.RejectOption();
    }
  }
  return request;
}

void PrintHelp(std::ostream& out) {
  out << "Usage: orvanta host [--script FILE] [--today DATE] [--load FILE]\n"
         "\n"
         "Places one calendar control on a headless form and runs commands, one a\n"
         "line, from FILE or standard input, printing what the control does:\n"
         "changed NAME, event ..., message TEXT, error TEXT, focus CHILD.\n"
         "\n"
         "  --script FILE   read the commands from FILE instead of standard input\n"
         "  --today DATE    the date Today gives (YYYY-MM-DD), for repeatable scripts\n"
         "  --load FILE     start with ReadProperties from a form file\n"
         "\n"
         "Commands: new, load FILE, save FILE, show, resize W H, set NAME VALUE,\n"
         "get NAME, call NAME [ARG...], click ROW COL, key up|down|left|right,\n"
         "key plus|minus [SHIFT], key plus-main|minus-main [SHIFT],\n"
         "key pageup|pagedown|home|end [SHIFT], wheel up|down,\n"
         "spin months|years up|down, choose-month INDEX,\n"
         "choose-year INDEX, type-year TEXT ({enter}, {bs}), grid, layout,\n"
         "trace focus on|off, right-click grid|heading [BUTTON] [choose ITEM],\n"
         "page open, page set CONTROL VALUE, page apply, page close, about.\n"
         "Blank lines and lines starting with # are skipped.\n"
         "\n"
         "Exit status: 0 when every line was understood, 2 for bad arguments, a\n"
         "malformed line or an unreadable --load file.\n";
}

}  // namespace

int RunHost(CommandArgs args, std::ostream& out, std::ostream& err) {
  HostRequest request;
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, kCommandName, ParseHostRequest, PrintHelp, request)) {
    return *answered;
  }
  // Weekday names and short dates follow the user's locale; numbers in the
  // console's own output stay locale-free.
  std::setlocale(LC_TIME, "");

  std::ifstream scriptFile;
  if (request.script) {
    // An ifstream opens a folder and then reads nothing from it.
    std::error_code error;
    if (std::filesystem::is_directory(*request.script, error)) {
      return ReportBadArguments(err, kCommandName,
                                "cannot read " + *request.script + ": it is a directory");
    }
    scriptFile.open(*request.script);
    if (!scriptFile) return ReportBadArguments(err, kCommandName, "cannot read " + *request.script);
  } else if (struct stat input{}; ::fstat(STDIN_FILENO, &input) == 0 && S_ISDIR(input.st_mode)) {
    return ReportBadArguments(err, kCommandName,
                              "cannot read the commands: standard input is a directory");
  }
  std::istream& in = request.script ? static_cast<std::istream&>(scriptFile) : std::cin;

  const std::unique_ptr<Clock> clock =
      request.today ? std::unique_ptr<Clock>(std::make_unique<FixedClock>(*request.today))
                    : std::unique_ptr<Clock>(std::make_unique<SystemClock>());
  host::Console console(*clock, out, ToolLanguages());
  try {
    if (request.load) {
      console.LoadControl(*request.load);
    } else {
      console.NewControl();
    }
  } catch (const std::runtime_error& e) {
    return ReportBadArguments(err, kCommandName, e.what());
  }

  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    try {
      console.Run(line);
    } catch (const UsageError& e) {
      out.flush();
      err << "line " << number << ": " << e.what() << '\n';
      return kBadArguments;
    }
  }
  // A read error ends the commands as the end of the input would; the
  // run must not pass for a complete one.
  if (in.bad()) {
    out.flush();
    return ReportBadArguments(
        err, kCommandName,
        "cannot read the commands from " +
            (request.script ? *request.script : std::string("standard input")));
  }
  return kAllAnswered;
}

}  // namespace orvanta::cli
