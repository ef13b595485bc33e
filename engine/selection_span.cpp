#include "orvanta/engine/selection_span.h"

namespace orvanta {

DateSpan PeriodSpan(const engine::DateStatistics& statistics, SelectionMode mode) {
  switch (mode) {
    case SelectionMode::Week:
      return {statistics.BeginWeek, statistics.EndOfWeek};
    case SelectionMode::Month:
      return {statistics.BeginMonth, statistics.EndOfMonth};
    case SelectionMode::Quarter:
      // Thirteen periods make no quarters: the record's are empty.
      if (statistics.QuarterNumber == 0) break;
      return {statistics.BeginQuarter, statistics.EndOfQuarter};
    case SelectionMode::SingleDate:
    case SelectionMode::DateRange:
      break;
  }
  return {statistics.StatsDate, statistics.StatsDate};
}

}  // namespace orvanta
