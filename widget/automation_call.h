// A member of the control's automation interface called by its name with
// Qt values, as a host's script calls it: the dispatch table's look-up
// (any case) and conversions, with Qt values in and out.
#pragma once

#include <QVariant>
#include <QVariantList>
#include <string_view>

#include "control/mirt_ctl.h"

namespace orvanta::widget {

// A method runs with args and returns its result (an invalid QVariant when
// it has none); a property is read without an argument and written with
// one. Refusals throw: the dispatch table's errors, and those of the member
// itself (DateRangeError, NoWorkDayError).
// Example: CallByName(control, "calendartype", {2}) makes the calendar
// Regular; CallByName(control, "CalendarType", {}) then gives 2.
QVariant CallByName(control::MirtCtl& control, std::string_view name, const QVariantList& args);

}  // namespace orvanta::widget
