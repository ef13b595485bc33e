#include "easter.h"

#include <chrono>

namespace orvanta {
namespace {

// The day `daysAfterMarch22` after 22 March (in the calendar the computus
// works in), as a year/month/day of that calendar.
std::chrono::year_month_day MarchDay(int year, int daysAfterMarch22) {
  using namespace std::chrono;
  return year_month_day{sys_days{std::chrono::year{year} / March / 22} + days{daysAfterMarch22}};
}

}  // namespace

Date WesternEaster(int year) {
  // The anonymous Gregorian algorithm: the epact corrected for the solar and
  // lunar equations, then the Sunday after the paschal full moon.
  const int golden = year % 19;
  const int century = year / 100;
  const int inCentury = year % 100;
  const int solar = century / 4;
  const int lunar = (century - (century + 8) / 25 + 1) / 3;
  const int epact = (19 * golden + century - solar - lunar + 15) % 30;
  const int weekday = (32 + 2 * (century % 4) + 2 * (inCentury / 4) - epact - inCentury % 4) % 7;
  const int correction = (golden + 11 * epact + 22 * weekday) / 451;
  const int daysAfterMarch22 = epact + weekday - 7 * correction;
  return Date::FromSysDays(std::chrono::sys_days{MarchDay(year, daysAfterMarch22)});
}

Date OrthodoxEaster(int year) {
  // The Julian computus counts in the Julian calendar, whose months from
  // March on line up with the Gregorian ones: the same month and day, moved
  // by the days the calendars have drifted apart since.
  const int moon = (19 * (year % 19) + 15) % 30;
  const int sunday = (2 * (year % 4) + 4 * (year % 7) - moon + 34) % 7;
  const std::chrono::year_month_day julian = MarchDay(year, moon + sunday);
  const int drift = year / 100 - year / 400 - 2;
  return Date::FromSysDays(std::chrono::sys_days{julian} + std::chrono::days{drift});
}

}  // namespace orvanta
