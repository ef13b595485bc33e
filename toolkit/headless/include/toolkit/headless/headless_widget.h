// What every headless widget shares: its name, bounds, tooltip and focus,
// and its place in its backend's list of widgets.
#pragma once

#include <string>
#include <utility>

#include "toolkit/events.h"
#include "toolkit/widget.h"

namespace orvanta::toolkit::headless {

class HeadlessBackend;

// Shared state of the headless widgets: name, bounds, tooltip, focus. A
// widget makes itself known to its backend for as long as it lives; should
// the backend die first, its widgets go on without one (and have no focus).
class HeadlessWidgetBase {
 public:
  HeadlessWidgetBase(HeadlessBackend& backend, std::string name, Widget& self);
  virtual ~HeadlessWidgetBase();
  HeadlessWidgetBase(const HeadlessWidgetBase&) = delete;
  HeadlessWidgetBase& operator=(const HeadlessWidgetBase&) = delete;

 protected:
  // The focus moved from this widget to another one.
  virtual void FocusLeft() const {}

  void TakeFocus();
  bool Focused() const;

  // RaiseEvent, by the name the widgets use.
  template <typename Handler, typename... Args>
  static void Raise(const Handler& handler, Args&&... args) {
    RaiseEvent(handler, std::forward<Args>(args)...);
  }

  HeadlessBackend* backend_;  // nullptr once the backend is gone
  std::string name_;
  Rect bounds_;
  std::string toolTip_;

 private:
  friend class HeadlessBackend;
};

// The Widget part of a headless widget, written once. Widgets that fix
// part of their size override SetBounds.
template <typename Interface>
class HeadlessWidget : public Interface, protected HeadlessWidgetBase {
 public:
  HeadlessWidget(HeadlessBackend& backend, std::string name)
      : HeadlessWidgetBase(backend, std::move(name), static_cast<Widget&>(*this)) {}

  const std::string& Name() const override { return name_; }
  Rect Bounds() const override { return bounds_; }
  void SetBounds(const Rect& bounds) override { bounds_ = bounds; }
  const std::string& ToolTip() const override { return toolTip_; }
  void SetToolTip(std::string text) override { toolTip_ = std::move(text); }
  void SetFocus() override { TakeFocus(); }
  bool HasFocus() const override { return Focused(); }
  bool RightToLeft() const override { return rightToLeft_; }
  void SetRightToLeft(bool rightToLeft) override { rightToLeft_ = rightToLeft; }

 private:
  bool rightToLeft_ = false;
};

}  // namespace orvanta::toolkit::headless
