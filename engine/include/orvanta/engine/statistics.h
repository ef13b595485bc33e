// The statistics of a date under the Regular or Fiscal calendar.
#pragma once

#include "calendar_settings.h"
#include "date.h"
#include "date_statistics.h"

namespace orvanta {

// The record and both month-range lists of d under settings (read through
// CalendarSettings::Validated). Pure: it raises no event and keeps nothing.
//
// Throws DateRangeError exactly when a figure of the record, or an element of
// a Fiscal month-range list, lies outside 0100-01-01..9999-12-31. A Regular
// list instead ends at its first element that would leave the range; the
// rest of that list stays 0.
//
// Example (Regular, January, skip to same day number, month range 3):
//   ComputeStatistics(2000-01-31, s).laterMonths == {29, 60, 90}
StatisticsResult ComputeStatistics(Date d, const CalendarSettings& settings);

}  // namespace orvanta
