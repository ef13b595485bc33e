// The layouts of a Fiscal year: twelve months whose quarters repeat one
// pattern of 4-4-5, 4-5-4 or 5-4-4 weeks, or thirteen periods of 4 weeks.
// In a long (53-week) year the last month or period takes the extra week.
// Each layout is one row of a table: no code path depends on which it is.
// Not installed: the engine and the view of this repository read it.
#pragma once

#include <array>
#include <cstddef>

#include "calendar_settings.h"

namespace orvanta::fiscal {

namespace detail {

struct LayoutTable {
  int monthsInYear = 0;
  // Index 0 unused; past the last month (up to 14) the index names the first
  // month of the next year, so that a table read one past the last month
  // stays in bounds.
  std::array<int, 15> weeksBefore{};
  // Index 0 unused; week 53 belongs to the last month.
  std::array<int, 54> monthOfWeek{};
};

constexpr LayoutTable MakeTable(int monthsInYear, const std::array<int, 13>& weeksOfMonth) {
  LayoutTable table;
  table.monthsInYear = monthsInYear;
  int weeks = 0;
  for (int m = 1; m <= 14; ++m) {
    table.weeksBefore[m] = weeks;
    if (m > monthsInYear) continue;
    for (int w = weeks + 1; w <= weeks + weeksOfMonth[m - 1]; ++w) table.monthOfWeek[w] = m;
    weeks += weeksOfMonth[m - 1];
  }
  table.monthOfWeek[53] = monthsInYear;
  return table;
}

// Twelve months: the quarter's three months of a, b and c weeks, four times.
constexpr LayoutTable QuarterPattern(int a, int b, int c) {
  return MakeTable(12, {a, b, c, a, b, c, a, b, c, a, b, c, 0});
}

// Indexed by the validated setting; row 0 is never read.
constexpr std::array<LayoutTable, 5> kLayouts = {
    LayoutTable{},
    QuarterPattern(4, 4, 5),                                 // Four_Four_Five
    MakeTable(13, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}),  // Thirteen_x_Four
    QuarterPattern(4, 5, 4),                                 // Four_Five_Four
    QuarterPattern(5, 4, 4),                                 // Five_Four_Four
};

constexpr const LayoutTable& Table(LengthOfFiscalMonth layout) {
  return kLayouts[static_cast<std::size_t>(layout)];
}

}  // namespace detail

// Months (or periods) of a year of the layout.
constexpr int MonthsInYear(LengthOfFiscalMonth layout) {
  return detail::Table(layout).monthsInYear;
}

// The twelve-month layouts make quarters of 13 weeks; 13 periods make none.
constexpr bool HasQuarters(LengthOfFiscalMonth layout) {
  return MonthsInYear(layout) == 12;
}

// Weeks of the year before month m (1..12 or 1..13; one past the last month
// gives 52).
constexpr int WeeksBeforeMonth(LengthOfFiscalMonth layout, int m) {
  return detail::Table(layout).weeksBefore[static_cast<std::size_t>(m)];
}

// Weeks of month m in a year that is long (53 weeks) or not.
constexpr int WeeksInMonth(LengthOfFiscalMonth layout, int m, bool longYear) {
  const int weeks = WeeksBeforeMonth(layout, m + 1) - WeeksBeforeMonth(layout, m);
  return weeks + (longYear && m == MonthsInYear(layout) ? 1 : 0);
}

// The month (period) containing week w (1..53).
constexpr int MonthOfWeek(LengthOfFiscalMonth layout, int w) {
  return detail::Table(layout).monthOfWeek[static_cast<std::size_t>(w)];
}

namespace detail {
// Every row fills 52 weeks, keeps its quarters at 13 weeks, and gives week
// 53 to the last month.
constexpr bool WellFormed(LengthOfFiscalMonth layout) {
  const int months = MonthsInYear(layout);
  if (WeeksBeforeMonth(layout, months + 1) != 52) return false;
  for (int m = 1; m <= months; ++m) {
    if (WeeksInMonth(layout, m, false) < 4) return false;
    if (MonthOfWeek(layout, WeeksBeforeMonth(layout, m) + 1) != m) return false;
    if (HasQuarters(layout) && m % 3 == 0 && WeeksBeforeMonth(layout, m + 1) != 13 * (m / 3)) {
      return false;
    }
  }
  return WeeksInMonth(layout, months, true) == WeeksInMonth(layout, months, false) + 1 &&
         MonthOfWeek(layout, 53) == months;
}
static_assert(WellFormed(LengthOfFiscalMonth::Four_Four_Five));
static_assert(WellFormed(LengthOfFiscalMonth::Thirteen_x_Four));
static_assert(WellFormed(LengthOfFiscalMonth::Four_Five_Four));
static_assert(WellFormed(LengthOfFiscalMonth::Five_Four_Four));
}  // namespace detail

static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Four_Five, 3, false) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Four_Five, 12, false) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Four_Five, 12, true) == 6);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Thirteen_x_Four, 13, true) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Five_Four, 2, false) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Four_Five_Four, 12, true) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Five_Four_Four, 1, false) == 5);
static_assert(WeeksInMonth(LengthOfFiscalMonth::Five_Four_Four, 12, true) == 5);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Four_Five, 13) == 3);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Four_Five, 14) == 4);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Four_Five, 53) == 12);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Thirteen_x_Four, 53) == 13);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Five_Four, 9) == 2);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Four_Five_Four, 10) == 3);
static_assert(MonthOfWeek(LengthOfFiscalMonth::Five_Four_Four, 6) == 2);

}  // namespace orvanta::fiscal
