// The holiday commands of the context menu. Each flips one kind of holiday
// for the selected date in the control's Holidays parts, sets the check
// mark of its item in the holiday submenu (also when chosen from the
// top-level items), writes the whole text back through the Holidays setter,
// raises NewOptions and redraws the grid. They look neither at ContextMenu
// nor at Ready.
#pragma once

#include "control/mirt_ctl.h"
#include "toolkit/menu.h"

namespace orvanta::menu {

void ToggleWeekendDay(control::MirtCtl& control, toolkit::MenuItem& root);
void ToggleStandardHoliday(control::MirtCtl& control, toolkit::MenuItem& root);
void ToggleYearHoliday(control::MirtCtl& control, toolkit::MenuItem& root);

// Puts the commands on the clicks of mnuWeekend and mnuXWeekend,
// mnuStdHDay and mnuXStdHDay, mnuYrHDay and mnuXYrHDay.
void WireHolidayCommands(control::MirtCtl& control, toolkit::MenuItem& root);

}  // namespace orvanta::menu
