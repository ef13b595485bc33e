// RuleOccurrences: every day a holiday rule gave, the observed days
// included, grouped by the year whose rule gave it, so that a day's rules
// are found among a few neighbouring years. Internal to the engine.
#pragma once

#include <cstdint>
#include <vector>

namespace orvanta {

struct RuleOccurrence {
  std::int32_t serial;
  std::int32_t ruleAndObserved;  // index among the rules, in the order written, times 2; + 1
                                 // for the rule's observed day rather than its day

  int Rule() const { return ruleAndObserved / 2; }
  bool Observed() const { return ruleAndObserved % 2 != 0; }
};

class RuleOccurrences {
 public:
  static constexpr int kFirstYear = 100;
  static constexpr int kLastYear = 9999;
  // How far from its year a rule's day may land: an offset of up to 366
  // days, then a search for a free day of up to as many.
  static constexpr int kReachInYears = 3;

  // Starts the occurrences of the next year; years come in ascending order
  // from kFirstYear.
  void BeginYear() { yearStarts_.push_back(static_cast<std::int32_t>(occurrences_.size())); }
  void Add(int serial, int rule, bool observed) {
    occurrences_.push_back({serial, rule * 2 + (observed ? 1 : 0)});
  }
  void Reserve(std::size_t count) { occurrences_.reserve(count); }

  // Calls visit for every occurrence on the serial day, whose civil year is
  // `year`, in the order the years and rules gave them.
  template <typename Visit>
  void ForEachOn(int serial, int year, Visit visit) const {
    const int resolved = static_cast<int>(yearStarts_.size());
    for (int y = year - kReachInYears; y <= year + kReachInYears; ++y) {
      const int slot = y - kFirstYear;
      if (slot < 0 || slot >= resolved) continue;
      const std::int32_t end = slot + 1 < resolved ? yearStarts_[slot + 1]
                                                   : static_cast<std::int32_t>(occurrences_.size());
      for (std::int32_t i = yearStarts_[slot]; i < end; ++i) {
        if (occurrences_[i].serial == serial) visit(occurrences_[i]);
      }
    }
  }

 private:
  std::vector<RuleOccurrence> occurrences_;
  std::vector<std::int32_t> yearStarts_;  // index year - kFirstYear
};

}  // namespace orvanta
