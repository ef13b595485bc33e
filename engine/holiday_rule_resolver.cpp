#include "holiday_rule_resolver.h"

#include <algorithm>
#include <chrono>

#include "civil.h"

namespace orvanta {
namespace {

// A ">next" search gives up after as many days; only a calendar without
// any work day for that long reaches it, and the day then stays unobserved.
constexpr int kLongestSearch = 366;

// The day of the year on which each month starts, in a common and in a
// leap year.
constexpr std::array<std::array<int, 13>, 2> kMonthStarts = [] {
  using namespace std::chrono;
  std::array<std::array<int, 13>, 2> starts{};
  for (const int leap : {0, 1}) {
    const std::chrono::year y{leap == 1 ? 2000 : 2001};
    for (unsigned m = 1; m <= 12; ++m) {
      starts[leap][m - 1] =
          static_cast<int>((sys_days{y / month{m} / 1} - sys_days{y / 1 / 1}).count());
    }
    starts[leap][12] = leap == 1 ? 366 : 365;
  }
  return starts;
}();

int SundayBasedWeekday(Date d) {
  return static_cast<int>(std::chrono::weekday{d.ToSysDays()}.c_encoding());
}

bool AnyDay(const WorkDayCounter::MonthDays& days) {
  for (const std::uint32_t month : days) {
    if (month != 0) return true;
  }
  return false;
}

template <std::size_t N>
void SetBit(std::array<std::uint64_t, N>& bits, int k) {
  bits[k / 64] |= std::uint64_t{1} << (k % 64);
}
template <std::size_t N>
bool HasBit(const std::array<std::uint64_t, N>& bits, int k) {
  return (bits[k / 64] >> (k % 64) & 1U) != 0;
}

// The days of a month as bits 1..31 of a month mask, from the year's bits.
std::uint32_t MonthOf(const std::array<std::uint64_t, 6>& bits, int start, int length) {
  const int word = start / 64;
  const int shift = start % 64;
  std::uint64_t run = bits[word] >> shift;
  if (shift != 0 && word + 1 < 6) run |= bits[word + 1] << (64 - shift);
  const std::uint64_t days = run & ((std::uint64_t{1} << length) - 1);
  return static_cast<std::uint32_t>(days << 1);
}

}  // namespace

HolidayRuleResolver::HolidayRuleResolver(std::uint8_t weekendMask, const MonthDays& standard,
                                         const std::vector<WorkDayCounter::YearDays>& textYears)
    : weekendMask_(weekendMask),
      january1_(kLastYear - kFirstYear + 2),
      holidays_(kLastYear - kFirstYear + 1) {
  using namespace std::chrono;
  january1_[0] = Date::FromSysDays(sys_days{year{kFirstYear} / 1 / 1}).Serial();
  for (int y = kFirstYear; y <= kLastYear; ++y) {
    const int slot = y - kFirstYear;
    january1_[slot + 1] = january1_[slot] + (year{y}.is_leap() ? 366 : 365);
  }
  const auto addMonths = [](YearBits& bits, const MonthDays& days, int leap) {
    for (int m = 0; m < 12; ++m) {
      for (int d = 1; d <= kMonthStarts[leap][m + 1] - kMonthStarts[leap][m]; ++d) {
        if ((days[m] >> d & 1U) != 0) SetBit(bits, kMonthStarts[leap][m] + d - 1);
      }
    }
  };
  addMonths(standard_[0], standard, 0);
  addMonths(standard_[1], standard, 1);
  for (const WorkDayCounter::YearDays& entry : textYears) {
    const int slot = entry.year - kFirstYear;
    addMonths(holidays_[slot], entry.holidays, IsLeapSlot(slot) ? 1 : 0);
  }
}

HolidayRuleResolver::DayOfYear HolidayRuleResolver::Locate(int serial, int near) const {
  int slot = near - kFirstYear;
  while (slot >= 0 && serial < january1_[slot]) --slot;
  while (slot <= kLastYear - kFirstYear && serial >= january1_[slot + 1]) ++slot;
  if (slot < 0 || slot > kLastYear - kFirstYear) return {-1, 0};
  return {slot, serial - january1_[slot]};
}

bool HolidayRuleResolver::IsOff(Date d, int near) const {
  if ((weekendMask_ >> (SundayBasedWeekday(d) + 1) & 1U) != 0) return true;
  const DayOfYear at = Locate(d.Serial(), near);
  if (at.slot < 0) return false;
  return HasBit(standard_[IsLeapSlot(at.slot) ? 1 : 0], at.day) ||
         HasBit(holidays_[at.slot], at.day);
}

void HolidayRuleResolver::Place(Date d, int near) {
  const DayOfYear at = Locate(d.Serial(), near);
  if (at.slot >= 0) SetBit(holidays_[at.slot], at.day);
}

Date HolidayRuleResolver::Observed(const HolidayRule& rule, Date d, int near) const {
  constexpr int kSunday = 0;
  constexpr int kSaturday = 6;
  const int weekday = SundayBasedWeekday(d);
  switch (rule.observance) {
    case HolidayObservance::None:
      return d;
    case HolidayObservance::Nearest:
      return weekday == kSaturday ? d - 1 : weekday == kSunday ? d + 1 : d;
    case HolidayObservance::Monday:
      return weekday == kSaturday ? d + 2 : weekday == kSunday ? d + 1 : d;
    case HolidayObservance::Sunday:
      return weekday == kSunday ? d + 1 : d;
    case HolidayObservance::Next:
      for (int step = 0; step < kLongestSearch; ++step) {
        if (!IsOff(d + step, near)) return d + step;
      }
      return d;
  }
  return d;
}

std::optional<HolidayRuleResolver::KindDays> HolidayRuleResolver::KindDaysOf(
    const HolidayRule& rule) {
  if (rule.anchor != HolidayRule::Anchor::Fixed && rule.anchor != HolidayRule::Anchor::NthWeekday) {
    return std::nullopt;
  }
  // Every kind of year comes within 28 years; the rule's own years are
  // checked apart.
  HolidayRule everyYear = rule;
  everyYear.firstYear = RuleOccurrences::kFirstYear;
  everyYear.lastYear = RuleOccurrences::kLastYear;
  KindDays days;
  days.fill(kNoDay);
  for (int year = 2000; year < 2028; ++year) {
    const Date january1 = Date::FromCivil(year, 1, 1);
    const int kind = SundayBasedWeekday(january1) * 2 + (std::chrono::year{year}.is_leap() ? 1 : 0);
    if (const std::optional<Date> day = everyYear.DayIn(year)) days[kind] = *day - january1;
  }
  return days;
}

int HolidayRuleResolver::KindOfSlot(int slot) const {
  return SundayBasedWeekday(Date::FromSerial(january1_[slot])) * 2 + (IsLeapSlot(slot) ? 1 : 0);
}

void HolidayRuleResolver::ResolveRule(const HolidayRule& rule, int ruleIndex, int year, Date day) {
  // The observed day is looked for before the day itself is placed: the
  // day being a holiday now must not move it.
  const Date observed = Observed(rule, day, year);
  Place(day, year);
  occurrences_.Add(day.Serial(), ruleIndex, false);
  if (observed != day) {
    Place(observed, year);
    occurrences_.Add(observed.Serial(), ruleIndex, true);
  }
}

void HolidayRuleResolver::Resolve(const std::vector<HolidayRule>& rules) {
  occurrences_.Reserve(rules.size() *
                       (RuleOccurrences::kLastYear - RuleOccurrences::kFirstYear + 1));
  // Fixed days and weekdays of a month fall on the same day of every year of
  // a kind: worked out once, not for each of the 9,900 years.
  std::vector<std::optional<KindDays>> kindDays;
  kindDays.reserve(rules.size());
  for (const HolidayRule& rule : rules) kindDays.push_back(KindDaysOf(rule));
  for (int year = RuleOccurrences::kFirstYear; year <= RuleOccurrences::kLastYear; ++year) {
    occurrences_.BeginYear();
    const int slot = year - kFirstYear;
    const int kind = KindOfSlot(slot);
    for (std::size_t i = 0; i < rules.size(); ++i) {
      const HolidayRule& rule = rules[i];
      if (year < rule.firstYear || year > rule.lastYear) continue;
      std::optional<Date> day;
      if (kindDays[i]) {
        const int offset = (*kindDays[i])[kind];
        if (offset != kNoDay) day = Date::FromSerial(january1_[slot] + offset);
      } else {
        day = rule.DayIn(year);
      }
      if (day) ResolveRule(rule, static_cast<int>(i), year, *day);
    }
  }
}

std::vector<WorkDayCounter::YearDays> HolidayRuleResolver::Years() const {
  std::vector<WorkDayCounter::YearDays> years;
  years.reserve(RuleOccurrences::kLastYear - RuleOccurrences::kFirstYear + 1);
  for (int year = RuleOccurrences::kFirstYear; year <= RuleOccurrences::kLastYear; ++year) {
    const int slot = year - kFirstYear;
    const int leap = IsLeapSlot(slot) ? 1 : 0;
    WorkDayCounter::YearDays entry{year, {}, {}};
    for (int m = 0; m < 12; ++m) {
      const int start = kMonthStarts[leap][m];
      entry.holidays[m] = MonthOf(holidays_[slot], start, kMonthStarts[leap][m + 1] - start);
    }
    if (AnyDay(entry.holidays)) years.push_back(entry);
  }
  if (workDays_ != nullptr) AddWorkDaysTo(years);
  return years;
}

void HolidayRuleResolver::AddWorkDaysTo(std::vector<WorkDayCounter::YearDays>& years) const {
  for (const MakeUpWorkDay& entry : workDays_->Days()) {
    const civil::CivilDay day = civil::ToCivilDay(entry.date);
    auto found = std::lower_bound(
        years.begin(), years.end(), day.year,
        [](const WorkDayCounter::YearDays& year, int value) { return year.year < value; });
    if (found == years.end() || found->year != day.year) {
      found = years.insert(found, WorkDayCounter::YearDays{day.year, {}, {}});
    }
    found->workDays[day.month - 1] |= 1U << day.day;
  }
}

}  // namespace orvanta
