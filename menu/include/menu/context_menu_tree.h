// ContextMenuTree: the items of a control's context menu, with their names
// and first captions, whose check marks and enabled states show the options
// in force: the value of each of the five option groups, the three
// switches, and the items that only one calendar type can use. It follows
// every change of those options from its creation on.
#pragma once

#include <memory>

#include "control/mirt_ctl.h"
#include "toolkit/language.h"
#include "toolkit/menu.h"

namespace orvanta::menu {

class ContextMenuTree {
 public:
  // The control outlives the tree.
  explicit ContextMenuTree(control::MirtCtl& control);
  ~ContextMenuTree();
  ContextMenuTree(const ContextMenuTree&) = delete;
  ContextMenuTree& operator=(const ContextMenuTree&) = delete;

  toolkit::MenuItem& Root() { return *root_; }
  const toolkit::MenuItem& Root() const { return *root_; }

  // The captions of the option submenus, their items and the switches in
  // language; the tree is made with those of the control's language.
  void WriteCaptions(const toolkit::Language& language);

  // Marks and enables the items after the control's options.
  void RefreshMarks();

 private:
  control::MirtCtl& control_;
  std::unique_ptr<toolkit::MenuItem> root_;
};

}  // namespace orvanta::menu
