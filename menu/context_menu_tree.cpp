#include "menu/context_menu_tree.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "control/option_names.h"
#include "orvanta/engine/calendar_names.h"
#include "orvanta/engine/calendar_settings.h"

namespace orvanta::menu {
namespace {

using toolkit::MenuItem;

// The captions of the first-week items, which differ from the names the
// menu's captions give the rules: some carry blanks of their own
// ("1+ Days ", "7    Days"); the menu shows them as they are.
constexpr std::string_view kFirstWeekRules[] = {"1+ Days ", "2+ Days", "3+ Days",  "4+ Days",
                                                "5+ Days",  "6+ Days", "7    Days"};

// A submenu whose item k (from 1) is named after the submenu with k
// appended and stands for the option value k.
struct OptionGroup {
  std::string_view name;
  std::string_view caption;  // replaced when the menu opens
  std::span<const std::string_view> items;
  // Blanks that item 1's caption carries after its name ("January ").
  std::string_view firstItemBlanks = {};
};

constexpr OptionGroup kOptionGroups[] = {
    {"mnuCTYP", "Calendar Type", control::kCalendarTypeNames},
    {"mnuFDOW", "First Day Of Week", kWeekdayNames},
    {"mnuFMOY", "First Month Of Year", kMonthNames, " "},
    {"mnuLOFM", "Length Of Fiscal Months", control::kFiscalMonthLengthNames},
    {"mnuFWIY", "First Week In Year", kFirstWeekRules},
};

std::string ItemCaption(const OptionGroup& group, std::size_t k) {
  std::string caption(group.items[k]);
  if (k == 0) caption += group.firstItemBlanks;
  return caption;
}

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

std::unique_ptr<MenuItem> BuildTree() {
  auto root = std::make_unique<MenuItem>("mnuCalOpt", "Options");
  for (const OptionGroup& group : kOptionGroups) {
    MenuItem& submenu = root->Add(std::string(group.name), std::string(group.caption));
    for (std::size_t k = 0; k < group.items.size(); ++k) {
      submenu.Add(std::string(group.name) + std::to_string(k + 1), ItemCaption(group, k));
    }
  }
  root->Add("mnuDummy1", "-");
  root->Add("mnuHiliteHolidays", "Hilite Holidays");
  root->Add("mnuShowDateStatistics", "Show Date Statistics");
  root->Add("mnuSkipToSameDayNumber", "Skip To Same Day #");
  // Shown only while ShowToday marks today's cell.
  root->Add("mnuToday", "Go to Today").SetVisible(false);
  root->Add("mnuDummy2", "-");
  // The holiday captions are placeholders that the opening replaces.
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
  RefreshMarks();
  control_.SetMenuMarksObserver([this] { RefreshMarks(); });
}

ContextMenuTree::~ContextMenuTree() {
  control_.SetMenuMarksObserver(nullptr);
}

void ContextMenuTree::RefreshMarks() {
  // The getters' values: a stored value out of range counts as 1.
  const int values[] = {control_.CalendarType(), control_.FirstDayOfWeek(),
                        control_.FirstMonthOfYear(), control_.LengthOfFiscalMonth(),
                        control_.FirstWeekInYear()};
  static_assert(std::size(values) == std::size(kOptionGroups));
  for (std::size_t g = 0; g < std::size(kOptionGroups); ++g) {
    CheckValue(Item(*root_, kOptionGroups[g].name), values[g]);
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
