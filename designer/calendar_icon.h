// The widget box icon of the calendar control, drawn rather than shipped:
// a leaf of a wall calendar with its heading, the day grid and one day
// selected.
#pragma once

#include <QIcon>

namespace orvanta::designer {

QIcon CalendarIcon();

}  // namespace orvanta::designer
