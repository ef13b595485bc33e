// ControlSite: what the control runtime and the host container do for a
// control: notifications to the host, the enabled state, the modal message
// box, the popup menu, the screen and the control's own inner size.
#pragma once

#include <string_view>

#include "geometry.h"
#include "menu.h"

namespace orvanta::toolkit {

class ControlSite {
 public:
  virtual ~ControlSite() = default;

  // The property-changed notification, with the property's name.
  virtual void PropertyChanged(std::string_view name) = 0;

  // The runtime's enabled state of the control.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  // A modal message box with an OK button only; returns when it is closed.
  virtual void MessageBox(std::string_view text) = 0;

  // Pops the visible items of root up with the menu's left edge at (x, y)
  // in twips from the control's top left corner; returns after the user's
  // choice, whose click has run by then (or when the menu was dismissed).
  virtual void PopupMenu(MenuItem& root, Twips x, Twips y) = 0;

  // The control's inner width and height (its scale size).
  virtual Size ScaleSize() const = 0;
  // The whole screen.
  virtual Size ScreenSize() const = 0;
};

}  // namespace orvanta::toolkit
