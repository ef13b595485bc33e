#include "today_command.h"

#include <optional>
#include <utility>

#include "menu_items.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/statistics.h"
#include "view/calendar_lists.h"

namespace orvanta::menu {
namespace {

bool Listed(const view::CalendarView& view, int year) {
  const std::optional<std::pair<int, int>> listed = view.ListedYears();
  return listed && listed->first <= year && year <= listed->second;
}

// Everything is checked before anything moves: a refused Go to Today leaves
// the year list, the date and the grid as they were.
void GoToToday(control::MirtCtl& control, view::CalendarView& view) {
  const Date today = control.TodayClock().Today();
  const int year = Year(today);
  // A day beyond the date limits is refused, as a click on it is.
  if (!control.WithinLimits(today)) return;
  // A day the year list cannot reach stays out of reach, as for a click.
  const view::YearList list = view::YearListFor(year, control.YearSpan());
  if (year < list.first || year > list.last) return;
  try {
    static_cast<void>(ComputeStatistics(today, control.Settings()));
  } catch (const DateRangeError&) {
    return;
  }
  if (!Listed(view, year)) {
    // Quietly: the reselected year list must not move the date on its own.
    const control::MirtCtl::GridBusyGuard busy(control);
    view.LoadYearList(year, control.YearSpan());
  }
  control.GetDateStatistics(today, true);
  view.RefreshGrid(false);
}

}  // namespace

void WireTodayCommand(control::MirtCtl& control, view::CalendarView& view,
                      toolkit::MenuItem& root) {
  ItemNamed(root, kTodayItem).click = [&control, &view] { GoToToday(control, view); };
}

}  // namespace orvanta::menu
