// Looking up the control's menu items by name. The tree's names are fixed,
// so a missing one is a fault of the program.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "control/mirt_ctl.h"

namespace orvanta::menu {

inline toolkit::MenuItem& ItemNamed(control::MirtCtl& control, std::string_view name) {
  toolkit::MenuItem* item = control.ContextMenuTree().Find(name);
  if (item == nullptr) throw std::logic_error("the context menu has no item " + std::string(name));
  return *item;
}

}  // namespace orvanta::menu
