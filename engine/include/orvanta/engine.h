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

// The public headers lie below this one, in orvanta/engine/, in the source
// tree as where installed.
#include "orvanta/engine/calendar_functions.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/clock.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/date_statistics.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "orvanta/engine/holiday_rules.h"
#include "orvanta/engine/holiday_text.h"
#include "orvanta/engine/make_up_work_days.h"
#include "orvanta/engine/selection_span.h"
#include "orvanta/engine/statistics.h"
