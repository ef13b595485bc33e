// HolidayRuleResolver: places the days of holiday rules, with their observed
// days, in every valid year, and the make-up work days after them, as the
// per-year days the work-day tables keep. Internal to the engine.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "orvanta/engine/date.h"
#include "orvanta/engine/holiday_rules.h"
#include "orvanta/engine/make_up_work_days.h"
#include "rule_occurrences.h"
#include "work_day_counter.h"

namespace orvanta {

class HolidayRuleResolver {
 public:
  using MonthDays = WorkDayCounter::MonthDays;

  // The days that are off before any rule: the weekend days (bit w for the
  // Sunday-based weekday w, 1..7), the standard holidays and the per-year
  // holidays of the Holidays text.
  HolidayRuleResolver(std::uint8_t weekendMask, const MonthDays& standard,
                      const std::vector<WorkDayCounter::YearDays>& textYears);

  // Places the rules year by year, each year in the order written, so that
  // a ">next" rule sees the days the rules before it placed.
  void Resolve(const std::vector<HolidayRule>& rules);
  void AddWorkDays(const MakeUpWorkDays& workDays) { workDays_ = &workDays; }

  // The days of every year 100..9999 that has any, for the work-day tables.
  std::vector<WorkDayCounter::YearDays> Years() const;
  RuleOccurrences TakeOccurrences() { return std::move(occurrences_); }

 private:
  // Years 99..10000: the rules of the first and last valid years may place
  // observed days beyond them, which are then dropped.
  static constexpr int kFirstYear = 99;
  static constexpr int kLastYear = 10000;

  // Bit k: day k of a year, from 0 for 1 January. Placing a day needs no
  // civil conversion, only its distance from 1 January.
  using YearBits = std::array<std::uint64_t, 6>;

  struct DayOfYear {
    int slot;  // year - kFirstYear
    int day;   // 0 = 1 January
  };

  // Where the serial day lies, looked for from the year `near`; slot -1
  // outside the years kept.
  DayOfYear Locate(int serial, int near) const;
  bool IsLeapSlot(int slot) const { return january1_[slot + 1] - january1_[slot] == 366; }
  // A rule's day as days from 1 January, for each kind of year (weekday of
  // 1 January times 2, plus 1 in a leap year); kNoDay where it has none. Only
  // for rules whose day does not depend on anything but the kind of year.
  using KindDays = std::array<int, 14>;
  static constexpr int kNoDay = -100000;
  static std::optional<KindDays> KindDaysOf(const HolidayRule& rule);
  int KindOfSlot(int slot) const;

  void ResolveRule(const HolidayRule& rule, int ruleIndex, int year, Date day);
  // A weekend day or a holiday placed so far.
  bool IsOff(Date d, int near) const;
  void Place(Date d, int near);
  Date Observed(const HolidayRule& rule, Date d, int near) const;
  // Marks the make-up work days in the years, adding the years they need.
  void AddWorkDaysTo(std::vector<WorkDayCounter::YearDays>& years) const;

  std::uint8_t weekendMask_;
  std::array<YearBits, 2> standard_{};  // common, leap year
  std::vector<std::int32_t> january1_;  // serials, years kFirstYear..kLastYear + 1
  std::vector<YearBits> holidays_;      // index year - kFirstYear
  const MakeUpWorkDays* workDays_ = nullptr;
  RuleOccurrences occurrences_;
};

}  // namespace orvanta
