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

std::optional<DateRange> RangeOfOptions(const std::optional<Date>& from,
                                        const std::optional<Date>& to) {
  if (from && !to) throw UsageError("--from needs --to");
  if (to && !from) throw UsageError("--to needs --from");
  if (!from) return std::nullopt;
  // Whole days: a time of day on --from does not move the range's end.
  if (from->Serial() > to->Serial()) {
    throw UsageError("--from " + ToIsoString(*from) + " is after --to " + ToIsoString(*to));
  }
  return DateRange{*from, *to};
}

}  // namespace orvanta::cli
