// Values as the automation console reads and prints them.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/geometry.h"
#include "toolkit/variant.h"

namespace orvanta::cli {

// A VALUE of `set` or an ARG of `call`: an ISO date (years 0100..9999), a
// number, true/false, a JSON string ("17|7/4,|"), or else the bare text.
// Throws UsageError for a JSON string that does not parse.
toolkit::Variant ParseConsoleValue(std::string_view text);

// A value as JSON: dates as ISO strings, numbers, true/false, strings,
// arrays of integers as [a, b].
void AppendConsoleJson(std::string& out, const toolkit::Variant& value);

// A size in twips: the shortest text that reads back as the same
// single-precision value (1505.25, 465).
void AppendTwips(std::string& out, toolkit::Twips value);

}  // namespace orvanta::cli
