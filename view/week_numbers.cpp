#include "week_numbers.h"

#include "orvanta/engine/calendar_functions.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta::view {

int WeekNumberOf(Date firstDay, const CalendarSettings& settings) {
  CalendarSettings fiscal = settings.Validated();
  fiscal.calendarType = CalendarType::Fiscal;
  try {
    // A Fiscal year begins on the first day of a week, so whole weeks
    // count from its start.
    return DateDiff(GetBeginYear(firstDay, fiscal), firstDay) / 7 + 1;
  } catch (const DateRangeError&) {
    return 0;
  }
}

std::array<int, kGridRows> RowWeekNumbers(const MonthGrid& grid, const CalendarSettings& settings) {
  std::array<int, kGridRows> numbers{};
  for (int r = 0; r < kGridRows; ++r) {
    numbers[static_cast<std::size_t>(r)] = WeekNumberOf(grid.DateOf({r, 0}), settings);
  }
  return numbers;
}

}  // namespace orvanta::view
