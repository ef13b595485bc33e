// How people reach the control's children with the keyboard and with
// assistive tools: the Tab order, which children take the focus, and what
// the grid's cells and the spinners' buttons are called.
#pragma once

#include "assembly/qt/qt_placed_control.h"

namespace orvanta::widget {

// Tab goes from the month list to the year box to the day grid; the
// heading and the week column take no focus. The day grid's cells are
// named by their dates and its columns by the weekdays, in the user's
// locale; the week column's cells by their weeks. The tables' names and
// what a day is besides its date are in the control's language. (The view
// names the spinners' buttons.)
void PrepareFaceAccess(assembly::qt::QtPlacedControl& placed);

}  // namespace orvanta::widget
