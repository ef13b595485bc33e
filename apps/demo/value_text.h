// Automation values as the demo's panels show them and as its property
// editor reads them back from typed text.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/variant.h"

namespace orvanta::demo {

// Dates as ISO text, Booleans as true/false, numbers in decimal (whole ones
// without a fraction), text as it is, arrays as "[-1, -2]".
// Example: ValueText(Variant(std::vector<std::int16_t>{-1, -2})) == "[-1, -2]".
std::string ValueText(const toolkit::Variant& value);

// Typed text as the value for a property of the interface type `type`: an
// ISO date (or a serial number) for a Date, true/false or a number for a
// Boolean, a number for the numeric and enumerated types, the text as it
// is for a String. Text that is none of these stays text, so that the
// dispatch table refuses it with its own Type mismatch.
toolkit::Variant ParseTypedValue(std::string_view type, std::string_view text);

}  // namespace orvanta::demo
