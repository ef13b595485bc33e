// ContextMenu: the popup menu of one calendar control. It puts the option
// and holiday commands on the clicks of the control's menu items and opens
// the menu when a mouse button is released over the heading or the day
// grid. The menu always works on DateSelected, never on the cell under the
// pointer.
#pragma once

#include <cstdint>

#include "context_menu_tree.h"
#include "control/mirt_ctl.h"
#include "toolkit/grid.h"
#include "view/calendar_view.h"

namespace orvanta::menu {

// Where the menu opens: the lower right corner of a cell of the grid, in
// twips from the control's top left corner, each sum rounded to a 16-bit
// Integer (halves to even; sums beyond its range are held at its ends).
struct PopupPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;

  bool operator==(const PopupPoint&) const = default;
};
PopupPoint CellCorner(const toolkit::Grid& grid, int row, int col);

class ContextMenu {
 public:
  // Wires the menu to the control and its view; both outlive it, and it
  // takes its wiring away again when destroyed.
  ContextMenu(control::MirtCtl& control, view::CalendarView& view);
  ~ContextMenu();
  ContextMenu(const ContextMenu&) = delete;
  ContextMenu& operator=(const ContextMenu&) = delete;

  // Only the right button opens the menu, and only when ContextMenu is not
  // None. Each opening writes every caption in the control's language of
  // the moment, and sets which items show, the option submenus' captions
  // (Options_Only, Both) and the holiday items' marks and captions
  // (Holidays_Only, Both) before the menu pops up.
  void ShowContextMenu(int button);

  // The menu's items, as the host's popup shows them.
  toolkit::MenuItem& Tree() { return tree_.Root(); }

 private:
  void ShowItemsFor(control::ContextMenuKind kind);
  void WriteOptionCaptions(const toolkit::Language& language);
  // Marks and captions of the three holiday items; returns whether any of
  // them carries a check mark.
  bool FillHolidayItems(const char* weekend, const char* standard, const char* year,
                        const toolkit::Language& language);

  control::MirtCtl& control_;
  view::CalendarView& view_;
  ContextMenuTree tree_;
};

}  // namespace orvanta::menu
