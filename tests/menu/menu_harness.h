// A placed control with its view and context menu on the headless backend.
// The host's side records every popup and, when told, picks an item from
// the open menu; property-changed notifications are logged by name.
#pragma once

#include <string>
#include <vector>

#include "menu/context_menu.h"
#include "tests/view/calendar_harness.h"
#include "toolkit/menu.h"

namespace orvanta::menu::test {

using view::test::D;
using view::test::kFiscal;
using view::test::kRegular;

inline constexpr std::int32_t kNone = 1;
inline constexpr std::int32_t kHolidaysOnly = 2;
inline constexpr std::int32_t kOptionsOnly = 3;
inline constexpr std::int32_t kBoth = 4;

// What the host saw when the menu popped up.
struct Popup {
  toolkit::Twips x = 0;
  toolkit::Twips y = 0;
};

class MenuHarness : public view::test::CalendarHarness {
 public:
  explicit MenuHarness(Date today = D(2000, 1, 15)) : CalendarHarness(today) {
    backend.onPopupMenu = [this](toolkit::MenuItem& root, toolkit::Twips x, toolkit::Twips y) {
      popups.push_back({x, y});
      if (choose.empty()) return;
      const std::string item = std::exchange(choose, {});
      root.Find(item)->click();
    };
    backend.onPropertyChanged = [this](std::string_view name) { changed.emplace_back(name); };
  }

  // Releases the right button over the day grid.
  void RightClick() { Days().UserMouseUp(toolkit::kRightButton, 0, 0, 0); }

  // Opens the menu and picks the item from it.
  void Choose(std::string item) {
    choose = std::move(item);
    RightClick();
  }

  toolkit::MenuItem& Item(std::string_view name) { return *menu.Tree().Find(name); }

  // The names of the visible items directly under parent, in menu order.
  std::vector<std::string> Shown(std::string_view parent = "mnuCalOpt") {
    std::vector<std::string> names;
    for (const auto& child : Item(parent).Children()) {
      if (child->Visible()) names.push_back(child->Name());
    }
    return names;
  }

  // Forgets what was recorded so far.
  void ClearLogs() {
    log.lines.clear();
    changed.clear();
    popups.clear();
  }

  ContextMenu& menu = placed.Menu();
  std::vector<Popup> popups;
  std::vector<std::string> changed;
  std::string choose;
};

}  // namespace orvanta::menu::test
