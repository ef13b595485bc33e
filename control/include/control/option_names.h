// The names of option values that the context menu's items and the menu's
// captions spell alike; the weekdays and months are in
// engine/calendar_names.h. The first-week rules are not here: some of their
// item captions carry blanks of their own ("1+ Days ", "7    Days") that
// the captions naming a value leave out.
#pragma once

#include <cstddef>
#include <string>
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

// The name of an option's value (from 1) in a language, as the menu's
// captions and items and the Options page's lists show it.
inline std::string CalendarTypeName(const toolkit::Language& language, int value) {
  return language.Translate(kOptionNamesContext,
                            kCalendarTypeNames[static_cast<std::size_t>(value - 1)]);
}
inline std::string WeekdayName(const toolkit::Language& language, int value) {
  return language.WeekdayName(value, toolkit::NameForm::Long);
}
inline std::string MonthName(const toolkit::Language& language, int value) {
  return language.MonthName(value, toolkit::NameForm::Long);
}
// Digits and letters that read alike in every language.
inline std::string FiscalMonthLengthName(const toolkit::Language&, int value) {
  return std::string(kFiscalMonthLengthNames[static_cast<std::size_t>(value - 1)]);
}

}  // namespace orvanta::control
