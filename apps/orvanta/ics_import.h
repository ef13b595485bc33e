// HolidayRules text from an iCalendar (RFC 5545) file's all-day events.
//
// An event becomes one entry a day it lasts: a yearly RRULE with BYMONTH and
// BYMONTHDAY gives "M/D", with BYMONTH and an ordinal BYDAY ("4TH", "-1MO")
// "M/nWWW"; DTSTART gives the first year and UNTIL or COUNT the last
// ("@YEARS"); an event without RRULE is an entry of its one year
// ("M/D@YYYY"); SUMMARY is the name ("=NAME").
// Example: DTSTART;VALUE=DATE:20001123, RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH
// and SUMMARY:Thanksgiving Day give "11/4Thu @2000- =Thanksgiving Day".
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::cli {

// An event the rules cannot express, and why.
struct SkippedEvent {
  int line = 0;  // of its BEGIN:VEVENT, from 1
  std::string summary;
  std::string reason;
};

struct IcsHolidayRules {
  // In the file's order, each a valid HolidayRules entry.
  std::vector<std::string> entries;
  std::vector<SkippedEvent> skipped;
};

// Raised when the text holds no iCalendar object.
class IcsReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

IcsHolidayRules HolidayRulesFromIcs(std::string_view icsText);

}  // namespace orvanta::cli
