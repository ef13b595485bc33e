// Small calendar operations shared by the statistics and the view.
#pragma once

#include "calendar_settings.h"
#include "date.h"

namespace orvanta {

// The first day of the Regular or Fiscal year containing d. Each setting
// outside its range counts as 1. Throws DateRangeError when the result is
// not a valid date.
// Examples: Regular, July: GetBeginYear(2000-03-15) == 1999-07-01.
//   Fiscal, Sunday, January, Four_Days: GetBeginYear(2004-01-02) == 2002-12-29.
Date GetBeginYear(Date d, int calendarType, int firstDayOfWeek, int firstMonthOfYear,
                  int firstWeekInYear);
Date GetBeginYear(Date d, const CalendarSettings& settings);

// The number of the seven-day block, counted from start, that contains d:
// 1 for start .. start + 6, 2 for the next seven days, and so on.
// Example: WeekdayOrdinal(2000-11-01, 2000-11-14) == 2.
int WeekdayOrdinal(Date start, Date d);

// The ordinal-th day with the Sunday-based weekday (1..7) in the month of
// anyDayOfMonth, or the last such day when the month has fewer; an ordinal
// outside 1..6 is replaced by 6 (and the caller's variable receives it),
// which gives the last such day. Throws DateRangeError when the month is not
// a valid one.
// Example: NthWeekdayInMonth(5, 6, 2001-01-01) == 2001-01-26 (the last Friday).
Date NthWeekdayInMonth(int& ordinal, int weekday, Date anyDayOfMonth);

// The date day-month-year, with the day lowered until the date exists; day
// receives the day used. Throws DateRangeError for a month outside 1..12, a
// day below 1 or a year outside 100..9999.
// Example: MakeValidDate(31, 4, 2000) == 2000-04-30, day becomes 30.
Date MakeValidDate(int& day, int month, int year);

}  // namespace orvanta
