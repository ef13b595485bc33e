// What the engine tests share: dates from the standard library's
// calendar, settings builders, and readable comparisons of records.
#pragma once

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_statistics.h"
#include "tests/support/date_printer.h"

namespace orvanta::test {

// Serial days and civil dates straight from <chrono>, independent of the
// engine's own conversions (which are checked against these).
inline constexpr std::chrono::sys_days kSerialZero =
    std::chrono::sys_days{std::chrono::year{1899} / 12 / 30};

constexpr std::chrono::sys_days SysDaysOf(int serial) {
  return kSerialZero + std::chrono::days{serial};
}
constexpr int SerialOf(std::chrono::year_month_day ymd) {
  return static_cast<int>((std::chrono::sys_days{ymd} - kSerialZero).count());
}
constexpr int SerialOf(int year, int month, int day) {
  return SerialOf(std::chrono::year{year} / month / day);
}
constexpr std::chrono::year_month_day CivilOf(int serial) {
  return std::chrono::year_month_day{SysDaysOf(serial)};
}
// A date at midnight, written as in a calendar.
constexpr Date D(int year, int month, int day) {
  return Date::FromSerial(SerialOf(year, month, day));
}

inline constexpr int kFirstValidSerial = SerialOf(100, 1, 1);
inline constexpr int kLastValidSerial = SerialOf(9999, 12, 31);
constexpr bool ValidSerial(int serial) {
  return serial >= kFirstValidSerial && serial <= kLastValidSerial;
}

// 1 = Sunday .. 7 = Saturday.
constexpr int SundayWeekdayOf(int serial) {
  return static_cast<int>(std::chrono::weekday{SysDaysOf(serial)}.c_encoding()) + 1;
}
constexpr int CivilYearOf(int serial) {
  return static_cast<int>(CivilOf(serial).year());
}
// Days in month 1..12 of a year.
int DaysInMonth(int year, int month);

// Text of a date for failure messages, made without the engine.
std::string Text(Date d);
std::string Text(int serial);

CalendarSettings Regular(FirstMonthOfYear firstMonth = FirstMonthOfYear::January,
                         bool skipToSameDayNumber = false,
                         FirstDayOfWeek firstDay = FirstDayOfWeek::Sunday, int monthRange = 12);
CalendarSettings Fiscal(FirstDayOfWeek firstDay, FirstMonthOfYear firstMonth,
                        FirstWeekInYear firstWeek, LengthOfFiscalMonth layout, int monthRange = 12);
// The ISO 8601 week-numbering year as a fiscal calendar.
CalendarSettings IsoSettings(LengthOfFiscalMonth layout = LengthOfFiscalMonth::Four_Four_Five,
                             int monthRange = 12);
CalendarSettings WithMonthRange(CalendarSettings s, int monthRange);

// Every combination that can change a figure: Regular with each first day of
// week, first month and skip choice; Fiscal with each first day of week,
// first month, layout and first-week rule.
std::vector<CalendarSettings> AllDistinctSettings();
std::string Describe(const CalendarSettings& s);

// One expected figure of a record, written FIGURE(DayOfYear, 370).
struct Figure {
  Figure(const char* name, Date engine::DateStatistics::*field, Date value)
      : name(name), date(field), dateValue(value) {}
  Figure(const char* name, std::int16_t engine::DateStatistics::*field, int value)
      : name(name), number(field), numberValue(value) {}

  const char* name;
  Date engine::DateStatistics::*date = nullptr;
  std::int16_t engine::DateStatistics::*number = nullptr;
  Date dateValue;
  int numberValue = 0;
};
#define FIGURE(field, value) \
  ::orvanta::test::Figure(#field, &::orvanta::engine::DateStatistics::field, value)

void ExpectFigures(const engine::DateStatistics& actual, const std::vector<Figure>& expected);

// The fields that differ between two results, one per line; empty when equal.
std::string Differences(const StatisticsResult& expected, const StatisticsResult& actual);

std::vector<int> ToVector(const MonthOffsets& offsets);

// The parts of a message, streamed one after another.
template <typename... Parts>
std::string Cat(const Parts&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}

}  // namespace orvanta::test
