#include "menu/context_menu.h"

#include <algorithm>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "holiday_commands.h"
#include "holiday_marks.h"
#include "menu_items.h"
#include "option_captions.h"
#include "option_commands.h"
#include "today_command.h"
#include "toolkit/rounding.h"

namespace orvanta::menu {
namespace {

using control::ContextMenuKind;
using control::MirtCtl;
using toolkit::MenuItem;

// Which items each kind of menu shows (the items of the submenus always
// show; their parent decides whether they can be reached).
struct Visibility {
  std::string_view names[5];
  bool holidaysOnly;
  bool optionsOnly;
  bool both;
};

constexpr Visibility kVisibility[] = {
    {{"mnuCTYP", "mnuFDOW", "mnuFMOY", "mnuLOFM", "mnuFWIY"}, false, true, true},
    {{"mnuDummy1"}, false, true, true},
    {{"mnuHiliteHolidays", "mnuShowDateStatistics", "mnuSkipToSameDayNumber"}, false, true, true},
    {{"mnuDummy2"}, false, false, true},
    {{"mnuHoliday"}, false, false, true},
    {{"mnuXWeekend", "mnuXStdHDay", "mnuXYrHDay"}, true, false, false},
};

// A sum of twips as the 16-bit Integer the popup takes, a half to the even
// neighbour.
std::int16_t ToInteger(double twips) {
  constexpr double kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(toolkit::RoundHalfToEven(twips), kLowest, kHighest));
}

}  // namespace

PopupPoint CellCorner(const toolkit::Grid& grid, int row, int col) {
  const double right = static_cast<double>(grid.Left()) + grid.ColPos(col) + grid.ColWidth(col);
  const double bottom = static_cast<double>(grid.Top()) + grid.RowPos(row) + grid.RowHeight(row);
  return {ToInteger(right), ToInteger(bottom)};
}

ContextMenu::ContextMenu(MirtCtl& control, view::CalendarView& view)
    : control_(control), view_(view), tree_(control) {
  WireOptionCommands(control_, Tree());
  WireHolidayCommands(control_, Tree());
  WireTodayCommand(control_, view_, Tree());
  view_.gridMouseUp = [this](int button) { ShowContextMenu(button); };
}

ContextMenu::~ContextMenu() {
  view_.gridMouseUp = nullptr;
  const auto unwire = [](const auto& self, MenuItem& item) -> void {
    item.click = nullptr;
    for (const auto& child : item.Children()) self(self, *child);
  };
  unwire(unwire, Tree());
}

void ContextMenu::ShowContextMenu(int button) {
  if (button != toolkit::kRightButton) return;
  const auto kind = static_cast<ContextMenuKind>(control_.ContextMenu());
  if (kind == ContextMenuKind::None) return;

  // In the language in force now: a new Locale shows at the next opening.
  const toolkit::Language& language = control_.Language();
  tree_.WriteCaptions(language);
  tree_.RefreshMarks();
  ShowItemsFor(kind);
  if (kind == ContextMenuKind::Options_Only || kind == ContextMenuKind::Both) {
    WriteOptionCaptions(language);
  }
  if (kind == ContextMenuKind::Holidays_Only) {
    FillHolidayItems("mnuXWeekend", "mnuXStdHDay", "mnuXYrHDay", language);
  } else if (kind == ContextMenuKind::Both) {
    const bool anyMarked = FillHolidayItems("mnuWeekend", "mnuStdHDay", "mnuYrHDay", language);
    ItemNamed(Tree(), "mnuHoliday")
        .SetCaption(HolidaySubmenuCaption(control_.DateSelected(), anyMarked, language));
  }

  // At the selected date's cell, also when the heading was clicked.
  const control::ControlState& state = control_.State();
  const PopupPoint point = CellCorner(view_.CalGrid(), state.selectedRow, state.selectedCol);
  control_.Site().PopupMenu(Tree(), point.x, point.y);
}

void ContextMenu::ShowItemsFor(ContextMenuKind kind) {
  for (const Visibility& group : kVisibility) {
    const bool visible = kind == ContextMenuKind::Holidays_Only  ? group.holidaysOnly
                         : kind == ContextMenuKind::Options_Only ? group.optionsOnly
                                                                 : group.both;
    for (const std::string_view name : group.names) {
      if (!name.empty()) ItemNamed(Tree(), name).SetVisible(visible);
    }
  }
  // Offered with the options, and only while today's cell is marked.
  const bool options = kind == ContextMenuKind::Options_Only || kind == ContextMenuKind::Both;
  ItemNamed(Tree(), kTodayItem).SetVisible(options && control_.ShowToday());
}

void ContextMenu::WriteOptionCaptions(const toolkit::Language& language) {
  for (const OptionSubmenu& submenu : kOptionSubmenus) {
    const std::int32_t value = (control_.*submenu.getter)();
    ItemNamed(Tree(), submenu.name)
        .SetCaption(toolkit::Substitute(language.Translate(kMenuContext, submenu.valueCaption),
                                        {submenu.valueName(language, value)}));
  }
}

bool ContextMenu::FillHolidayItems(const char* weekend, const char* standard, const char* year,
                                   const toolkit::Language& language) {
  const HolidayParts& parts = control_.State().holidayCalendar.Parts();
  const Date d = control_.DateSelected();
  // Each item's caption follows its check mark as read back.
  MenuItem& weekendItem = ItemNamed(Tree(), weekend);
  weekendItem.SetChecked(IsWeekendMarked(parts, d));
  weekendItem.SetCaption(WeekendCaption(d, weekendItem.Checked(), language));
  MenuItem& standardItem = ItemNamed(Tree(), standard);
  standardItem.SetChecked(IsStandardMarked(parts, d));
  standardItem.SetCaption(StandardCaption(d, standardItem.Checked(), language));
  MenuItem& yearItem = ItemNamed(Tree(), year);
  yearItem.SetChecked(IsYearMarked(parts, d));
  yearItem.SetCaption(YearCaption(d, yearItem.Checked(), language));
  return weekendItem.Checked() || standardItem.Checked() || yearItem.Checked();
}

}  // namespace orvanta::menu
