// HolidayCalendar: a Holidays text parsed once, answering in constant time
// whether a date is a weekend day or holiday, and finding and counting work
// days.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "date.h"
#include "holiday_text.h"

namespace orvanta {

// Raised when every weekday is a weekend day, so that no work day exists.
class NoWorkDayError : public std::runtime_error {
 public:
  NoWorkDayError();
};

class HolidayCalendar {
 public:
  // The default of a new control: Sunday and Saturday are weekend days.
  static constexpr std::string_view kDefaultText = "17|";

  HolidayCalendar() : HolidayCalendar(kDefaultText) {}
  explicit HolidayCalendar(std::string_view text);

  const std::string& Text() const { return text_; }
  const HolidayParts& Parts() const { return parts_; }

  // True for weekend days and holidays alike.
  // Example: with "17|7/4,|", 2000-07-04 and 2000-07-08 (a Saturday) are.
  bool IsDateAHoliday(Date d) const;
  // The same with the per-year list given as text (as HolidaysForYear
  // returns it) instead of the calendar's own.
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

 private:
  Date StepToWorkDay(Date d, int step) const;
  bool IsWeekendDay(Date d) const;

  // The holidays indexed for the queries, built once per text. Shared and
  // never changed, so that copies of a calendar cost no rebuild.
  struct Index;

  std::string text_;
  HolidayParts parts_;
  std::uint8_t weekendMask_;  // bit w: Sunday-based weekday w (1..7)
  std::shared_ptr<const Index> index_;
};

}  // namespace orvanta
