// Regular calendar: calendar months; the year may start in another month,
// but next and previous month, quarter and year stay calendar-based.
#include "engine/day_context.h"

namespace orvanta {
namespace {

using civil::YearMonth;

// What decides the corresponding day of another month.
struct CorrespondingDayRule {
  explicit CorrespondingDayRule(const DayContext& c)
      : skipToSameDayNumber(c.settings.skipToSameDayNumber),
        dayNumber(c.civilDay.day),
        ordinal((c.civilDay.day - 1) / 7 + 1),
        weekday(c.sundayWeekday) {}

  // The same day number clamped to the month's end, or the same weekday
  // ordinal (the last such weekday when the month has fewer).
  int In(const civil::MonthCursor& month) const {
    if (skipToSameDayNumber) return month.First() + std::min(dayNumber, month.Length()) - 1;
    return civil::NthWeekdayOfMonth(ordinal, weekday, month.First(), month.FirstWeekday(),
                                    month.Length());
  }
  Date In(YearMonth ym) const { return Date::FromSerial(In(civil::MonthCursor(ym))); }

  bool skipToSameDayNumber;
  int dayNumber;  // [1, 31]
  int ordinal;    // [1, 5]
  int weekday;    // [1, 7], 1 = Sunday
};

}  // namespace

void FillRegularFigures(const DayContext& c, DateStatistics& s) {
  const YearMonth month{c.civilDay.year, c.civilDay.month};
  const CorrespondingDayRule corresponding(c);
  const int firstMonth = static_cast<int>(c.settings.firstMonthOfYear);

  s.BeginMonth = DayContext::At(c.serial - c.civilDay.day + 1);
  s.EndOfMonth = s.BeginMonth + (civil::DaysInMonth(month) - 1);
  s.WeekdayNumberInMonth = c.EncodeWeekday((c.civilDay.day - 1) / 7 + 1);
  s.NextMonth = corresponding.In(month.Shifted(1));
  s.PreviousMonth = corresponding.In(month.Shifted(-1));

  s.MonthNumber = static_cast<std::int16_t>((c.civilDay.month - firstMonth + 12) % 12 + 1);
  s.QuarterNumber = static_cast<std::int16_t>((s.MonthNumber - 1) / 3 + 1);
  const YearMonth quarterStart =
      YearMonth{c.year.anchorYear, firstMonth}.Shifted(3 * (s.QuarterNumber - 1));
  s.BeginQuarter = DayContext::At(civil::FirstOfMonth(quarterStart));
  s.EndOfQuarter = DayContext::At(civil::FirstOfMonth(quarterStart.Shifted(3)) - 1);
  s.WeekdayNumberInQuarter = c.EncodeWeekday((c.serial - s.BeginQuarter.Serial()) / 7 + 1);
  s.NextQuarter = corresponding.In(month.Shifted(3));
  s.PreviousQuarter = corresponding.In(month.Shifted(-3));

  s.NextYear = corresponding.In(month.Shifted(12));
  s.PreviousYear = corresponding.In(month.Shifted(-12));
}

void FillRegularMonthRanges(const DayContext& c, MonthOffsets& prior, MonthOffsets& later) {
  const YearMonth month{c.civilDay.year, c.civilDay.month};
  const CorrespondingDayRule corresponding(c);
  civil::MonthCursor back(month);
  for (std::size_t k = 0; k < prior.size(); ++k) {
    back.Previous();
    if (!civil::IsValidMonth(back.Month())) break;  // the rest of the list stays 0
    prior[k] = static_cast<std::int16_t>(corresponding.In(back) - c.serial);
  }
  civil::MonthCursor forward(month);
  for (std::size_t k = 0; k < later.size(); ++k) {
    forward.Next();
    if (!civil::IsValidMonth(forward.Month())) break;
    later[k] = static_cast<std::int16_t>(corresponding.In(forward) - c.serial);
  }
}

}  // namespace orvanta
