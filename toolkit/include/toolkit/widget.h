// Widget: what every child control of the calendar offers: a name, a place
// and size on its parent (twips), a tooltip and the keyboard focus.
#pragma once

#include <string>

#include "geometry.h"

namespace orvanta::toolkit {

class Widget {
 public:
  virtual ~Widget() = default;

  // The name the control gives the child ("CalGrid", "cboMonths", ...).
  virtual const std::string& Name() const = 0;

  virtual Rect Bounds() const = 0;
  // Some widgets keep a size of their own (a backend's spinners and combo
  // box heights); they ignore the parts of the rectangle they fix. A combo
  // box's own height may follow its font, so it is read again at each
  // layout.
  virtual void SetBounds(const Rect& bounds) = 0;

  virtual const std::string& ToolTip() const = 0;
  virtual void SetToolTip(std::string text) = 0;

  // Gives the widget the keyboard focus. Callers never depend on success.
  virtual void SetFocus() = 0;
  virtual bool HasFocus() const = 0;

  // Right-to-left writing: the widget mirrors what it shows inside its
  // bounds (a grid's first column at the right, a list's text from the
  // right); where it stands is its owner's to mirror.
  virtual bool RightToLeft() const = 0;
  virtual void SetRightToLeft(bool rightToLeft) = 0;

  Twips Left() const { return Bounds().left; }
  Twips Top() const { return Bounds().top; }
  Twips Width() const { return Bounds().width; }
  Twips Height() const { return Bounds().height; }
};

}  // namespace orvanta::toolkit
