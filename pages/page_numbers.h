// How the Options page reads the numbers typed into its text boxes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orvanta::pages {

// The number that text begins with: blanks (and tabs and line breaks) are
// skipped wherever they stand, reading stops at the first character that
// cannot continue the number, and a text without a leading number gives 0.
// A sign, a decimal point and an exponent (E or D) are taken. A number
// beyond the range of a double gives an infinity of its sign.
// Example: LeadingNumber(" 6 years") == 6; LeadingNumber("1 2.5e1x") == 125;
// LeadingNumber("abc") == 0.
double LeadingNumber(std::string_view text);

// x rounded to the nearest whole number, halves to the even one, when that
// fits a 16-bit Integer; nullopt otherwise.
// Example: ToInteger(12.5) == 12; ToInteger(13.5) == 14; ToInteger(32767.5)
// is nullopt.
std::optional<std::int16_t> ToInteger(double x);

}  // namespace orvanta::pages
