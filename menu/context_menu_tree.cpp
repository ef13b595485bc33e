#include "menu/context_menu_tree.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "option_captions.h"
#include "orvanta/engine/calendar_settings.h"

namespace orvanta::menu {
namespace {

using toolkit::MenuItem;

// The items whose captions stay the same whatever the options.
struct FixedItem {
  std::string_view name;
  std::string_view caption;
};

constexpr FixedItem kFixedItems[] = {
    {"mnuHiliteHolidays", ORVANTA_TRANSLATABLE("ContextMenu", "Hilite Holidays")},
    {"mnuShowDateStatistics", ORVANTA_TRANSLATABLE("ContextMenu", "Show Date Statistics")},
    {"mnuSkipToSameDayNumber", ORVANTA_TRANSLATABLE("ContextMenu", "Skip To Same Day #")},
    {"mnuToday", ORVANTA_TRANSLATABLE("ContextMenu", "Go to Today")},
};

MenuItem& Item(MenuItem& root, std::string_view name) {
  MenuItem* item = root.Find(name);
  if (item == nullptr) throw std::logic_error("the context menu has no item " + std::string(name));
  return *item;
}

// Checks the item of the value in force and clears the others.
void CheckValue(MenuItem& submenu, int value) {
  const auto& items = submenu.Children();
  for (std::size_t k = 0; k < items.size(); ++k) {
    items[k]->SetChecked(static_cast<int>(k) + 1 == value);
  }
}

// The items without their captions, which WriteCaptions gives them; only
// the separators and the holiday items' placeholders, which the opening
// replaces, have theirs.
std::unique_ptr<MenuItem> BuildTree() {
  auto root = std::make_unique<MenuItem>("mnuCalOpt", "Options");
  for (const OptionSubmenu& submenu : kOptionSubmenus) {
    MenuItem& parent = root->Add(std::string(submenu.name), {});
    for (int k = 1; k <= submenu.values; ++k) {
      parent.Add(std::string(submenu.name) + std::to_string(k), {});
    }
  }
  root->Add("mnuDummy1", "-");
  root->Add("mnuHiliteHolidays", {});
  root->Add("mnuShowDateStatistics", {});
  root->Add("mnuSkipToSameDayNumber", {});
  // Shown only while ShowToday marks today's cell.
  root->Add("mnuToday", {}).SetVisible(false);
  root->Add("mnuDummy2", "-");
  MenuItem& holiday = root->Add("mnuHoliday", "<Holiday>");
  holiday.Add("mnuWeekend", "<Weekend>");
  holiday.Add("mnuStdHDay", "<StdHDay>");
  holiday.Add("mnuYrHDay", "<YrHDay>");
  root->Add("mnuXWeekend", "<X-Weekend>");
  root->Add("mnuXStdHDay", "<X-StdHDay>");
  root->Add("mnuXYrHDay", "<X-YrHDay>");
  return root;
}

}  // namespace

ContextMenuTree::ContextMenuTree(control::MirtCtl& control)
    : control_(control), root_(BuildTree()) {
  WriteCaptions(control_.Language());
  RefreshMarks();
  control_.SetMenuMarksObserver([this] { RefreshMarks(); });
}

ContextMenuTree::~ContextMenuTree() {
  control_.SetMenuMarksObserver(nullptr);
}

void ContextMenuTree::WriteCaptions(const toolkit::Language& language) {
  for (const OptionSubmenu& submenu : kOptionSubmenus) {
    MenuItem& parent = Item(*root_, submenu.name);
    parent.SetCaption(language.Translate(kMenuContext, submenu.caption));
    const auto& items = parent.Children();
    for (std::size_t k = 0; k < items.size(); ++k) {
      items[k]->SetCaption(submenu.itemCaption(language, static_cast<int>(k) + 1));
    }
  }
  for (const FixedItem& item : kFixedItems) {
    Item(*root_, item.name).SetCaption(language.Translate(kMenuContext, item.caption));
  }
}

void ContextMenuTree::RefreshMarks() {
  // The getters' values: a stored value out of range counts as 1.
  const int values[] = {control_.CalendarType(), control_.FirstDayOfWeek(),
                        control_.FirstMonthOfYear(), control_.LengthOfFiscalMonth(),
                        control_.FirstWeekInYear()};
  static_assert(std::size(values) == std::tuple_size_v<decltype(kOptionSubmenus)>);
  for (std::size_t g = 0; g < std::size(values); ++g) {
    CheckValue(Item(*root_, kOptionSubmenus[g].name), values[g]);
  }

  // Fiscal rules mean nothing to a Regular calendar, and day-number
  // skipping nothing to a Fiscal one.
  const bool fiscal = control_.CalendarType() == static_cast<int>(orvanta::CalendarType::Fiscal);
  Item(*root_, "mnuLOFM").SetEnabled(fiscal);
  Item(*root_, "mnuFWIY").SetEnabled(fiscal);
  MenuItem& skip = Item(*root_, "mnuSkipToSameDayNumber");
  skip.SetEnabled(!fiscal);
  skip.SetChecked(control_.SkipToSameDayNumber());
  Item(*root_, "mnuHiliteHolidays").SetChecked(control_.HiliteHolidays());
  Item(*root_, "mnuShowDateStatistics").SetChecked(control_.ShowDateStatistics());
}

}  // namespace orvanta::menu
