// WorkDayCounter: tells work days from weekend days and holidays, counts the
// work days over any span of valid dates, and finds the n-th work day,
// without walking the days.
//
// A work day is a day that is neither a weekend day nor a holiday. Weekend
// days and standard holidays repeat with the 400-year Gregorian cycle, so
// their effect is tabled once per kind of year (weekday of 1 January, leap
// or not) and once over the cycle. A year with days of its own (per-year
// holidays, holidays by rule, make-up work days) keeps its own work days and
// the difference it makes, in a running total over the years.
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

  // The days of one year that differ from the weekend days and standard
  // holidays: holidays, and work days that win over every holiday.
  struct YearDays {
    int year;  // 100..9999, each year at most once
    MonthDays holidays;
    MonthDays workDays{};
  };

  // weekendMask: bit w for the Sunday-based weekday w (1 = Sunday .. 7 =
  // Saturday); standard: the holidays of every year; years: the days of
  // single years, in any order.
  WorkDayCounter(std::uint8_t weekendMask, const MonthDays& standard, std::vector<YearDays> years);

  // The work days of a year (any) that has days of its own; nullptr for a
  // year whose work days are its weekend days and standard holidays alone.
  const MonthDays* OwnWorkDays(int year) const {
    if (years_.empty() || year < kFirstYear || year >= kEndYear) return nullptr;
    const std::int32_t slot = years_[year - kFirstYear].own;
    return slot < 0 ? nullptr : &ownYears_[slot].days;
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

  // The work days of a year, by month.
  struct YearWorkDays {
    MonthDays days{};
    std::array<std::int16_t, 13> before{};  // work days before month m (index m - 1)
  };
  struct YearKind {
    YearWorkDays workDays;  // neither weekend nor standard holiday
    MonthDays monthDays{};  // bits 1..length of each month
  };

  void BuildYearKinds(std::uint8_t weekendMask, const MonthDays& standard);
  void BuildCycle();
  void BuildOwnYears(const std::vector<YearDays>& years);

  const YearKind& KindOf(int year) const;
  // Work days from 1 January of year 0 to 1 January of the year, counting
  // weekend days and standard holidays only.
  std::int64_t CycleWorkDaysBefore(int year) const;
  // Work days before 1 January of a year 100..10000, from year 0.
  std::int64_t WorkDaysBeforeYear(int year) const;
  // The year's own work days when it has days of its own, else its kind's.
  const YearWorkDays& WorkDaysOf(int year) const {
    if (!years_.empty() && year >= kFirstYear && year < kEndYear) {
      const std::int32_t slot = years_[year - kFirstYear].own;
      if (slot >= 0) return ownYears_[slot];
    }
    return KindOf(year).workDays;
  }
  // Work days of the year before day `day` of month `month`.
  std::int64_t WorkDaysInYearBefore(int year, int month, int day) const;

  std::array<YearKind, kYearKinds> kinds_{};
  std::array<std::int32_t, kCycleYears + 1> cycleBefore_{};
  struct YearIndex {
    std::int32_t own = -1;         // in ownYears_, or -1
    std::int32_t addedBefore = 0;  // work days the years 100..year - 1 add (negative: take)
  };
  // The years whose work days differ from their kind's.
  std::vector<YearWorkDays> ownYears_;
  // Years 100..10000; empty when no year has days of its own.
  std::vector<YearIndex> years_;
  std::int64_t origin_ = 0;  // work days from year 0 to 0100-01-01
  std::int64_t total_ = 0;
};

}  // namespace orvanta
