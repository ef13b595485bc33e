// The option commands of the context menu: each item of the five option
// submenus assigns its value through the control's public setter, each of
// the three switches assigns the complement of its property; then NewOptions
// is raised, also when the value stayed. What the setter redraws is all.
#pragma once

#include "control/mirt_ctl.h"
#include "toolkit/menu.h"

namespace orvanta::menu {

// Puts the commands on the clicks of mnuCTYP1 .. mnuFWIY7 and of
// mnuHiliteHolidays, mnuShowDateStatistics and mnuSkipToSameDayNumber.
void WireOptionCommands(control::MirtCtl& control, toolkit::MenuItem& root);

}  // namespace orvanta::menu
