// Looking up the context menu's items by name. The tree's names are fixed,
// so a missing one is a fault of the program.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/menu.h"

namespace orvanta::menu {

inline toolkit::MenuItem& ItemNamed(toolkit::MenuItem& root, std::string_view name) {
  toolkit::MenuItem* item = root.Find(name);
  if (item == nullptr) throw std::logic_error("the context menu has no item " + std::string(name));
  return *item;
}

}  // namespace orvanta::menu
