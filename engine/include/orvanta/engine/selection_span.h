// What a calendar selects for a date: the date alone, a range between two
// ends, or the whole week, month (fiscal month or period) or quarter that
// holds it, under the calendar in force.
#pragma once

#include <cstdint>

#include "date.h"
#include "date_statistics.h"

namespace orvanta {

// The values of the automation interface (mirtSelectionMode).
enum class SelectionMode : std::int16_t {
  SingleDate = 1,
  DateRange = 2,
  Week = 3,
  Month = 4,
  Quarter = 5
};

// The first and last day of a selection, both selected.
struct DateSpan {
  Date first;
  Date last;

  bool operator==(const DateSpan&) const = default;
};

// The week, month or quarter of the record's date, as its own figures
// bound it (BeginWeek..EndOfWeek and so on); the date itself for
// SingleDate and DateRange, whose other end the record does not know, and
// for a quarter of a 13x4 calendar, which has none.
DateSpan PeriodSpan(const engine::DateStatistics& statistics, SelectionMode mode);

}  // namespace orvanta
