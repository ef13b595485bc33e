// The calendar engine for host applications: dates, calendar settings, the
// statistics of a date under the Regular or Fiscal calendar, and holidays
// with work days. Pure standard C++20: value types and functions that keep
// no state.
//
// Example:
//   orvanta::CalendarSettings settings;  // Fiscal, 4-4-5, weeks from Sunday
//   const auto date = *orvanta::ParseIsoDate("2024-05-17");
//   const auto figures = orvanta::ComputeStatistics(date, settings).statistics;
//   // figures.MonthNumber == 5, figures.WeekNumber == 20,
//   // orvanta::ToIsoString(figures.BeginMonth) == "2024-04-28"
#pragma once

// Installed next to this file as orvanta/engine/*.h; in the source tree the
// same names resolve from the repository root.
#include "engine/calendar_functions.h"
#include "engine/calendar_settings.h"
#include "engine/clock.h"
#include "engine/date.h"
#include "engine/date_operations.h"
#include "engine/date_statistics.h"
#include "engine/holiday_calendar.h"
#include "engine/holiday_text.h"
#include "engine/statistics.h"
