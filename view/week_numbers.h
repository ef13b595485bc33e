// The week numbers of the day grid's rows. Pure: no widgets, no control
// state.
#pragma once

#include <array>

#include "orvanta/engine/calendar_settings.h"
#include "view/month_grid.h"

namespace orvanta::view {

// The week number of the week that starts on firstDay: its week of the
// Fiscal year that the settings' FirstDayOfWeek, FirstMonthOfYear and
// FirstWeekInYear make, whatever the calendar type (LengthOfFiscalMonth
// plays no part). With Monday, January and Four_Days it is the ISO 8601
// week. 0 when that year would begin before the first valid date.
// Example (Sunday, January, One_Day): WeekNumberOf(2000-01-02) == 2.
int WeekNumberOf(Date firstDay, const CalendarSettings& settings);

// The week number of each row's first day.
std::array<int, kGridRows> RowWeekNumbers(const MonthGrid& grid, const CalendarSettings& settings);

}  // namespace orvanta::view
