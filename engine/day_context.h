// What every part of a statistics computation knows about its date.
// Internal to the engine.
#pragma once

#include <cstdint>

#include "calendar_years.h"
#include "civil.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/date_statistics.h"

namespace orvanta {

struct DayContext {
  DayContext(Date date, const CalendarSettings& validSettings)
      : d(date),
        serial(date.Serial()),
        settings(validSettings),
        civilDay(civil::ToCivilDay(date)),
        sundayWeekday(Weekday(date, 1)),
        firstDayOfWeek(static_cast<int>(validSettings.firstDayOfWeek)),
        year(FindYear(date, validSettings)),
        weekNumber(1 + (serial - year.begin) / 7) {}

  Date d;
  int serial;
  CalendarSettings settings;
  civil::CivilDay civilDay;
  int sundayWeekday;   // S: [1, 7], 1 = Sunday
  int firstDayOfWeek;  // [1, 7]
  YearFrame year;
  int weekNumber;  // [1, 53]

  // ordinal x 100 + S x 10 + first day of week.
  std::int16_t EncodeWeekday(int ordinal) const {
    return static_cast<std::int16_t>(ordinal * 100 + sundayWeekday * 10 + firstDayOfWeek);
  }
  static Date At(int serial) { return Date::FromSerial(serial); }
  // The same time of day as the date, `days` away.
  Date Shifted(int days) const { return d + days; }
};

// The Regular figures (months, quarters and years; the common ones are set)
// and both month-range lists, which end at their first element outside the
// valid dates.
void FillRegularStatistics(const DayContext& c, engine::DateStatistics& s, MonthOffsets& prior,
                           MonthOffsets& later);
// The Fiscal figures: month number, weeks, months, quarters and years.
void FillFiscalFigures(const DayContext& c, engine::DateStatistics& s);

// The Fiscal month-range lists; throws DateRangeError for an element outside
// the valid dates.
void FillFiscalMonthRanges(const DayContext& c, const engine::DateStatistics& s,
                           MonthOffsets& prior, MonthOffsets& later);

}  // namespace orvanta
