// The Holidays text: weekend digits, "|", standard holidays, "|", per-year
// holidays. Example: "17|7/4,12/25,|;2000:1/3,;2001:7/5,".
//
// Weekend digits name weekdays from 1 = Sunday to 7 = Saturday. A holiday
// entry is month "/" day "," in decimal without leading zeros (the key of a
// date, "7/4," for 4 July). A per-year segment is a year label ("2000:")
// followed by entries, up to the next ";".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "date.h"

namespace orvanta {

// The three stored parts of a Holidays text.
struct HolidayParts {
  std::string weekendDays;
  std::string standardHolidays;
  std::string yearHolidays;

  // Splits at the first and second "|": a text without "|" has three empty
  // parts; further "|" stay part of the per-year holidays.
  // Example: Split("17|7/4,|;2000:1/3,").standardHolidays == "7/4,".
  static HolidayParts Split(std::string_view text);
  // weekendDays "|" standardHolidays "|" yearHolidays, both "|" always present.
  std::string Joined() const;

  bool operator==(const HolidayParts&) const = default;
};

// "M/D," of the date: the text an entry must be to match it.
std::string HolidayKey(int month, int day);
std::string HolidayKey(Date d);
// "Y:", the label of a year's segment.
std::string YearLabel(int year);

// Position of the first whole-entry occurrence of key in entries: at the
// start or right after ","; npos when there is none. "1/4," is not found in
// "11/4," and "2/5," not in "12/5,".
std::size_t FindEntry(std::string_view entries, std::string_view key);

// The entries of one year: the text after the year's label up to and
// including the next ";", or to the end; empty when the label is missing.
// Example: HolidaysForYear(";2000:7/5,;2001:1/2,", 2000) == "7/5,;".
std::string HolidaysForYear(std::string_view yearHolidays, int year);

}  // namespace orvanta
