// WorkDayCounter: tells work days from weekend days and holidays, counts the
// work days over any span of valid dates, and finds the n-th work day,
// without walking the days.
//
// A work day is a day that is neither a weekend day nor a holiday. Weekend
// days and standard holidays repeat with the 400-year Gregorian cycle, so
// their effect is tabled once per kind of year (weekday of 1 January, leap
// or not) and once over the cycle; per-year holidays add a running total
// over the years that have them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "orvanta/engine/date.h"

namespace orvanta {

class WorkDayCounter {
 public:
  // Bit d of element m - 1: day d of month m. Days a month lacks (2/30,
  // 2/29 in a common year) never match a date.
  using MonthDays = std::array<std::uint32_t, 12>;

  struct YearHolidays {
    int year;  // 100..9999, each year at most once
    MonthDays days;
  };

  // weekendMask: bit w for the Sunday-based weekday w (1 = Sunday .. 7 =
  // Saturday); standard: the holidays of every year; years: the holidays of
  // single years, in any order.
  WorkDayCounter(std::uint8_t weekendMask, const MonthDays& standard,
                 std::vector<YearHolidays> years);

  // Whether a per-year holiday falls on the date (any year) and takes it
  // away from the work days: not when it is a weekend day or a standard
  // holiday anyway.
  bool IsYearHoliday(int year, int month, int day) const {
    const MonthDays* holidays = HolidaysOf(year);
    return holidays != nullptr && ((*holidays)[month - 1] >> day & 1U) != 0;
  }
  // Work days from 0100-01-01 up to the serial day, that day excluded: the
  // work day's own number, from 0, when it is one. serial must lie in
  // 0100-01-01..10000-01-01.
  std::int64_t WorkDaysBefore(int serial) const;
  // Work days from 0100-01-01 to 9999-12-31.
  std::int64_t Total() const { return total_; }
  // The serial day of the work day numbered `index` (as WorkDaysBefore
  // numbers them); nullopt when there are not that many valid work days.
  std::optional<int> WorkDayNumbered(std::int64_t index) const;

 private:
  static constexpr int kFirstYear = 100;
  static constexpr int kEndYear = 10000;  // the first year past the valid dates
  static constexpr int kCycleYears = 400;
  // A kind of year: weekday of 1 January (0 = Sunday .. 6) times 2, plus 1
  // when it is a leap year.
  static constexpr int kYearKinds = 14;

  struct YearKind {
    MonthDays workDays{};                   // neither weekend nor standard holiday
    std::array<std::int32_t, 13> before{};  // work days before month m (index m - 1)
  };

  void BuildYearKinds(std::uint8_t weekendMask, const MonthDays& standard);
  void BuildCycle();
  void BuildYearHolidays(std::vector<YearHolidays> years);

  const YearKind& KindOf(int year) const;
  // Work days from 1 January of year 0 to 1 January of the year, counting
  // weekend days and standard holidays only.
  std::int64_t CycleWorkDaysBefore(int year) const;
  // Work days before 1 January of a year 100..10000, from year 0.
  std::int64_t WorkDaysBeforeYear(int year) const;
  // The per-year holidays of the year that take a work day away, or nullptr.
  const MonthDays* HolidaysOf(int year) const {
    if (years_.empty() || year < kFirstYear || year >= kEndYear) return nullptr;
    const std::int32_t slot = years_[year - kFirstYear].holidays;
    return slot < 0 ? nullptr : &yearHolidays_[slot].days;
  }
  // Work days of the year before day `day` of month `month`.
  std::int64_t WorkDaysInYearBefore(int year, int month, int day) const;

  std::array<YearKind, kYearKinds> kinds_{};
  std::array<std::int32_t, kCycleYears + 1> cycleBefore_{};
  // Per-year holidays, only the days they take away from the work days.
  struct YearIndex {
    std::int32_t holidays = -1;       // in yearHolidays_, or -1
    std::int32_t holidaysBefore = 0;  // of the years 100..year - 1
  };
  std::vector<YearHolidays> yearHolidays_;
  // Years 100..10000; empty when no per-year holiday takes a work day away.
  std::vector<YearIndex> years_;
  std::int64_t origin_ = 0;  // work days from year 0 to 0100-01-01
  std::int64_t total_ = 0;
};

}  // namespace orvanta
