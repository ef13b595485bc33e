// HolidayRules: the holidays a country defines by rule, parsed from text.
//
// Entries are separated by ";" or line breaks; blanks around the parts of an
// entry are ignored and words may be written in any case:
//   DAY [OFFSET] [OBSERVANCE] [@YEARS] [=NAME]
// DAY: "M/D" (2/29 only in leap years); "M/nWWW", the n-th weekday of month
//   M with n 1..5, or -1 for the last ("11/4Thu", "5/-1Mon"); "Easter";
//   "OrthodoxEaster".
// OFFSET: "+N" or "-N" days, N up to 366 ("Easter-2").
// OBSERVANCE: ">nearest" (Saturday to Friday, Sunday to Monday), ">monday"
//   (Saturday and Sunday to Monday), ">sunday" (Sunday to Monday), ">next"
//   (a weekend day or a day already a holiday moves to the next day that is
//   neither).
// YEARS: "@1986-", "@-2020", "@1971-2020", "@2024", years 100..9999.
// NAME: the rest of the entry.
// Example: "1/3Mon @1986- =Birthday of Martin Luther King, Jr.; 12/25>next".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "date.h"

namespace orvanta {

enum class HolidayObservance { None, Nearest, Monday, Sunday, Next };

struct HolidayRule {
  enum class Anchor { Fixed, NthWeekday, Easter, OrthodoxEaster };

  static constexpr int kLast = -1;  // the ordinal of the month's last weekday

  Anchor anchor = Anchor::Fixed;
  int month = 1;    // Fixed and NthWeekday
  int day = 1;      // Fixed
  int ordinal = 1;  // NthWeekday: 1..5 or kLast
  int weekday = 0;  // NthWeekday: 0 = Sunday .. 6 = Saturday
  int offset = 0;   // days after the anchor's day (before it when negative)
  HolidayObservance observance = HolidayObservance::None;
  int firstYear = 100;
  int lastYear = 9999;
  std::string name;

  // The rule's day in the year, offset included, before any observance;
  // nullopt when the year has none: outside the rule's years, 2/29 of a
  // common year, a fifth weekday the month lacks.
  // Example: {NthWeekday, month 11, ordinal 4, weekday 4}.DayIn(2026) is
  // 2026-11-26.
  std::optional<Date> DayIn(int year) const;

  bool operator==(const HolidayRule&) const = default;
};

class HolidayRules {
 public:
  HolidayRules() = default;
  // Throws HolidayEntryError naming the first malformed entry; empty
  // entries are skipped.
  static HolidayRules Parse(std::string_view text);

  const std::vector<HolidayRule>& Rules() const { return rules_; }
  bool Empty() const { return rules_.empty(); }

 private:
  std::vector<HolidayRule> rules_;
};

}  // namespace orvanta
