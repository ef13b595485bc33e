// The calendar options of a control, as plain values.
#pragma once

#include <cstdint>

namespace orvanta {

// The enumerations carry the values of the automation interface.
enum class CalendarType : std::int16_t { Fiscal = 1, Regular = 2 };
enum class FirstDayOfWeek : std::int16_t {
  Sunday = 1,
  Monday,
  Tuesday,
  Wednesday,
  Thursday,
  Friday,
  Saturday
};
enum class FirstMonthOfYear : std::int16_t {
  January = 1,
  February,
  March,
  April,
  May,
  June,
  July,
  August,
  September,
  October,
  November,
  December
};
// Weeks per month of a Fiscal quarter (4-4-5, 4-5-4, 5-4-4), or thirteen
// periods of four weeks.
enum class LengthOfFiscalMonth : std::int16_t {
  Four_Four_Five = 1,
  Thirteen_x_Four = 2,
  Four_Five_Four = 3,
  Five_Four_Four = 4
};
enum class FirstWeekInYear : std::int16_t {
  One_Day = 1,
  Two_Days,
  Three_Days,
  Four_Days,
  Five_Days,
  Six_Days,
  Seven_Days
};

// value when it lies in lowest..highest, else 1: a setting that is out of
// its range counts as the first member of its enumeration.
constexpr int ValidSetting(int value, int lowest, int highest) {
  return value >= lowest && value <= highest ? value : 1;
}

// Everything the statistics depend on besides the date. The defaults are
// those of a newly placed control.
struct CalendarSettings {
  static constexpr int kMaxMonthRange = 99;

  CalendarType calendarType = CalendarType::Fiscal;
  FirstDayOfWeek firstDayOfWeek = FirstDayOfWeek::Sunday;
  FirstMonthOfYear firstMonthOfYear = FirstMonthOfYear::January;
  LengthOfFiscalMonth lengthOfFiscalMonth = LengthOfFiscalMonth::Four_Four_Five;
  FirstWeekInYear firstWeekInYear = FirstWeekInYear::One_Day;
  bool skipToSameDayNumber = false;
  int monthRange = 12;  // 1..99

  // The settings with every out-of-range value replaced as the engine reads
  // it: enumerations by 1, monthRange clamped to 1..99 (0 reads as 12).
  CalendarSettings Validated() const;

  bool operator==(const CalendarSettings&) const = default;
};

}  // namespace orvanta
