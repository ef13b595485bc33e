// Holidays as an iCalendar (RFC 5545) object, the form calendar programs
// and HR tools exchange them in.
#pragma once

#include <ctime>
#include <span>
#include <string>

#include "orvanta/engine/holiday_calendar.h"

namespace orvanta::cli {

// The iCalendar text of one VCALENDAR (PRODID, VERSION:2.0) with an
// all-day VEVENT a holiday: DTSTART;VALUE=DATE, DTEND the next day,
// SUMMARY its name ("Holiday" when it has none), a UID made of its date and
// name, so that a calendar program that reads a later export again updates
// the events instead of doubling them, and DTSTAMP `stamp` (UTC).
// Lines end in CR LF, as the format asks.
std::string HolidaysAsIcs(std::span<const ListedHoliday> holidays, std::time_t stamp);

// The SUMMARY of an unnamed holiday.
inline constexpr const char* kUnnamedHolidaySummary = "Holiday";

}  // namespace orvanta::cli
