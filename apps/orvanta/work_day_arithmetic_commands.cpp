#include "work_day_arithmetic_commands.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "argument_scanner.h"
#include "command_preamble.h"
#include "date_argument.h"
#include "orvanta/engine/holiday_calendar.h"
#include "output_buffer.h"
#include "work_day_commands.h"

namespace orvanta::cli {
namespace {

// The calendar of the holiday options and the two operands, as typed.
struct ArithmeticRequest {
  HolidayCalendar calendar;
  std::vector<std::string_view> operands;
};

// "-3" is a count of days, not an option.
bool IsNegativeNumber(std::string_view text) {
  return text.size() >= 2 && text[0] == '-' && text[1] >= '0' && text[1] <= '9';
}

ArithmeticRequest ParseOperands(CommandArgs args, std::string_view operandNames) {
  ArithmeticRequest request;
  HolidayTexts texts;
  ArgumentScanner arguments(args);
  while (arguments.Next()) {
    if (!arguments.IsOption() || IsNegativeNumber(arguments.Operand())) {
      if (request.operands.size() == 2) arguments.RejectOperand();
      request.operands.push_back(arguments.Operand());
    } else if (!ReadHolidayOption(arguments, texts)) {
      arguments.RejectOption();
    }
  }
  if (request.operands.size() < 2) {
    throw UsageError(std::string(operandNames) + " needed (see --help)");
  }
  request.calendar = MakeHolidayCalendar(texts);
  return request;
}

// A count of days that fits the automation's Long, with one optional sign.
std::int32_t ReadDays(std::string_view text) {
  std::string_view digits = text;
  // from_chars reads a '-' but no '+'; the '+' is taken off here, so the
  // digits must follow it at once ("+-5" is no number).
  const bool plus = digits.starts_with('+');
  if (plus) digits.remove_prefix(1);
  std::int64_t days = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), days);
  if (digits.empty() || (plus && digits.front() == '-') || error != std::errc() ||
      end != digits.data() + digits.size() || days < std::numeric_limits<std::int32_t>::min() ||
      days > std::numeric_limits<std::int32_t>::max()) {
    throw UsageError(QuoteArgument(text) +
                     " is not a whole number of days from -2147483648 to 2147483647");
  }
  return static_cast<std::int32_t>(days);
}

void PrintHelp(std::ostream& out, std::string_view usage, std::string_view answer) {
  out << "Usage: orvanta " << usage << "\n"
      << "\n"
      << answer << "Dates are YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS with years 0100..9999.\n"
      << "\n"
      << kHolidayOptionsHelp << "  --help                 this text\n"
      << "\n"
      << "An answer that cannot be given prints \"error: MESSAGE\". Exit status: 0\n"
      << "answered, 1 an error line, 2 bad arguments.\n";
}

// Reads the request, answers it on one line and gives the exit status.
template <typename Answer>
int RunArithmetic(CommandArgs args, std::ostream& out, std::ostream& err, std::string_view name,
                  std::string_view operandNames, const std::function<void(std::ostream&)>& help,
                  Answer answer) {
  ArithmeticRequest request;
  const auto parse = [&](CommandArgs a) { return ParseOperands(a, operandNames); };
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, name, parse, help, request)) {
    return *answered;
  }
  std::string line;
  bool answered = true;
  try {
    line = answer(request.calendar, request.operands[0], request.operands[1]);
  } catch (const UsageError& e) {
    return ReportBadArguments(err, name, e.what());
  } catch (const std::exception& e) {
    line = std::string("error: ") + e.what();
    answered = false;
  }
  try {
    OutputBuffer buffer(out);
    buffer.Append(line + '\n');
    buffer.Flush();
  } catch (const OutputError& e) {
    err << "orvanta " << name << ": " << e.what() << '\n';
    return kSomeDatesFailed;
  }
  return answered ? kAllAnswered : kSomeDatesFailed;
}

}  // namespace

int RunWorkDays(CommandArgs args, std::ostream& out, std::ostream& err) {
  const auto help = [](std::ostream& o) {
    PrintHelp(
        o, "work-days [--holidays TEXT] [--holiday-rules TEXT] [--work-days LIST]\n       FROM TO",
        "Prints the number of work days from FROM to TO, both counted; negative\n"
        "when TO is before FROM; times of day play no part.\n");
  };
  return RunArithmetic(
      args, out, err, "work-days", "FROM and TO", help,
      [](const HolidayCalendar& calendar, std::string_view from, std::string_view to) {
        const Date first = ReadDateArgument(from, {});
        const Date last = ReadDateArgument(to, {});
        return std::to_string(calendar.WorkDaysBetween(first, last));
      });
}

int RunAddWorkDays(CommandArgs args, std::ostream& out, std::ostream& err) {
  const auto help = [](std::ostream& o) {
    PrintHelp(o,
              "add-work-days [--holidays TEXT] [--holiday-rules TEXT]\n       [--work-days LIST] "
              "DATE DAYS",
              "Prints the DAYS-th work day after DATE (before it when DAYS is negative,\n"
              "DATE itself for 0), with DATE's time of day.\n");
  };
  return RunArithmetic(
      args, out, err, "add-work-days", "DATE and DAYS", help,
      [](const HolidayCalendar& calendar, std::string_view date, std::string_view days) {
        const Date start = ReadDateArgument(date, {});
        return ToIsoString(calendar.AddWorkDays(start, ReadDays(days)));
      });
}

}  // namespace orvanta::cli
