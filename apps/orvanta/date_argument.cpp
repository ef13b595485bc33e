#include "date_argument.h"

#include <optional>
#include <string>

#include "argument_scanner.h"
#include "command.h"

namespace orvanta::cli {

Date ReadDateArgument(std::string_view text, std::string_view option) {
  if (const std::optional<Date> date = ParseIsoDate(text)) return *date;
  std::string message = QuoteArgument(text) + " is not " + std::string(kDateForm);
  throw UsageError(option.empty() ? message : std::string(option) + ": " + message);
}

}  // namespace orvanta::cli
