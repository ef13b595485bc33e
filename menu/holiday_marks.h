// What the holiday items of the context menu show for a date: whether the
// date is a weekend day, a standard holiday or a holiday of its own year,
// and the captions built from those marks. Pure functions of the Holidays
// parts and the date.
#pragma once

#include <string>
#include <string_view>

#include "engine/date.h"
#include "engine/holiday_text.h"

namespace orvanta::menu {

// The date's entry as the holiday lists write it, without the closing ","
// (4 July gives "7/4").
std::string DateEntry(Date d);

// The entries of a year as the menu reads them: the text after the year's
// label up to the next year label. A ":" from the sixth character on ends
// the text four characters before it, which cuts a well-formed text right
// after the ";" that opens the next segment. Empty when the label is
// missing.
// Example: YearEntries(";2000:1/1,;2001:7/4,", 2000) == "1/1,;".
std::string YearEntries(std::string_view yearHolidays, int year);

// The three marks the menu shows for a date.
bool IsWeekendMarked(const HolidayParts& parts, Date d);
bool IsStandardMarked(const HolidayParts& parts, Date d);
bool IsYearMarked(const HolidayParts& parts, Date d);

// The captions of the three holiday items and of their submenu, for the
// marks as set. The weekday and the short date follow the process's locale.
// Examples: "Monday is not a Weekend Day", "12/25 is a Standard Holiday",
// "12/25 is not a 2000 Holiday", "Holiday: Monday 12/25/2000".
std::string WeekendCaption(Date d, bool marked);
std::string StandardCaption(Date d, bool marked);
std::string YearCaption(Date d, bool marked);
std::string HolidaySubmenuCaption(Date d, bool anyMarked);

}  // namespace orvanta::menu
