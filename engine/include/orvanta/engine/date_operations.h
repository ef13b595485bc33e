// The date operations the calendar relies on, on top of Date.
#pragma once

#include <string>
#include <string_view>

#include "date.h"

namespace orvanta {

int Year(Date d);
int Month(Date d);  // 1..12
int Day(Date d);    // 1..31

// Weekday of d counted from firstDay: 1..7, where 1 is firstDay
// (1 = Sunday .. 7 = Saturday).
// Example: Weekday(2000-01-01, 1) == 7 (a Saturday); Weekday(2000-01-01, 2) == 6.
constexpr int Weekday(Date d, int firstDay) {
  // Day 0 (1899-12-30) is a Saturday, the Sunday-based weekday 7.
  int index = (d.Serial() + 7 - firstDay) % 7;  // [-6, 6]
  if (index < 0) index += 7;
  return index + 1;
}

enum class DateInterval { Day, Month };

// Adds n days, or n months keeping the day number clamped to the end of the
// target month (2000-01-31 plus one month is 2000-02-29). The time of day is
// kept. Throws DateRangeError when the result is not a valid date.
Date DateAdd(DateInterval interval, int n, Date d);

// Calendar days from a to b, times of day ignored; negative when b is earlier.
constexpr int DateDiff(Date a, Date b) {
  return b - a;
}

// Texts of the form month "-" day "-" year, decimal numbers without leading
// zeros or blanks ("2-29-2000"). IsDate is true exactly when the text names a
// valid date; DateFromText throws DateRangeError for any other text.
bool IsDate(std::string_view text);
Date DateFromText(std::string_view text);

// Patterns: "dddd" gives the full weekday name; "Short Date" the short date
// form. Both follow LC_TIME of the process's locale; in the C locale they are
// English names and M/D/YYYY. Any other pattern throws std::invalid_argument.
std::string FormatDate(Date d, std::string_view pattern);

}  // namespace orvanta
