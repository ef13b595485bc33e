#include "holiday_commands.h"

#include <string>
#include <string_view>

#include "menu_items.h"
#include "orvanta/engine/holiday_edits.h"

namespace orvanta::menu {
namespace {

using Edit = bool (*)(HolidayParts&, Date);

// The edit on a copy of the parts, then the common finish. The host's
// NewOptions handler runs before the grid is drawn again.
void RunHolidayCommand(control::MirtCtl& control, toolkit::MenuItem& root, Edit edit,
                       std::string_view submenuItem) {
  HolidayParts parts = control.State().holidayCalendar.Parts();
  const bool marked = edit(parts, control.DateSelected());
  ItemNamed(root, submenuItem).SetChecked(marked);
  control.SetHolidays(parts.Joined());
  control.RaiseNewOptions();
  control.RefreshGrid();
}

}  // namespace

void ToggleWeekendDay(control::MirtCtl& control, toolkit::MenuItem& root) {
  RunHolidayCommand(control, root, &orvanta::ToggleWeekendDay, "mnuWeekend");
}

void ToggleStandardHoliday(control::MirtCtl& control, toolkit::MenuItem& root) {
  RunHolidayCommand(control, root, &orvanta::ToggleStandardHoliday, "mnuStdHDay");
}

void ToggleYearHoliday(control::MirtCtl& control, toolkit::MenuItem& root) {
  RunHolidayCommand(control, root, &orvanta::ToggleYearHoliday, "mnuYrHDay");
}

void WireHolidayCommands(control::MirtCtl& control, toolkit::MenuItem& root) {
  using Command = void (*)(control::MirtCtl&, toolkit::MenuItem&);
  const struct {
    std::string_view item;
    Command command;
  } wiring[] = {
      {"mnuWeekend", &ToggleWeekendDay},      {"mnuXWeekend", &ToggleWeekendDay},
      {"mnuStdHDay", &ToggleStandardHoliday}, {"mnuXStdHDay", &ToggleStandardHoliday},
      {"mnuYrHDay", &ToggleYearHoliday},      {"mnuXYrHDay", &ToggleYearHoliday},
  };
  for (const auto& entry : wiring) {
    ItemNamed(root, entry.item).click = [&control, &root, command = entry.command] {
      command(control, root);
    };
  }
}

}  // namespace orvanta::menu
