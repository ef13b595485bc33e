#include "menu/today_command.h"

#include <optional>
#include <utility>

#include "engine/date_operations.h"
#include "menu/menu_items.h"

namespace orvanta::menu {
namespace {

bool Listed(const view::CalendarView& view, int year) {
  const std::optional<std::pair<int, int>> listed = view.ListedYears();
  return listed && listed->first <= year && year <= listed->second;
}

void GoToToday(control::MirtCtl& control, view::CalendarView& view) {
  const Date today = control.TodayClock().Today();
  const int year = Year(today);
  if (!Listed(view, year)) {
    // Quietly: the reselected year list must not move the date on its own.
    const control::MirtCtl::GridBusyGuard busy(control);
    view.LoadYearList(year, control.YearSpan());
  }
  // A day the year list cannot reach stays out of reach, as for a click.
  if (!Listed(view, year)) return;
  try {
    control.GetDateStatistics(today, true);
  } catch (const DateRangeError&) {
    return;
  }
  view.RefreshGrid(false);
}

}  // namespace

void WireTodayCommand(control::MirtCtl& control, view::CalendarView& view) {
  ItemNamed(control, kTodayItem).click = [&control, &view] { GoToToday(control, view); };
}

}  // namespace orvanta::menu
