#include "orvanta/engine/statistics.h"

#include <iterator>

#include "day_context.h"

namespace orvanta {
namespace {

// Week, year and ordinal figures that do not depend on the calendar type.
void FillCommonFigures(const DayContext& c, engine::DateStatistics& s) {
  s.StatsDate = c.d;
  s.BeginYear = DayContext::At(c.year.begin);
  s.EndOfYear = DayContext::At(c.year.end);
  // The calendar year of F + 180, F being the first of FirstMonthOfYear that
  // anchors the year: late December of the anchor year for months up to
  // July, late January of the next year after.
  const int firstMonth = static_cast<int>(c.settings.firstMonthOfYear);
  s.YearNumber = static_cast<std::int16_t>(c.year.anchorYear + (firstMonth >= 8 ? 1 : 0));
  s.BeginWeek = c.Shifted(1 - Weekday(c.d, c.firstDayOfWeek));
  s.EndOfWeek = s.BeginWeek + 6;
  s.NextWeek = c.Shifted(7);
  s.PreviousWeek = c.Shifted(-7);
  s.WeekNumber = static_cast<std::int16_t>(c.weekNumber);
  s.DaysInYear = static_cast<std::int16_t>(c.year.Length());
  s.DayOfYear = static_cast<std::int16_t>(c.serial - c.year.begin + 1);
  s.WeekdayNumberInYear = c.EncodeWeekday((c.serial - c.year.begin) / 7 + 1);
}

// Throws for the first date figure outside the valid dates.
void CheckFigures(const engine::DateStatistics& s) {
  static constexpr Date engine::DateStatistics::*kFigures[] = {
      &engine::DateStatistics::StatsDate,       &engine::DateStatistics::BeginWeek,
      &engine::DateStatistics::EndOfWeek,       &engine::DateStatistics::NextWeek,
      &engine::DateStatistics::PreviousWeek,    &engine::DateStatistics::BeginMonth,
      &engine::DateStatistics::EndOfMonth,      &engine::DateStatistics::NextMonth,
      &engine::DateStatistics::PreviousMonth,   &engine::DateStatistics::BeginQuarter,
      &engine::DateStatistics::EndOfQuarter,    &engine::DateStatistics::NextQuarter,
      &engine::DateStatistics::PreviousQuarter, &engine::DateStatistics::BeginYear,
      &engine::DateStatistics::EndOfYear,       &engine::DateStatistics::NextYear,
      &engine::DateStatistics::PreviousYear,
  };
  static constexpr const char* kNames[] = {
      "StatsDate",    "BeginWeek",    "EndOfWeek",       "NextWeek",      "PreviousWeek",
      "BeginMonth",   "EndOfMonth",   "NextMonth",       "PreviousMonth", "BeginQuarter",
      "EndOfQuarter", "NextQuarter",  "PreviousQuarter", "BeginYear",     "EndOfYear",
      "NextYear",     "PreviousYear",
  };
  bool allInRange = true;
  for (const auto figure : kFigures) allInRange &= (s.*figure).InRange();
  if (allInRange) return;
  for (std::size_t i = 0; i < std::size(kFigures); ++i) CheckInRange(s.*kFigures[i], kNames[i]);
}

}  // namespace

StatisticsResult ComputeStatistics(Date d, const CalendarSettings& settings) {
  CheckInRange(d, "date");
  const DayContext c(d, settings.Validated());
  const auto monthRange = static_cast<std::size_t>(c.settings.monthRange);
  StatisticsResult result{{}, MonthOffsets(monthRange), MonthOffsets(monthRange)};
  engine::DateStatistics& s = result.statistics;
  FillCommonFigures(c, s);
  if (c.settings.calendarType == CalendarType::Regular) {
    FillRegularStatistics(c, s, result.priorMonths, result.laterMonths);
    CheckFigures(s);
  } else {
    FillFiscalFigures(c, s);
    CheckFigures(s);
    FillFiscalMonthRanges(c, s, result.priorMonths, result.laterMonths);
  }
  return result;
}

}  // namespace orvanta
