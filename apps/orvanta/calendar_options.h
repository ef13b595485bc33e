// The command-line options that set the calendar (CalendarSettings), shared
// by the subcommands that compute with a calendar.
#pragma once

#include <string_view>

#include "argument_scanner.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/selection_span.h"

namespace orvanta::cli {

// When the scanner stands on a calendar option, reads its value into
// settings and returns true; false for any other option. Throws UsageError
// for a bad value.
bool ReadCalendarOption(ArgumentScanner& arguments, CalendarSettings& settings);

// The period that --select names: week, month or quarter. Throws
// UsageError for any other value.
SelectionMode ReadSelectOption(ArgumentScanner& arguments);

// Throws UsageError when the calendar has no such period: a Fiscal year of
// thirteen periods has no quarters.
void CheckPeriodOfCalendar(SelectionMode period, const CalendarSettings& settings);

// The help lines of the calendar options.
extern const std::string_view kCalendarOptionsHelp;

}  // namespace orvanta::cli
