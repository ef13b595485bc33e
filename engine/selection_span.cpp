#include "orvanta/engine/selection_span.h"

namespace orvanta {

DateSpan PeriodSpan(const engine::DateStatistics& statistics, SelectionMode mode) {
  switch (mode) {
    case SelectionMode::Week:
      return {statistics.BeginWeek, statistics.EndOfWeek};
    case SelectionMode::Month:
      return {statistics.BeginMonth, statistics.EndOfMonth};
    case SelectionMode::Quarter:
      // A year of thirteen periods has no quarters (QuarterNumber 0 and
      // zero dates): the date stands alone.
      if (statistics.QuarterNumber == 0) break;
      return {statistics.BeginQuarter, statistics.EndOfQuarter};
    case SelectionMode::SingleDate:
    case SelectionMode::DateRange:
      break;
  }
  return {statistics.StatsDate, statistics.StatsDate};
}

std::optional<SelectionMode> PeriodModeNamed(std::string_view name) {
  if (name == "week") return SelectionMode::Week;
  if (name == "month") return SelectionMode::Month;
  if (name == "quarter") return SelectionMode::Quarter;
  return std::nullopt;
}

}  // namespace orvanta
