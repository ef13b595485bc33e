// Invariant checks for sweeps over many days: each computed record is held
// against the calendar's structure (calendar months from <chrono>, fiscal
// years from the walked model) and against the record of the day before.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date_statistics.h"
#include "tests/engine/reference_calendar.h"

namespace orvanta::test {

// The first few broken invariants of a sweep, with counts of what was seen.
class Findings {
 public:
  explicit Findings(std::size_t limit = 12) : limit_(limit) {}

  void Add(std::string message);
  bool Full() const { return messages_.size() >= limit_; }
  const std::vector<std::string>& Messages() const { return messages_; }

  long records = 0;      // records computed and checked
  long rangeErrors = 0;  // days that threw DateRangeError (each confirmed by the reference)

 private:
  std::size_t limit_;
  std::vector<std::string> messages_;
};

class SweepChecker {
 public:
  // Days to be visited lie in the calendar years firstYear..lastYear.
  SweepChecker(const CalendarSettings& settings, int firstYear, int lastYear, Findings& findings);

  // Computes the record of the day at midnight and checks it, and against
  // the day before when that was the previous visit.
  void Visit(int serial);
  void VisitDays(int firstSerial, int lastSerial);

 private:
  void Fail(int serial, const std::string& what);
  void CheckCommon(int serial, const StatisticsResult& r);
  void CheckRegular(int serial, const StatisticsResult& r);
  void CheckFiscal(int serial, const StatisticsResult& r);
  void CheckFollows(int serial, const StatisticsResult& before, const StatisticsResult& r);

  CalendarSettings settings_;
  Findings& findings_;
  std::optional<FiscalYears> years_;
  std::optional<StatisticsResult> previous_;
  int previousSerial_ = 0;
};

// The first day of the year anchored in `year` under the settings: the
// first of the first month (Regular) or the walked fiscal start.
int YearStartOf(const CalendarSettings& settings, int year);

}  // namespace orvanta::test
