#include "menu/holiday_commands.h"

#include <string>
#include <string_view>

#include "engine/holiday_edits.h"
#include "menu/menu_items.h"

namespace orvanta::menu {
namespace {

using Edit = bool (*)(HolidayParts&, Date);

// The edit on a copy of the parts, then the common finish. The host's
// NewOptions handler runs before the grid is drawn again.
void RunHolidayCommand(control::MirtCtl& control, Edit edit, std::string_view submenuItem) {
  HolidayParts parts = control.State().holidayCalendar.Parts();
  const bool marked = edit(parts, control.DateSelected());
  ItemNamed(control, submenuItem).SetChecked(marked);
  control.SetHolidays(parts.Joined());
  control.RaiseNewOptions();
  control.RefreshGrid();
}

}  // namespace

void ToggleWeekendDay(control::MirtCtl& control) {
  RunHolidayCommand(control, &orvanta::ToggleWeekendDay, "mnuWeekend");
}

void ToggleStandardHoliday(control::MirtCtl& control) {
  RunHolidayCommand(control, &orvanta::ToggleStandardHoliday, "mnuStdHDay");
}

void ToggleYearHoliday(control::MirtCtl& control) {
  RunHolidayCommand(control, &orvanta::ToggleYearHoliday, "mnuYrHDay");
}

void WireHolidayCommands(control::MirtCtl& control) {
  using Command = void (*)(control::MirtCtl&);
  const struct {
    std::string_view item;
    Command command;
  } wiring[] = {
      {"mnuWeekend", &ToggleWeekendDay},      {"mnuXWeekend", &ToggleWeekendDay},
      {"mnuStdHDay", &ToggleStandardHoliday}, {"mnuXStdHDay", &ToggleStandardHoliday},
      {"mnuYrHDay", &ToggleYearHoliday},      {"mnuXYrHDay", &ToggleYearHoliday},
  };
  for (const auto& entry : wiring) {
    ItemNamed(control, entry.item).click = [&control, command = entry.command] {
      command(control);
    };
  }
}

}  // namespace orvanta::menu
