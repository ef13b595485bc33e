#include "option_captions.h"

#include "control/option_names.h"

namespace orvanta::menu {
namespace {

using control::MirtCtl;
using toolkit::Language;

// The names the option submenus' captions give a first-week rule.
constexpr std::string_view kFirstWeekRules[] = {
    ORVANTA_TRANSLATABLE("ContextMenu", "1+ Days"), ORVANTA_TRANSLATABLE("ContextMenu", "2+ Days"),
    ORVANTA_TRANSLATABLE("ContextMenu", "3+ Days"), ORVANTA_TRANSLATABLE("ContextMenu", "4+ Days"),
    ORVANTA_TRANSLATABLE("ContextMenu", "5+ Days"), ORVANTA_TRANSLATABLE("ContextMenu", "6+ Days"),
    ORVANTA_TRANSLATABLE("ContextMenu", "7 Days")};

// The captions of the first-week items: some carry blanks of their own
// ("1+ Days ", "7    Days"); the menu shows them as they are.
constexpr std::string_view kFirstWeekItems[] = {
    ORVANTA_TRANSLATABLE("ContextMenu", "1+ Days "), ORVANTA_TRANSLATABLE("ContextMenu", "2+ Days"),
    ORVANTA_TRANSLATABLE("ContextMenu", "3+ Days"),  ORVANTA_TRANSLATABLE("ContextMenu", "4+ Days"),
    ORVANTA_TRANSLATABLE("ContextMenu", "5+ Days"),  ORVANTA_TRANSLATABLE("ContextMenu", "6+ Days"),
    ORVANTA_TRANSLATABLE("ContextMenu", "7    Days")};

std::size_t Index(int value) {
  return static_cast<std::size_t>(value - 1);
}

// The first month's item carries a blank after its name.
std::string MonthItem(const Language& language, int value) {
  return control::MonthName(language, value) + (value == 1 ? " " : "");
}

std::string FirstWeekRule(const Language& language, int value) {
  return language.Translate(kMenuContext, kFirstWeekRules[Index(value)]);
}

std::string FirstWeekItem(const Language& language, int value) {
  return language.Translate(kMenuContext, kFirstWeekItems[Index(value)]);
}

}  // namespace

const std::array<OptionSubmenu, 5> kOptionSubmenus = {{
    {"mnuCTYP", ORVANTA_TRANSLATABLE("ContextMenu", "Calendar Type"),
     //: %1 is the calendar type in force
     ORVANTA_TRANSLATABLE("ContextMenu", "CalendarType is %1"),
     static_cast<int>(std::size(control::kCalendarTypeNames)), &control::CalendarTypeName,
     &control::CalendarTypeName, &MirtCtl::CalendarType},
    {"mnuFDOW", ORVANTA_TRANSLATABLE("ContextMenu", "First Day Of Week"),
     //: %1 is the weekday the weeks begin with
     ORVANTA_TRANSLATABLE("ContextMenu", "FirstDayOfWeek is %1"), 7, &control::WeekdayName,
     &control::WeekdayName, &MirtCtl::FirstDayOfWeek},
    {"mnuFMOY", ORVANTA_TRANSLATABLE("ContextMenu", "First Month Of Year"),
     //: %1 is the month the year begins with
     ORVANTA_TRANSLATABLE("ContextMenu", "FirstMonthOfYear is %1"), 12, &control::MonthName,
     &MonthItem, &MirtCtl::FirstMonthOfYear},
    {"mnuLOFM", ORVANTA_TRANSLATABLE("ContextMenu", "Length Of Fiscal Months"),
     //: %1 is the fiscal month layout (4-4-5, 13x4, ...)
     ORVANTA_TRANSLATABLE("ContextMenu", "LengthOfFiscalMonth is %1"),
     static_cast<int>(std::size(control::kFiscalMonthLengthNames)), &control::FiscalMonthLengthName,
     &control::FiscalMonthLengthName, &MirtCtl::LengthOfFiscalMonth},
    {"mnuFWIY", ORVANTA_TRANSLATABLE("ContextMenu", "First Week In Year"),
     //: %1 is the rule for the year's first week
     ORVANTA_TRANSLATABLE("ContextMenu", "FirstWeekInYear is %1"),
     static_cast<int>(std::size(kFirstWeekRules)), &FirstWeekRule, &FirstWeekItem,
     &MirtCtl::FirstWeekInYear},
}};

}  // namespace orvanta::menu
