// The Fiscal month-range lists. (The Regular ones live with the Regular
// calendar, which they share their month arithmetic with.)
//
// Element k is the corresponding day k + 1 months (periods) away: the day
// with the date's weekday in week min(week of month, weeks of that month) of
// the target month. Each element is computed from the date directly, so a
// 53-week year's extra week is counted exactly where the target month has it.
#include <array>
#include <climits>

#include "day_context.h"
#include "orvanta/engine/fiscal_layout.h"

namespace orvanta {
namespace {

// Year starts around the date's year, computed once each as the lists need
// them. Offsets run from -9 (99 months back) to +10 (the year after the year
// 99 months on).
class YearStarts {
 public:
  explicit YearStarts(const DayContext& c) : context_(c) {
    starts_.fill(kUnknown);
    starts_[Index(0)] = c.year.begin;
    starts_[Index(1)] = c.year.end + 1;
  }

  int Begin(int offset) {
    int& start = starts_[Index(offset)];
    if (start == kUnknown) start = YearStart(context_.year.anchorYear + offset, context_.settings);
    return start;
  }
  bool IsLong(int offset) { return Begin(offset + 1) - Begin(offset) > 364; }

 private:
  static constexpr int kUnknown = INT_MIN;
  static constexpr int kLowest = -9;
  static constexpr int Index(int offset) { return offset - kLowest; }

  const DayContext& context_;
  std::array<int, 20> starts_{};
};

}  // namespace

namespace {

[[noreturn]] void ThrowOutOfRange(int target, int direction) {
  CheckInRange(Date::FromSerial(target), direction < 0 ? "PriorMonths date" : "LaterMonths date");
  throw DateRangeError("month range left the valid dates");  // not reached
}

// Fills one list, walking month by month in `direction` (-1 or +1) and
// placing each element directly in its target month.
void FillFiscalList(const DayContext& c, const engine::DateStatistics& s, YearStarts& starts,
                    int direction, MonthOffsets& list) {
  const LengthOfFiscalMonth layout = c.settings.lengthOfFiscalMonth;
  const int monthsInYear = fiscal::MonthsInYear(layout);
  // Every month has at least four weeks, so only a fifth or sixth week of
  // the date's month needs the target month's length.
  const int weekOfMonth = s.WeekOfMonth;
  const int dayInWeek = (c.serial - c.year.begin) % 7;  // [0, 6] within the fiscal week
  const int dayInFourWeeks = 7 * (std::min(weekOfMonth, 4) - 1) + dayInWeek;
  int yearOffset = 0;
  int yearBegin = c.year.begin;
  bool longYear = c.year.Length() > 364;
  int month = s.MonthNumber;
  for (std::size_t k = 0; k < list.size(); ++k) {
    month += direction;
    if (month < 1 || month > monthsInYear) {
      month = direction > 0 ? 1 : monthsInYear;
      yearOffset += direction;
      yearBegin = starts.Begin(yearOffset);
      longYear = starts.IsLong(yearOffset);
    }
    int target = yearBegin + 7 * fiscal::WeeksBeforeMonth(layout, month) + dayInFourWeeks;
    if (weekOfMonth > 4) {
      target += 7 * (std::min(weekOfMonth, fiscal::WeeksInMonth(layout, month, longYear)) - 4);
    }
    if (target < Date::kMinSerial || target > Date::kMaxSerial) {
      ThrowOutOfRange(target, direction);
    }
    list[k] = static_cast<std::int16_t>(target - c.serial);
  }
}

}  // namespace

void FillFiscalMonthRanges(const DayContext& c, const engine::DateStatistics& s,
                           MonthOffsets& prior, MonthOffsets& later) {
  YearStarts starts(c);
  FillFiscalList(c, s, starts, -1, prior);
  FillFiscalList(c, s, starts, +1, later);
}

}  // namespace orvanta
