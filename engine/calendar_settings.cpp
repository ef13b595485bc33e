#include "orvanta/engine/calendar_settings.h"

namespace orvanta {
namespace {

template <typename Enum>
Enum Valid(Enum value, int highest) {
  return static_cast<Enum>(ValidSetting(static_cast<int>(value), 1, highest));
}

}  // namespace

CalendarSettings CalendarSettings::Validated() const {
  CalendarSettings valid = *this;
  valid.calendarType = Valid(calendarType, 2);
  valid.firstDayOfWeek = Valid(firstDayOfWeek, 7);
  valid.firstMonthOfYear = Valid(firstMonthOfYear, 12);
  valid.lengthOfFiscalMonth = Valid(lengthOfFiscalMonth, 4);
  valid.firstWeekInYear = Valid(firstWeekInYear, 7);
  if (monthRange == 0) {
    valid.monthRange = 12;
  } else if (monthRange < 1) {
    valid.monthRange = 1;
  } else if (monthRange > kMaxMonthRange) {
    valid.monthRange = kMaxMonthRange;
  }
  return valid;
}

}  // namespace orvanta
