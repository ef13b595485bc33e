// MonthGrid: which day each cell of the six-week day grid shows. Pure: no
// widgets, no control state.
#pragma once

#include <compare>
#include <optional>

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"

namespace orvanta::view {

inline constexpr int kGridRows = 6;
inline constexpr int kGridCols = 7;

struct GridCellPos {
  int row = 0;  // [0, 5]
  int col = 0;  // [0, 6]

  bool operator==(const GridCellPos&) const = default;
};

class MonthGrid {
 public:
  // The grid of the month or period that runs from beginMonth to
  // endOfMonth. Column 0 is the settings' first day of the week. The grid
  // starts in the week that holds beginMonth, one week earlier for a 13x4
  // Fiscal calendar and for a 28-day period that begins on the first day of
  // the week (every four-week month of 4-4-5, 4-5-4 and 5-4-4), so that a
  // week of the neighbouring period always shows above.
  // Example (Regular, Sunday): January 2000 starts on 1999-12-26; February
  // 2015 (28 days from a Sunday) on 2015-01-25.
  static MonthGrid ForPeriod(Date beginMonth, Date endOfMonth, const CalendarSettings& settings);
  explicit constexpr MonthGrid(Date firstCellDate) : firstCellDate_(firstCellDate) {}

  constexpr Date FirstCellDate() const { return firstCellDate_; }
  // The date of the cell; the first cell's time of day is kept.
  constexpr Date DateOf(GridCellPos cell) const {
    return firstCellDate_ + (cell.row * kGridCols + cell.col);
  }
  // The cell that shows d (times of day ignored); nullopt when d is not on
  // the grid.
  std::optional<GridCellPos> CellOf(Date d) const;

 private:
  Date firstCellDate_;
};

}  // namespace orvanta::view
