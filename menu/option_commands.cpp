#include "option_commands.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "menu_items.h"
namespace orvanta::menu {
namespace {

using control::MirtCtl;

// A submenu whose item k (from 1) sets its option to k.
struct OptionSubmenu {
  std::string_view name;
  void (MirtCtl::*setter)(std::int32_t);
};

constexpr OptionSubmenu kOptionSubmenus[] = {
    {"mnuCTYP", &MirtCtl::SetCalendarType},     {"mnuFDOW", &MirtCtl::SetFirstDayOfWeek},
    {"mnuFMOY", &MirtCtl::SetFirstMonthOfYear}, {"mnuLOFM", &MirtCtl::SetLengthOfFiscalMonth},
    {"mnuFWIY", &MirtCtl::SetFirstWeekInYear},
};

struct Switch {
  std::string_view name;
  bool (MirtCtl::*getter)() const;
  void (MirtCtl::*setter)(bool);
};

constexpr Switch kSwitches[] = {
    {"mnuHiliteHolidays", &MirtCtl::HiliteHolidays, &MirtCtl::SetHiliteHolidays},
    {"mnuShowDateStatistics", &MirtCtl::ShowDateStatistics, &MirtCtl::SetShowDateStatistics},
    {"mnuSkipToSameDayNumber", &MirtCtl::SkipToSameDayNumber, &MirtCtl::SetSkipToSameDayNumber},
};

}  // namespace

void WireOptionCommands(MirtCtl& control, toolkit::MenuItem& root) {
  // A setter that throws has not returned: no NewOptions then.
  for (const OptionSubmenu& submenu : kOptionSubmenus) {
    const auto& items = ItemNamed(root, submenu.name).Children();
    for (std::size_t k = 0; k < items.size(); ++k) {
      const auto value = static_cast<std::int32_t>(k + 1);
      items[k]->click = [&control, setter = submenu.setter, value] {
        (control.*setter)(value);
        control.RaiseNewOptions();
      };
    }
  }
  for (const Switch& flip : kSwitches) {
    ItemNamed(root, flip.name).click = [&control, flip] {
      (control.*flip.setter)(!(control.*flip.getter)());
      control.RaiseNewOptions();
    };
  }
}

}  // namespace orvanta::menu
