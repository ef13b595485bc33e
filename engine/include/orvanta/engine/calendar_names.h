// The names of the weekdays and the months, spelled once for every list,
// menu, heading, enumeration and option that shows or reads them. Not one
// of the package's public headers: the engine itself names no day.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orvanta {

// Indexed 0..6 from Sunday: the Sunday-based weekday (1..7) less one.
inline constexpr std::array<std::string_view, 7> kWeekdayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Indexed 0..11 from January: the month (1..12) less one.
inline constexpr std::array<std::string_view, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Letters of a name's short form.
inline constexpr std::size_t kShortNameLetters = 3;

// The short form of a weekday or month name: "Wed", "Sep".
constexpr std::string_view ShortName(std::string_view name) {
  return name.substr(0, kShortNameLetters);
}

}  // namespace orvanta
