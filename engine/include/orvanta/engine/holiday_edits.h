// The edits behind the holiday commands: each flips one kind of holiday for
// a date in the three parts of a Holidays text and returns the new state
// (true: the date is now a weekend day or holiday of that kind). They do not
// sort, merge or validate; text they do not touch is carried over as it is.
#pragma once

#include "date.h"
#include "holiday_text.h"

namespace orvanta {

// Removes the first occurrence of the date's Sunday-based weekday digit
// from the weekend days, or appends it.
// Example: weekend "17", Sunday: "7" (false); again: "71" (true).
bool ToggleWeekendDay(HolidayParts& parts, Date d);

// Removes the first whole-entry occurrence of the date's key from the
// standard holidays, or appends the key.
// Example: "11/1," and 1 January: "11/1,1/1," (true).
bool ToggleStandardHoliday(HolidayParts& parts, Date d);

// Removes every whole-entry occurrence of the date's key from its year's
// segment (the label stays), or inserts it right after the label, or
// appends ";", the label and the key.
// Example: "" and 2000-12-25: ";2000:12/25," (true).
bool ToggleYearHoliday(HolidayParts& parts, Date d);

}  // namespace orvanta
