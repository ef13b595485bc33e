// What the holiday items of the context menu show for a date: whether the
// date is a weekend day, a standard holiday or a holiday of its own year,
// and the captions built from those marks. Pure functions of the Holidays
// parts and the date.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/engine/date.h"
#include "orvanta/engine/holiday_text.h"
#include "toolkit/language.h"

namespace orvanta::menu {

// The date's entry as the holiday lists write it, without the closing ","
// (4 July gives "7/4").
std::string DateEntry(Date d);

// The three marks the menu shows for a date. The year mark reads the
// year's segment as the holiday look-up does (up to the first ";"), so that
// the menu never contradicts IsDateAHoliday.
bool IsWeekendMarked(const HolidayParts& parts, Date d);
bool IsStandardMarked(const HolidayParts& parts, Date d);
bool IsYearMarked(const HolidayParts& parts, Date d);

// The captions of the three holiday items and of their submenu, for the
// marks as set, in language; the weekday is the language's, the short date
// follows the process's locale.
// Examples: "Monday is not a Weekend Day", "12/25 is a Standard Holiday",
// "12/25 is not a 2000 Holiday", "Holiday: Monday 12/25/2000".
std::string WeekendCaption(Date d, bool marked,
                           const toolkit::Language& language = toolkit::OwnEnglish());
std::string StandardCaption(Date d, bool marked,
                            const toolkit::Language& language = toolkit::OwnEnglish());
std::string YearCaption(Date d, bool marked,
                        const toolkit::Language& language = toolkit::OwnEnglish());
std::string HolidaySubmenuCaption(Date d, bool anyMarked,
                                  const toolkit::Language& language = toolkit::OwnEnglish());

}  // namespace orvanta::menu
