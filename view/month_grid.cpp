#include "view/month_grid.h"

#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/fiscal_layout.h"

namespace orvanta::view {

MonthGrid MonthGrid::ForPeriod(Date beginMonth, Date endOfMonth, const CalendarSettings& settings) {
  const CalendarSettings s = settings.Validated();
  const int days = DateDiff(beginMonth, endOfMonth) + 1;
  const int weekday = Weekday(beginMonth, static_cast<int>(s.firstDayOfWeek));  // [1, 7]
  const bool thirteenPeriods =
      s.calendarType == CalendarType::Fiscal && fiscal::MonthsInYear(s.lengthOfFiscalMonth) == 13;
  const bool weekEarlier = thirteenPeriods || (weekday == 1 && days == 28);
  return MonthGrid(beginMonth + (1 - weekday) - (weekEarlier ? 7 : 0));
}

std::optional<GridCellPos> MonthGrid::CellOf(Date d) const {
  const int index = DateDiff(firstCellDate_, d);
  if (index < 0 || index >= kGridRows * kGridCols) return std::nullopt;
  return GridCellPos{index / kGridCols, index % kGridCols};
}

}  // namespace orvanta::view
