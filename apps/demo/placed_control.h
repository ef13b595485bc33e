// PlacedControl: one MirtCtl placed on a Qt surface, assembled as a host
// container assembles it: the backend, the control, its view, its context
// menu and about box, then Initialize and InitProperties (or
// ReadProperties), the first Resize, and Show once the surface is shown.
// The demo window, the Qt tests and the benchmark all place controls
// through it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "control/mirt_ctl.h"
#include "engine/clock.h"
#include "toolkit/property_bag.h"
#include "toolkit/qt/qt_backend.h"

namespace orvanta::view {
class CalendarView;
}
namespace orvanta::menu {
class ContextMenu;
}

namespace orvanta::demo {

// What the host hears from a placed control from its creation on, as a host
// container wires it before the first lifecycle notification.
struct PlacedControlHooks {
  control::MirtCtlEvents* events = nullptr;  // outlives the placed control
  std::function<void(std::string_view name)> propertyChanged;
};

class PlacedControl {
 public:
  using Hooks = PlacedControlHooks;

  // The surface and the clock outlive the placed control. With saved, the
  // control reads its properties from it (SavedPropertyError passes on and
  // nothing is placed); else it starts from the design defaults.
  PlacedControl(toolkit::qt::ControlSurface& surface, const Clock& clock,
                const toolkit::PropertyBag* saved = nullptr, Hooks hooks = {});
  ~PlacedControl();
  PlacedControl(const PlacedControl&) = delete;
  PlacedControl& operator=(const PlacedControl&) = delete;

  control::MirtCtl& Control() { return *control_; }
  view::CalendarView& View() { return *view_; }
  toolkit::qt::QtBackend& Backend() { return *backend_; }

  // The property pages the control names, as one modal dialog with a tab
  // each (OK, Cancel, Apply); returns when it is closed.
  void ShowPropertyPages();

 private:
  struct SurfaceNotice;
  // Clears the surface's notifications that still call this control.
  void ForgetSurfaceNotices();

  // Destroyed in reverse: menu, view, control, then the backend that made
  // their widgets.
  std::unique_ptr<toolkit::qt::QtBackend> backend_;
  std::unique_ptr<control::MirtCtl> control_;
  std::unique_ptr<view::CalendarView> view_;
  std::unique_ptr<menu::ContextMenu> menu_;
  toolkit::qt::ControlSurface& surface_;
};

}  // namespace orvanta::demo
