// HolidayCalendar: a Holidays text, holiday rules and make-up work days
// parsed once, answering in constant time whether a date is a weekend day or
// holiday, and finding and counting work days.
//
// A day is a holiday when it is a weekend day, a holiday of the Holidays
// text or a day a rule gives (its observed day included), unless it is a
// make-up work day.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "date.h"
#include "holiday_rules.h"
#include "holiday_text.h"
#include "make_up_work_days.h"

namespace orvanta {

// Raised when every weekday is a weekend day, so that no work day exists.
class NoWorkDayError : public std::runtime_error {
 public:
  NoWorkDayError();
};

// A day of HolidayCalendar::HolidaysIn.
struct ListedHoliday {
  Date date;
  std::string name;  // as HolidayName gives it
  // A holiday only as the observed day of another day's holiday.
  bool observed = false;

  bool operator==(const ListedHoliday&) const = default;
};

class HolidayCalendar {
 public:
  // The default of a new control: Sunday and Saturday are weekend days.
  static constexpr std::string_view kDefaultText = "17|";

  HolidayCalendar() : HolidayCalendar(kDefaultText) {}
  // The Holidays text alone: the same as with empty rules and work days.
  explicit HolidayCalendar(std::string_view text);
  // rules: a HolidayRules text; workDays: a MakeUpWorkDays text. Throws
  // HolidayEntryError for a malformed entry of either, building nothing.
  // Example: HolidayCalendar("17|", "11/4Thu=Thanksgiving Day", "2026-01-04").
  HolidayCalendar(std::string_view text, std::string_view rules, std::string_view workDays);

  const std::string& Text() const { return text_; }
  const HolidayParts& Parts() const { return parts_; }
  const HolidayRules& Rules() const;
  const MakeUpWorkDays& WorkDays() const;

  // True for weekend days and holidays alike.
  // Example: with "17|7/4,|", 2000-07-04 and 2000-07-08 (a Saturday) are.
  bool IsDateAHoliday(Date d) const;
  // The Holidays text's answer alone (no rules, no make-up work days), with
  // the per-year list given as text (as HolidaysForYear returns it) instead
  // of the calendar's own.
  bool IsHolidayOrWeekend(Date d, std::string_view yearList) const;

  // The first work day on or after (before) d; d itself, time of day
  // included, when it is one. Throws NoWorkDayError when every weekday is a
  // weekend day, DateRangeError when the search leaves the valid dates.
  // Example: with "17|", NextWorkDay(Saturday 2000-01-01) == 2000-01-03.
  Date NextWorkDay(Date d) const;
  Date PreviousWorkDay(Date d) const;

  // The work days from `from` to `to`, both included; when `to` is before
  // `from`, the work days from `to` to `from` negated. Times of day are
  // ignored. Throws DateRangeError when either date is not valid.
  // Example: with "17|", WorkDaysBetween(2000-01-03, 2000-01-09) == 5 and
  // WorkDaysBetween(2000-01-09, 2000-01-03) == -5.
  std::int64_t WorkDaysBetween(Date from, Date to) const;
  // The days-th work day after d (before it when days is negative); d itself
  // for 0, work day or not. The time of day is kept. Throws DateRangeError
  // when d or the result is not a valid date, NoWorkDayError (for days other
  // than 0) when every weekday is a weekend day.
  // Example: with "17|", AddWorkDays(Friday 2000-01-07, 1) == 2000-01-10, and
  // AddWorkDays(d, WorkDaysBetween(d, e) - 1) == e for work days d <= e.
  Date AddWorkDays(Date d, std::int64_t days) const;

  // The names of the rules that make d a holiday, in the order written,
  // joined by "; ", each observed day's with " (observed)"; empty when d is
  // no holiday or its rules have no name.
  // Example: with "17|" and "12/25>next=Christmas Day", 2021-12-27 is
  // "Christmas Day (observed)".
  std::string HolidayName(Date d) const;

  // Every holiday from `from` to `to`, both included, that is not merely a
  // weekend day (a day of the Holidays text's holidays or of a rule), in
  // date order; empty when `to` is before `from`. Walks the days of the
  // span. Throws DateRangeError when either date is not valid.
  std::vector<ListedHoliday> HolidaysIn(Date from, Date to) const;
  // The make-up work days from `from` to `to`, both included, in date order.
  std::vector<MakeUpWorkDay> MakeUpWorkDaysIn(Date from, Date to) const;

 private:
  Date StepToWorkDay(Date d, int step) const;
  bool IsWeekendDay(Date d) const;
  // Every weekday is a weekend day and no day is made a work day.
  bool LacksWorkDays() const;

  // The holidays indexed for the queries, built once per set of texts. Shared and
  // never changed, so that copies of a calendar cost no rebuild.
  struct Index;

  std::string text_;
  HolidayParts parts_;
  std::uint8_t weekendMask_;  // bit w: Sunday-based weekday w (1..7)
  // The weekend days that are holidays whatever else the calendar says:
  // all of them unless make-up work days are listed.
  std::uint8_t settledWeekendMask_ = 0;
  std::shared_ptr<const Index> index_;
};

}  // namespace orvanta
