// The names of option values that the context menu's items and the menu's
// captions spell alike; the weekdays and months are in
// engine/calendar_names.h. The first-week rules are not here: some of their
// item captions carry blanks of their own ("1+ Days ", "7    Days") that
// the captions naming a value leave out.
#pragma once

#include <string_view>

#include "toolkit/language.h"

namespace orvanta::control {

// The catalogue context of the value names that the menu and the Options
// page both show.
inline constexpr std::string_view kOptionNamesContext = "OptionNames";

inline constexpr std::string_view kCalendarTypeNames[] = {
    ORVANTA_TRANSLATABLE("OptionNames", "Fiscal"), ORVANTA_TRANSLATABLE("OptionNames", "Regular")};
// In the order of the fiscal month length values, which the menu and the
// Options page list.
inline constexpr std::string_view kFiscalMonthLengthNames[] = {"4-4-5", "13x4", "4-5-4", "5-4-4"};

}  // namespace orvanta::control
