// QtPlacedControl: one calendar control placed on a Qt surface: the Qt
// backend and the placed control, with the surface's resizes and its first
// show sent to the control as its Resize and Show notifications.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "assembly/placed_control.h"
#include "orvanta/engine/clock.h"
#include "toolkit/qt/qt_backend.h"

namespace orvanta::assembly::qt {

// What the host hears from a control placed on Qt, from its creation on.
struct QtPlacementHooks {
  control::MirtCtlEvents* events = nullptr;  // outlives the placed control
  std::function<void(std::string_view name)> propertyChanged;
};

class QtPlacedControl {
 public:
  using Hooks = QtPlacementHooks;

  // The surface and the clock outlive the placed control. With saved, the
  // control reads its properties from it (SavedPropertyError passes on and
  // nothing is placed); else it starts from the design defaults.
  QtPlacedControl(toolkit::qt::ControlSurface& surface, const Clock& clock,
                  const toolkit::PropertyBag* saved = nullptr, Hooks hooks = {});
  ~QtPlacedControl();
  QtPlacedControl(const QtPlacedControl&) = delete;
  QtPlacedControl& operator=(const QtPlacedControl&) = delete;

  control::MirtCtl& Control() { return placed_->Control(); }
  const control::MirtCtl& Control() const { return placed_->Control(); }
  view::CalendarView& View() { return placed_->View(); }
  menu::ContextMenu& Menu() { return placed_->Menu(); }
  toolkit::qt::QtBackend& Backend() { return *backend_; }
  const toolkit::qt::QtBackend& Backend() const { return *backend_; }

  // The property pages the control names, as one modal dialog with a tab
  // each (OK, Cancel, Apply); returns when it is closed. `applied`, when
  // given, runs after each OK or Apply has applied the pages.
  void ShowPropertyPages(const std::function<void()>& applied = {});

 private:
  struct SurfaceNotice;
  struct FontNotice;
  struct LocaleNotice;
  // Clears the surface's notifications that still call this control.
  void ForgetSurfaceNotices();

  // Destroyed in reverse: the placed control, then the backend that made
  // its widgets.
  std::unique_ptr<toolkit::qt::QtBackend> backend_;
  std::unique_ptr<PlacedControl> placed_;
  toolkit::qt::ControlSurface& surface_;
};

}  // namespace orvanta::assembly::qt
