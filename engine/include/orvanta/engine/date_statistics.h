// DateStatistics: the figures of one date, and the month-range lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "date.h"

namespace orvanta {

// In a namespace of its own, as the widget's value of the same figures is
// orvanta::DateStatistics.
namespace engine {

// 17 dates and 11 integers, in the order of the automation interface. A date
// that a calendar leaves unset is the zero date (1899-12-30).
struct DateStatistics {
  Date StatsDate;
  Date BeginWeek;
  Date EndOfWeek;
  Date NextWeek;
  Date PreviousWeek;
  Date BeginMonth;
  Date EndOfMonth;
  Date NextMonth;
  Date PreviousMonth;
  Date BeginQuarter;
  Date EndOfQuarter;
  Date NextQuarter;
  Date PreviousQuarter;
  Date BeginYear;
  Date EndOfYear;
  Date NextYear;
  Date PreviousYear;
  std::int16_t DaysInYear = 0;
  std::int16_t DayOfYear = 0;
  std::int16_t WeekNumber = 0;
  std::int16_t WeekOfMonth = 0;
  std::int16_t WeeksInMonth = 0;
  std::int16_t MonthNumber = 0;
  std::int16_t QuarterNumber = 0;
  std::int16_t YearNumber = 0;
  // Encoded weekday ordinals: ordinal x 100 + Sunday-based weekday x 10 +
  // first day of week. Example: Tuesday 2000-11-14, weeks from Monday: 232.
  std::int16_t WeekdayNumberInMonth = 0;
  std::int16_t WeekdayNumberInQuarter = 0;
  std::int16_t WeekdayNumberInYear = 0;

  bool operator==(const DateStatistics&) const = default;
};

}  // namespace engine

// Day offsets from a date to the corresponding day in each of up to 99
// months (or periods) before or after it; element k is k + 1 months away.
class MonthOffsets {
 public:
  static constexpr std::size_t kCapacity = 99;

  MonthOffsets() = default;
  // count zeros (count <= kCapacity).
  explicit MonthOffsets(std::size_t count) : size_(count) {}

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::int16_t operator[](std::size_t k) const { return values_[k]; }
  std::int16_t& operator[](std::size_t k) { return values_[k]; }
  const std::int16_t* begin() const { return values_.data(); }
  const std::int16_t* end() const { return values_.data() + size_; }

  bool operator==(const MonthOffsets& other) const;

 private:
  std::array<std::int16_t, kCapacity> values_{};
  std::size_t size_ = 0;
};

// Everything one computation yields: the record and both lists.
struct StatisticsResult {
  engine::DateStatistics statistics;
  MonthOffsets priorMonths;
  MonthOffsets laterMonths;

  bool operator==(const StatisticsResult&) const = default;
};

}  // namespace orvanta
