// Civil-calendar arithmetic on serial days, for the engine's inner loops.
// Internal to the engine.
#pragma once

#include <chrono>

#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta::civil {

struct YearMonth {
  int year;
  int month;  // 1..12

  // The month `months` later (earlier when negative).
  constexpr YearMonth Shifted(int months) const {
    const int index = year * 12 + (month - 1) + months;
    const int shiftedYear = index >= 0 ? index / 12 : -((-index + 11) / 12);
    return {shiftedYear, index - shiftedYear * 12 + 1};
  }
};

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

inline constexpr int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int DaysInMonth(YearMonth ym) {
  return ym.month == 2 && IsLeapYear(ym.year) ? 29 : kDaysInMonth[ym.month - 1];
}

// Serial day of the first of the month.
constexpr int FirstOfMonth(YearMonth ym) {
  using namespace std::chrono;
  return Date::FromSysDays(sys_days{year{ym.year} / month{static_cast<unsigned>(ym.month)} / 1})
      .Serial();
}

// Whether every day of the month is a valid date.
constexpr bool IsValidMonth(YearMonth ym) {
  return ym.year >= 100 && ym.year <= 9999;
}

struct CivilDay {
  int year;
  int month;
  int day;
};

inline CivilDay ToCivilDay(Date d) {
  const std::chrono::year_month_day ymd = d.ToCivil();
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// Integer division rounding towards minus infinity.
constexpr int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Serial of the ordinal-th day with the Sunday-based weekday (1..7) in the
// month that starts on serial `first` (whose weekday is firstWeekday) and
// has `length` days, or of the last such day when the month has fewer.
// ordinal must be 1..6.
constexpr int NthWeekdayOfMonth(int ordinal, int weekday, int first, int firstWeekday, int length) {
  const int diff = weekday - firstWeekday;  // [-6, 6]
  int candidate = first + diff + 7 * ordinal - (diff < 0 ? 0 : 7);
  while (candidate >= first + length) candidate -= 7;
  return candidate;
}

constexpr int NthWeekdayOfMonth(int ordinal, int weekday, int first, int length) {
  return NthWeekdayOfMonth(ordinal, weekday, first, Weekday(Date::FromSerial(first), 1), length);
}

// A month with its first day, that day's Sunday-based weekday and the
// month's length, stepping one month at a time without a civil conversion.
class MonthCursor {
 public:
  explicit constexpr MonthCursor(YearMonth ym)
      : month_(ym),
        first_(FirstOfMonth(ym)),
        firstWeekday_(Weekday(Date::FromSerial(first_), 1)),
        length_(DaysInMonth(ym)) {}

  constexpr YearMonth Month() const { return month_; }
  constexpr int First() const { return first_; }
  constexpr int FirstWeekday() const { return firstWeekday_; }
  constexpr int Length() const { return length_; }

  constexpr void Next() {
    first_ += length_;
    firstWeekday_ += length_ - 28;  // months have 28..31 days
    if (firstWeekday_ > 7) firstWeekday_ -= 7;
    month_ = month_.month == 12 ? YearMonth{month_.year + 1, 1}
                                : YearMonth{month_.year, month_.month + 1};
    length_ = DaysInMonth(month_);
  }
  constexpr void Previous() {
    month_ = month_.month == 1 ? YearMonth{month_.year - 1, 12}
                               : YearMonth{month_.year, month_.month - 1};
    length_ = DaysInMonth(month_);
    first_ -= length_;
    firstWeekday_ -= length_ - 28;
    if (firstWeekday_ < 1) firstWeekday_ += 7;
  }

 private:
  YearMonth month_;
  int first_;
  int firstWeekday_;  // [1, 7], 1 = Sunday
  int length_;
};

}  // namespace orvanta::civil
