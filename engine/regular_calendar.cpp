// Regular calendar: calendar months; the year may start in another month,
// but next and previous month, quarter and year stay calendar-based.
#include <algorithm>
#include <array>

#include "day_context.h"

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

  bool skipToSameDayNumber;
  int dayNumber;  // [1, 31]
  int ordinal;    // [1, 5]
  int weekday;    // [1, 7], 1 = Sunday
};

// The corresponding days 1 to 12 months away in one direction, walked once
// and shared by the next/previous month, quarter and year figures and the
// first twelve elements of a month-range list. Months before year 100 or
// after 9999 are walked too (a figure there is refused later); `valid`
// counts the steps that stay inside the valid dates.
class MonthWalk {
 public:
  static constexpr int kSteps = 12;

  MonthWalk(const DayContext& c, const CorrespondingDayRule& rule, int direction)
      : cursor_(YearMonth{c.civilDay.year, c.civilDay.month}), direction_(direction) {
    for (int k = 1; k <= kSteps; ++k) {
      Step();
      days_[k] = rule.In(cursor_);
      if (valid_ == k - 1 && civil::IsValidMonth(cursor_.Month())) valid_ = k;
    }
  }

  // The corresponding day k months away (1..12).
  Date At(int k) const { return Date::FromSerial(days_[k]); }

  // Fills a month-range list: element k is k + 1 months away; the list ends
  // at its first month outside the valid dates, the rest staying 0.
  void Fill(const DayContext& c, const CorrespondingDayRule& rule, MonthOffsets& list) {
    const int size = static_cast<int>(list.size());
    for (int k = 1; k <= std::min(size, kSteps); ++k) {
      if (k > valid_) return;
      list[k - 1] = static_cast<std::int16_t>(days_[k] - c.serial);
    }
    for (int k = kSteps + 1; k <= size; ++k) {
      Step();
      if (!civil::IsValidMonth(cursor_.Month())) return;
      list[k - 1] = static_cast<std::int16_t>(rule.In(cursor_) - c.serial);
    }
  }

 private:
  void Step() {
    if (direction_ > 0) {
      cursor_.Next();
    } else {
      cursor_.Previous();
    }
  }

  civil::MonthCursor cursor_;
  int direction_;
  int valid_ = 0;
  std::array<int, kSteps + 1> days_{};
};

}  // namespace

void FillRegularStatistics(const DayContext& c, engine::DateStatistics& s, MonthOffsets& prior,
                           MonthOffsets& later) {
  const YearMonth month{c.civilDay.year, c.civilDay.month};
  const CorrespondingDayRule corresponding(c);
  MonthWalk forward(c, corresponding, +1);
  MonthWalk back(c, corresponding, -1);
  const int firstMonth = static_cast<int>(c.settings.firstMonthOfYear);

  s.BeginMonth = DayContext::At(c.serial - c.civilDay.day + 1);
  s.EndOfMonth = s.BeginMonth + (civil::DaysInMonth(month) - 1);
  s.WeekdayNumberInMonth = c.EncodeWeekday((c.civilDay.day - 1) / 7 + 1);
  s.NextMonth = forward.At(1);
  s.PreviousMonth = back.At(1);

  s.MonthNumber = static_cast<std::int16_t>((c.civilDay.month - firstMonth + 12) % 12 + 1);
  s.QuarterNumber = static_cast<std::int16_t>((s.MonthNumber - 1) / 3 + 1);
  const YearMonth quarterStart =
      YearMonth{c.year.anchorYear, firstMonth}.Shifted(3 * (s.QuarterNumber - 1));
  s.BeginQuarter = DayContext::At(civil::FirstOfMonth(quarterStart));
  s.EndOfQuarter = DayContext::At(civil::FirstOfMonth(quarterStart.Shifted(3)) - 1);
  s.WeekdayNumberInQuarter = c.EncodeWeekday((c.serial - s.BeginQuarter.Serial()) / 7 + 1);
  s.NextQuarter = forward.At(3);
  s.PreviousQuarter = back.At(3);

  s.NextYear = forward.At(12);
  s.PreviousYear = back.At(12);

  back.Fill(c, corresponding, prior);
  forward.Fill(c, corresponding, later);
}

}  // namespace orvanta
