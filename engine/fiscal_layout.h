// The two layouts of a Fiscal year: twelve months of 4, 4 and 5 weeks, or
// thirteen periods of 4 weeks. In a long (53-week) year the last month or
// period takes the extra week. Internal to the engine.
#pragma once

#include <algorithm>
#include <array>

#include "engine/calendar_settings.h"

namespace orvanta::fiscal {

namespace detail {
// Index 0 unused; index 14 is the first month of the next year, so that a
// table read one past the last month stays in bounds.
constexpr std::array<int, 15> kWeeksBefore445 = {0,  0,  4,  8,  13, 17, 21, 26,
                                                 30, 34, 39, 43, 47, 52, 52};
constexpr std::array<int, 15> kWeeksBefore13x4 = {0,  0,  4,  8,  12, 16, 20, 24,
                                                  28, 32, 36, 40, 44, 48, 52};
constexpr bool Is445(LengthOfFiscalMonth layout) {
  return layout == LengthOfFiscalMonth::Four_Four_Five;
}
}  // namespace detail

// Months (or periods) of a year of the layout.
constexpr int MonthsInYear(LengthOfFiscalMonth layout) {
  return detail::Is445(layout) ? 12 : 13;
}

// Weeks of the year before month m (1..12 or 1..13).
constexpr int WeeksBeforeMonth(LengthOfFiscalMonth layout, int m) {
  return detail::Is445(layout) ? detail::kWeeksBefore445[m] : detail::kWeeksBefore13x4[m];
}

// Weeks of month m in a year that is long (53 weeks) or not.
constexpr int WeeksInMonth(LengthOfFiscalMonth layout, int m, bool longYear) {
  const int weeks = WeeksBeforeMonth(layout, m + 1) - WeeksBeforeMonth(layout, m);
  return weeks + (longYear && m == MonthsInYear(layout) ? 1 : 0);
}

// The month (period) containing week w (1..53).
constexpr int MonthOfWeek(LengthOfFiscalMonth layout, int w) {
  if (!detail::Is445(layout)) return std::min((w - 1) / 4 + 1, 13);
  const int quarter = std::min((w - 1) / 13, 3);   // [0, 3]
  const int weekInQuarter = w - 1 - 13 * quarter;  // [0, 13]
  return 3 * quarter + std::min(weekInQuarter / 4, 2) + 1;
}

static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Four_Five, 3, false) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Four_Five, 12, false) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Four_Five, 12, true) == 6);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Thirteen_x_Four, 13, true) == 5);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Four_Five, 13) == 3);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Four_Five, 14) == 4);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Four_Five, 53) == 12);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Thirteen_x_Four, 53) == 13);

}  // namespace orvanta::fiscal
