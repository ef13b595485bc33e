// Date: the control's date value, a serial day number with a time of day.
//
// Day 0 is 1899-12-30 (the automation epoch); the time of day is a fraction
// of a day kept apart from the day, so that day arithmetic never disturbs it
// and dates before the epoch need no sign tricks. Valid dates run from
// 0100-01-01 to 9999-12-31 in the proleptic Gregorian calendar; a Date may
// hold a day outside that range as an intermediate value, and the checked
// operations refuse it with DateRangeError.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta {

// Raised by every checked date operation whose result leaves
// 0100-01-01..9999-12-31.
class DateRangeError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class Date {
 public:
  // Days from 1970-01-01 back to the automation epoch 1899-12-30.
  static constexpr int kEpochOffset = 25569;
  static constexpr int kMinSerial = -657434;  // 0100-01-01
  static constexpr int kMaxSerial = 2958465;  // 9999-12-31

  constexpr Date() = default;
  // Example: Date::FromSerial(36526) is 2000-01-01.
  static constexpr Date FromSerial(int serial, double timeOfDay = 0.0) {
    Date d;
    d.serial_ = serial;
    d.timeOfDay_ = timeOfDay;
    return d;
  }
  static constexpr Date FromSysDays(std::chrono::sys_days day) {
    return FromSerial(day.time_since_epoch().count() + kEpochOffset);
  }
  // Example: Date::FromCivil(2000, 1, 1).Serial() == 36526. No range check.
  static constexpr Date FromCivil(int year, unsigned month, unsigned day) {
    return FromSysDays(std::chrono::sys_days{std::chrono::year{year} / std::chrono::month{month} /
                                             std::chrono::day{day}});
  }
  // The automation (OLE) form: integer part the day, fraction the time of
  // day, also for negative days (-1.25 is 1899-12-29 06:00). Throws
  // DateRangeError for a value that is not finite or not a valid date.
  static Date FromOle(double value);
  double ToOle() const;

  constexpr int Serial() const { return serial_; }
  constexpr double TimeOfDay() const { return timeOfDay_; }
  constexpr std::chrono::sys_days ToSysDays() const {
    return std::chrono::sys_days{std::chrono::days{std::int64_t{serial_} - kEpochOffset}};
  }
  constexpr std::chrono::year_month_day ToCivil() const {
    return std::chrono::year_month_day{ToSysDays()};
  }
  // The same day at midnight.
  constexpr Date Midnight() const { return FromSerial(serial_); }
  constexpr bool InRange() const { return serial_ >= kMinSerial && serial_ <= kMaxSerial; }

  // Unchecked whole-day arithmetic; the time of day is kept.
  constexpr Date operator+(int days) const { return FromSerial(serial_ + days, timeOfDay_); }
  constexpr Date operator-(int days) const { return FromSerial(serial_ - days, timeOfDay_); }
  // Whole days from b to a, times of day ignored.
  constexpr int operator-(Date b) const { return serial_ - b.serial_; }

  constexpr auto operator<=>(const Date&) const = default;
  constexpr bool operator==(const Date&) const = default;

 private:
  std::int32_t serial_ = 0;
  double timeOfDay_ = 0.0;  // [0, 1)
};

// Throws DateRangeError naming `what` when d is not a valid date.
// Example: CheckInRange(Date::FromCivil(10000, 1, 1), "EndOfYear") throws
// "EndOfYear 10000-01-01 is outside the valid dates 0100-01-01..9999-12-31".
void CheckInRange(Date d, std::string_view what);

// ISO 8601 text: "YYYY-MM-DD", with "THH:MM:SS" when the time is not midnight.
// Years outside 0..9999 print with a sign or more digits, so that an
// out-of-range figure can still be named in a message by its true year.
std::string ToIsoString(Date d);
// Parses "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS" with a four-digit year
// 0100..9999; nullopt for anything else, 2000-02-30 included.
std::optional<Date> ParseIsoDate(std::string_view text);

}  // namespace orvanta
