// ISO 8601 week dates from first principles, on <chrono>'s calendar: a
// week belongs to the year of its Thursday, and week 1 is the week of
// 4 January.
#pragma once

#include <chrono>

namespace orvanta::testing {

struct IsoWeekDate {
  int year;
  int week;
  int weekday;  // 1 = Monday .. 7 = Sunday
};

inline IsoWeekDate ToIsoWeekDate(std::chrono::sys_days day) {
  using namespace std::chrono;
  const int weekday = static_cast<int>(std::chrono::weekday{day}.iso_encoding());
  const sys_days thursday = day + days{4 - weekday};
  const std::chrono::year year = year_month_day{thursday}.year();
  const int week = static_cast<int>((thursday - sys_days{year / January / 1}).count()) / 7 + 1;
  return {static_cast<int>(year), week, weekday};
}

// The Monday that starts week 1 of the year.
inline std::chrono::sys_days IsoYearStart(int year) {
  using namespace std::chrono;
  const sys_days fourth{std::chrono::year{year} / January / 4};
  return fourth - days{std::chrono::weekday{fourth}.iso_encoding() - 1};
}

inline int IsoWeeksInYear(int year) {
  using namespace std::chrono;
  return ToIsoWeekDate(sys_days{std::chrono::year{year} / December / 28}).week;
}

}  // namespace orvanta::testing
