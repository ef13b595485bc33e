#include "work_day_counter.h"

#include <bit>

#include "civil.h"

namespace orvanta {
namespace {

// Bit k: the weekday k % 7 (0 = Sunday) is no weekend day. 63 bits cover a
// month of 31 days starting on any weekday.
std::uint64_t NonWeekendPattern(std::uint8_t weekendMask) {
  const std::uint64_t week = ~std::uint64_t{weekendMask} >> 1 & 0x7F;
  std::uint64_t pattern = 0;
  for (int k = 0; k < 63; k += 7) pattern |= week << k;
  return pattern;
}

// Bits 1..length: the days of a month whose first day has the weekday
// `first` (0 = Sunday) that are no weekend days.
std::uint32_t NonWeekendDays(std::uint64_t pattern, int first, int length) {
  const std::uint64_t days = ((std::uint64_t{1} << length) - 1) << 1;
  return static_cast<std::uint32_t>(pattern >> first << 1 & days);
}

// Bits 1..day - 1: the days of a month before `day`.
constexpr std::uint32_t DaysBefore(int day) {
  return (std::uint32_t{1} << day) - 1;
}

// std::popcount without a bit-count instruction in the target is a library
// call; the tables count some hundred masks per parsed text.
constexpr int CountDays(std::uint32_t days) {
  days = days - (days >> 1 & 0x55555555U);
  days = (days & 0x33333333U) + (days >> 2 & 0x33333333U);
  days = (days + (days >> 4)) & 0x0F0F0F0FU;
  return static_cast<int>(days * 0x01010101U >> 24);
}

// The day of the n-th (from 0) set bit; days must have more than n.
int NthDay(std::uint32_t days, std::int64_t n) {
  for (; n > 0; --n) days &= days - 1;
  return std::countr_zero(days);
}

constexpr int LengthOfMonth(int month, bool leap) {
  return month == 2 && leap ? 29 : civil::kDaysInMonth[month - 1];
}

constexpr int KindOfYear(int january1, bool leap) {
  return january1 * 2 + (leap ? 1 : 0);
}

// The kind of each year of the 400-year cycle, the same for every rule.
constexpr std::array<std::uint8_t, 400> kCycleKinds = [] {
  std::array<std::uint8_t, 400> kinds{};
  int january1 = Weekday(Date::FromCivil(0, 1, 1), 1) - 1;
  for (int y = 0; y < 400; ++y) {
    const bool leap = civil::IsLeapYear(y);
    kinds[y] = static_cast<std::uint8_t>(KindOfYear(january1, leap));
    january1 = (january1 + (leap ? 366 : 365)) % 7;
  }
  return kinds;
}();

}  // namespace

WorkDayCounter::WorkDayCounter(std::uint8_t weekendMask, const MonthDays& standard,
                               std::vector<YearDays> years) {
  BuildYearKinds(weekendMask, standard);
  BuildCycle();
  BuildOwnYears(years);
  origin_ = CycleWorkDaysBefore(kFirstYear);
  total_ = WorkDaysBeforeYear(kEndYear) - origin_;
}

void WorkDayCounter::BuildYearKinds(std::uint8_t weekendMask, const MonthDays& standard) {
  const std::uint64_t pattern = NonWeekendPattern(weekendMask);
  for (int january1 = 0; january1 < 7; ++january1) {
    for (const bool leap : {false, true}) {
      YearKind& kind = kinds_[KindOfYear(january1, leap)];
      int first = january1;
      for (int month = 1; month <= 12; ++month) {
        const int length = LengthOfMonth(month, leap);
        kind.monthDays[month - 1] =
            static_cast<std::uint32_t>(((std::uint64_t{1} << length) - 1) << 1);
        const std::uint32_t days = NonWeekendDays(pattern, first, length) & ~standard[month - 1];
        kind.workDays.days[month - 1] = days;
        kind.workDays.before[month] =
            static_cast<std::int16_t>(kind.workDays.before[month - 1] + CountDays(days));
        first = (first + length) % 7;
      }
    }
  }
}

const WorkDayCounter::YearKind& WorkDayCounter::KindOf(int year) const {
  const int inCycle = year % kCycleYears;
  return kinds_[kCycleKinds[inCycle < 0 ? inCycle + kCycleYears : inCycle]];
}

void WorkDayCounter::BuildCycle() {
  for (int y = 0; y < kCycleYears; ++y) {
    cycleBefore_[y + 1] = cycleBefore_[y] + kinds_[kCycleKinds[y]].workDays.before[12];
  }
}

void WorkDayCounter::BuildOwnYears(const std::vector<YearDays>& years) {
  // Only a year whose work days differ from its kind's needs an entry.
  for (const YearDays& entry : years) {
    const YearKind& kind = KindOf(entry.year);
    YearWorkDays own;
    for (int m = 0; m < 12; ++m) {
      own.days[m] =
          (kind.workDays.days[m] & ~entry.holidays[m]) | (entry.workDays[m] & kind.monthDays[m]);
      own.before[m + 1] = static_cast<std::int16_t>(own.before[m] + CountDays(own.days[m]));
    }
    if (own.days == kind.workDays.days) continue;
    if (years_.empty()) years_.resize(kEndYear - kFirstYear + 1);
    // The year's own difference for now; the running totals follow below.
    years_[entry.year - kFirstYear] = {static_cast<std::int32_t>(ownYears_.size()),
                                       own.before[12] - kind.workDays.before[12]};
    ownYears_.push_back(own);
  }

  std::int32_t running = 0;
  for (YearIndex& year : years_) {
    const std::int32_t added = year.addedBefore;
    year.addedBefore = running;
    running += added;
  }
}

std::int64_t WorkDayCounter::CycleWorkDaysBefore(int year) const {
  return std::int64_t{year / kCycleYears} * cycleBefore_[kCycleYears] +
         cycleBefore_[year % kCycleYears];
}

std::int64_t WorkDayCounter::WorkDaysBeforeYear(int year) const {
  const std::int64_t cycle = CycleWorkDaysBefore(year);
  return years_.empty() ? cycle : cycle + years_[year - kFirstYear].addedBefore;
}

std::int64_t WorkDayCounter::WorkDaysInYearBefore(int year, int month, int day) const {
  const YearWorkDays& workDays = WorkDaysOf(year);
  return workDays.before[month - 1] + CountDays(workDays.days[month - 1] & DaysBefore(day));
}

std::int64_t WorkDayCounter::WorkDaysBefore(int serial) const {
  const civil::CivilDay day = civil::ToCivilDay(Date::FromSerial(serial));
  return WorkDaysBeforeYear(day.year) - origin_ +
         WorkDaysInYearBefore(day.year, day.month, day.day);
}

std::optional<int> WorkDayCounter::WorkDayNumbered(std::int64_t index) const {
  if (index < 0 || index >= total_) return std::nullopt;
  const std::int64_t target = origin_ + index;
  // The year: the last one whose first day has no more work days before it
  // than the target.
  int low = kFirstYear;
  int high = kEndYear;
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    (WorkDaysBeforeYear(middle) <= target ? low : high) = middle;
  }
  std::int64_t rest = target - WorkDaysBeforeYear(low);
  const YearWorkDays& workDays = WorkDaysOf(low);
  for (int m = 0; m < 12; ++m) {
    const int count = workDays.before[m + 1] - workDays.before[m];
    if (rest < count) {
      return civil::FirstOfMonth({low, m + 1}) + NthDay(workDays.days[m], rest) - 1;
    }
    rest -= count;
  }
  return std::nullopt;  // not reached: the year holds the target
}

}  // namespace orvanta
