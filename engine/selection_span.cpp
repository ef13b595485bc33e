#include "orvanta/engine/selection_span.h"

#include <algorithm>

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

namespace {

// Names are ASCII; the locale plays no part.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

std::optional<SelectionMode> PeriodModeNamed(std::string_view name) {
  if (SameNameIgnoringCase(name, "week")) return SelectionMode::Week;
  if (SameNameIgnoringCase(name, "month")) return SelectionMode::Month;
  if (SameNameIgnoringCase(name, "quarter")) return SelectionMode::Quarter;
  return std::nullopt;
}

}  // namespace orvanta
