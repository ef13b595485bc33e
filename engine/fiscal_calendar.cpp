// Fiscal calendar: years of whole weeks split into months of 4 or 5 weeks
// (4-4-5, 4-5-4 or 5-4-4 in each 13-week quarter) or 13 periods of 4 weeks.
#include "day_context.h"
#include "orvanta/engine/fiscal_layout.h"

namespace orvanta {
namespace {

constexpr int kShortYear = 364;

// Every twelve-month layout makes quarters of 13 weeks, the last one of a
// long year 14, whichever month holds the quarter's fifth week.
void FillQuarters(const DayContext& c, engine::DateStatistics& s) {
  const int quarter = (s.MonthNumber - 1) / 3 + 1;  // [1, 4]
  const bool longYear = c.year.Length() > kShortYear;
  s.QuarterNumber = static_cast<std::int16_t>(quarter);
  s.BeginQuarter = DayContext::At(c.year.begin + 91 * (quarter - 1));
  s.EndOfQuarter = quarter == 4 ? s.EndOfYear : s.BeginQuarter + 90;
  s.WeekdayNumberInQuarter = c.EncodeWeekday((c.serial - s.BeginQuarter.Serial()) / 7 + 1);
  // Week 53 maps to the last week of the neighbouring quarter, as the years do.
  int next = 91;
  int previous = 91;
  if (c.weekNumber == 53) {
    previous = 98;
  } else {
    if (quarter == 4 && longYear) next = 98;
    if (quarter == 1 && c.year.previousYearLong) previous = 98;
  }
  s.NextQuarter = c.Shifted(next);
  s.PreviousQuarter = c.Shifted(-previous);
}

void LeaveQuartersEmpty(const DayContext& c, engine::DateStatistics& s) {
  // 13 periods make no quarters: the number and the four dates stay zero.
  s.WeekdayNumberInQuarter = c.EncodeWeekday(0);
}

}  // namespace

void FillFiscalFigures(const DayContext& c, engine::DateStatistics& s) {
  const LengthOfFiscalMonth layout = c.settings.lengthOfFiscalMonth;
  const bool longYear = c.year.Length() > kShortYear;
  const int month = fiscal::MonthOfWeek(layout, c.weekNumber);
  const int weeksBefore = fiscal::WeeksBeforeMonth(layout, month);
  const int weekOfMonth = c.weekNumber - weeksBefore;  // [1, 6]
  s.MonthNumber = static_cast<std::int16_t>(month);
  s.WeeksInMonth = static_cast<std::int16_t>(fiscal::WeeksInMonth(layout, month, longYear));
  s.WeekOfMonth = static_cast<std::int16_t>(weekOfMonth);

  s.BeginMonth = DayContext::At(c.year.begin + 7 * weeksBefore);
  s.EndOfMonth = s.BeginMonth + (7 * s.WeeksInMonth - 1);
  s.WeekdayNumberInMonth = c.EncodeWeekday((c.serial - s.BeginMonth.Serial()) / 7 + 1);
  // The same day of the next and previous month; a week beyond the weeks of
  // that month maps to its last week.
  const int monthsInYear = fiscal::MonthsInYear(layout);
  const int dayOfMonth = c.serial - s.BeginMonth.Serial() + 1;  // [1, 42]
  const bool nextInThisYear = month < monthsInYear;
  const int nextMonth = nextInThisYear ? month + 1 : 1;
  const int nextWeeks = fiscal::WeeksInMonth(layout, nextMonth, nextInThisYear && longYear);
  s.NextMonth = s.EndOfMonth + (dayOfMonth - 7 * std::max(weekOfMonth - nextWeeks, 0));
  const int previousMonth = month == 1 ? monthsInYear : month - 1;
  const bool previousInLongYear = month == 1 && c.year.previousYearLong;
  const int previousWeeks = fiscal::WeeksInMonth(layout, previousMonth, previousInLongYear);
  s.PreviousMonth = c.Shifted(-7 * (previousWeeks + std::max(weekOfMonth - previousWeeks, 0)));

  if (fiscal::HasQuarters(layout)) {
    FillQuarters(c, s);
  } else {
    LeaveQuartersEmpty(c, s);
  }

  const int weekFiftyThree = c.weekNumber == 53 ? 7 : 0;
  s.NextYear = c.Shifted((longYear ? 371 : 364) - weekFiftyThree);
  s.PreviousYear = c.Shifted(-(c.year.previousYearLong ? 371 : 364) - weekFiftyThree);
}

}  // namespace orvanta
