// Dates on the command line: ISO YYYY-MM-DD, optionally THH:MM:SS.
#pragma once

#include <string_view>

#include "orvanta/engine/date.h"

namespace orvanta::cli {

// How the help texts and errors name the accepted form.
inline constexpr std::string_view kDateForm =
    "a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999)";

// The date text names. Throws UsageError ("OPTION: "text" is not a date
// ...", without the option for an operand).
Date ReadDateArgument(std::string_view text, std::string_view option);

}  // namespace orvanta::cli
