// Values as the automation console reads and prints them.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/variant.h"

namespace orvanta::cli::host {

// A VALUE of `set` or an ARG of `call`: an ISO date (years 0100..9999), a
// number, true/false, a JSON string ("17|7/4,|"), or else the bare text.
// Throws UsageError for a JSON string that does not parse.
toolkit::Variant ParseConsoleValue(std::string_view text);

// A value as the JSON that `get` and `call` print: dates as ISO strings,
// numbers (a whole Double below 1e17 in plain digits), true/false, strings,
// arrays of integers as [a, b], null for Empty.
std::string ConsoleJson(const toolkit::Variant& value);

}  // namespace orvanta::cli::host
