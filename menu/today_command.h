// The "Go to Today" command of the context menu (mnuToday): it selects the
// date of the control's clock as a click on that day would, raising
// NewDateSelected with the clicked flag and redrawing the grid.
#pragma once

#include "control/mirt_ctl.h"
#include "toolkit/menu.h"
#include "view/calendar_view.h"

namespace orvanta::menu {

inline constexpr const char* kTodayItem = "mnuToday";

// Puts the command on the click of mnuToday.
void WireTodayCommand(control::MirtCtl& control, view::CalendarView& view, toolkit::MenuItem& root);

}  // namespace orvanta::menu
