// The names of option values that the context menu's items and the menu's
// captions spell alike. The months and the first-week rules are not here:
// some of their item captions carry blanks of their own ("January ",
// "1+ Days ", "7    Days") that the captions naming a value leave out.
#pragma once

#include <string_view>

namespace orvanta::control {

inline constexpr std::string_view kCalendarTypeNames[] = {"Fiscal", "Regular"};
inline constexpr std::string_view kWeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                     "Thursday", "Friday", "Saturday"};
inline constexpr std::string_view kFiscalMonthLengthNames[] = {"4-4-5", "13x4"};

}  // namespace orvanta::control
