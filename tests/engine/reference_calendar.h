// A slow, plain model of both calendars, written for the tests: years,
// months and weeks are found by walking days, and every "corresponding day"
// by picking it out of the walked target month. It shares no code with the
// engine beyond the Date and result types.
#pragma once

#include <string>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_statistics.h"

namespace orvanta::test {

// The fiscal years anchored in a span of calendar years, built by walking.
class FiscalYears {
 public:
  // A run of whole weeks: a month, period, quarter or year.
  struct Span {
    int start = 0;  // serial day
    int weeks = 0;
    int End() const { return start + 7 * weeks - 1; }
  };

  // Settings must be valid and Fiscal. Covers the years anchored in
  // firstYear..lastYear (any years, also outside the valid dates).
  FiscalYears(const CalendarSettings& settings, int firstYear, int lastYear);

  // The year anchored in `year` starts on the first day of the week that
  // counts as week 1 for the first day of the first month in that year.
  static int WalkedStart(const CalendarSettings& settings, int year);

  int FirstYear() const { return firstYear_; }
  int LastYear() const { return firstYear_ + static_cast<int>(starts_.size()) - 2; }
  int UnitsPerYear() const { return unitsPerYear_; }
  bool HasQuarters() const { return unitsPerYear_ == 12; }

  // The anchor year of the fiscal year that contains the day.
  int YearOf(int serial) const;
  Span Year(int year) const;
  // Month or period 1..UnitsPerYear of a year.
  Span Month(int year, int month) const;
  // Quarter 1..4 (twelve-month layouts only).
  Span Quarter(int year, int quarter) const;

  // Months and quarters counted across years: index = year * per year + unit - 1.
  long MonthIndex(int year, int month) const;
  Span MonthAt(long index) const;
  Span QuarterAt(long index) const;

 private:
  std::size_t MonthSlot(long index) const;

  int firstYear_;
  int unitsPerYear_;
  std::vector<int> starts_;       // starts of the years firstYear .. lastYear + 1
  std::vector<int> monthStarts_;  // starts of every month of those years, and of the year after
};

// The day with the weekday of d in week min(week, weeks of target) of the
// target span: the corresponding day one or more months, quarters or years away.
int CorrespondingDay(int week, int dayInWeek, FiscalYears::Span target);

struct ReferenceOutcome {
  StatisticsResult result;
  std::string outOfRange;  // the figure that leaves the valid dates; empty when none
};

// The record and lists as the calendar describes them, including which
// figures keep d's time of day. Settings must be valid (see Validated).
ReferenceOutcome ReferenceStatistics(Date d, const CalendarSettings& settings);

}  // namespace orvanta::test
