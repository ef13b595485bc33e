#include "orvanta/engine/calendar_functions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "calendar_years.h"
#include "civil.h"

namespace orvanta {

Date GetBeginYear(Date d, int calendarType, int firstDayOfWeek, int firstMonthOfYear,
                  int firstWeekInYear) {
  CalendarSettings settings;
  settings.calendarType = static_cast<CalendarType>(ValidSetting(calendarType, 1, 2));
  settings.firstDayOfWeek = static_cast<FirstDayOfWeek>(ValidSetting(firstDayOfWeek, 1, 7));
  settings.firstMonthOfYear = static_cast<FirstMonthOfYear>(ValidSetting(firstMonthOfYear, 1, 12));
  settings.firstWeekInYear = static_cast<FirstWeekInYear>(ValidSetting(firstWeekInYear, 1, 7));
  return GetBeginYear(d, settings);
}

Date GetBeginYear(Date d, const CalendarSettings& settings) {
  CheckInRange(d, "date");
  const CalendarSettings valid = settings.Validated();
  const Date begin = Date::FromSerial(YearStart(AnchorYear(d, valid), valid));
  CheckInRange(begin, "BeginYear");
  return begin;
}

int WeekdayOrdinal(Date start, Date d) {
  // Ceiling of (days + 1) / 7, also for d before start.
  const int days = DateDiff(start, d) + 1;
  return civil::FloorDiv(days + 6, 7);
}

Date NthWeekdayInMonth(int& ordinal, int weekday, Date anyDayOfMonth) {
  if (weekday < 1 || weekday > 7) {
    throw std::invalid_argument("weekday " + std::to_string(weekday) + " is not 1..7");
  }
  if (ordinal < 1 || ordinal > 6) ordinal = 6;
  // Before the civil conversion, whose year wraps far outside the valid dates.
  CheckInRange(anyDayOfMonth, "date");
  const civil::CivilDay day = civil::ToCivilDay(anyDayOfMonth);
  const civil::YearMonth month{day.year, day.month};
  return Date::FromSerial(civil::NthWeekdayOfMonth(ordinal, weekday, civil::FirstOfMonth(month),
                                                   civil::DaysInMonth(month)));
}

Date MakeValidDate(int& day, int month, int year) {
  if (month < 1 || month > 12 || day < 1 || year < 100 || year > 9999) {
    throw DateRangeError("no valid date has day " + std::to_string(day) + ", month " +
                         std::to_string(month) + " and year " + std::to_string(year));
  }
  const civil::YearMonth ym{year, month};
  day = std::min(day, civil::DaysInMonth(ym));
  return Date::FromSerial(civil::FirstOfMonth(ym) + day - 1);
}

}  // namespace orvanta
