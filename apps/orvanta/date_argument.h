// Dates on the command line: ISO YYYY-MM-DD, optionally THH:MM:SS.
#pragma once

#include <optional>
#include <string_view>

#include "orvanta/engine/date.h"

namespace orvanta::cli {

// How the help texts and errors name the accepted form.
inline constexpr std::string_view kDateForm =
    "a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999)";

// The date text names. Throws UsageError ("OPTION: "text" is not a date
// ...", without the option for an operand).
Date ReadDateArgument(std::string_view text, std::string_view option);

// Every day from `from` in steps of one day (its time of day kept) up to
// the day of `to`, whatever the two times of day.
struct DateRange {
  Date from;
  Date to;
};

// --from and --to as a range; nullopt when neither was given. Throws
// UsageError when one comes without the other or --to's day is before
// --from's.
std::optional<DateRange> RangeOfOptions(const std::optional<Date>& from,
                                        const std::optional<Date>& to);

}  // namespace orvanta::cli
