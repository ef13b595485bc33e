// PlacedControl: one calendar control placed on a backend, assembled as a
// host container assembles it: the control, its view, its context menu and
// its about box on the backend's widgets and forms, the host's event sink, then
// Initialize, InitProperties (or ReadProperties) and the first Resize.
// Every host places its controls through it; Show is the host's to send,
// when its form first shows the control.
#pragma once

#include <memory>
#include <string>

#include "control/mirt_ctl.h"
#include "orvanta/engine/clock.h"
#include "toolkit/control_site.h"
#include "toolkit/form_factory.h"
#include "toolkit/property_bag.h"
#include "toolkit/widget_factory.h"

namespace orvanta::view {
class CalendarView;
}
namespace orvanta::menu {
class ContextMenu;
}

namespace orvanta::assembly {

// The size, in twips, at which a host places a new control.
inline constexpr toolkit::Size kPlacedSize{3345, 2985};

// How a host places a control.
struct Placement {
  Placement(const toolkit::PropertyBag* savedForm = nullptr,
            control::MirtCtlEvents* eventSink = nullptr)
      : saved(savedForm), events(eventSink) {}

  // With saved, the control reads its properties from it; else it starts
  // from the design defaults.
  const toolkit::PropertyBag* saved = nullptr;
  // Hears the control's events from its creation on; outlives the control.
  control::MirtCtlEvents* events = nullptr;
  // Where the control finds the languages of its Locale (outlives the
  // control), and the host's own locale, which it follows while Locale is
  // empty. Without a source the control speaks its own English.
  const toolkit::LanguageSource* languages = nullptr;
  std::string ambientLocale;
};

class PlacedControl {
 public:
  // The factories and the site (usually one backend) and the clock outlive
  // the placed control. The control's ShowAboutBox shows the about box on
  // forms; placed without them, on a backend of the face alone, it shows
  // nothing. A refused saved value throws SavedPropertyError and nothing is
  // placed.
  PlacedControl(toolkit::WidgetFactory& widgets, toolkit::FormFactory& forms,
                toolkit::ControlSite& site, const Clock& clock, Placement placement = {});
  PlacedControl(toolkit::WidgetFactory& widgets, toolkit::ControlSite& site, const Clock& clock,
                Placement placement = {});
  ~PlacedControl();
  PlacedControl(const PlacedControl&) = delete;
  PlacedControl& operator=(const PlacedControl&) = delete;

  control::MirtCtl& Control() { return *control_; }
  const control::MirtCtl& Control() const { return *control_; }
  view::CalendarView& View() { return *view_; }
  const view::CalendarView& View() const { return *view_; }
  menu::ContextMenu& Menu() { return *menu_; }

 private:
  PlacedControl(toolkit::WidgetFactory& widgets, toolkit::FormFactory* forms,
                toolkit::ControlSite& site, const Clock& clock, Placement placement);

  // Destroyed in reverse: the menu, the view, then the control.
  std::unique_ptr<control::MirtCtl> control_;
  std::unique_ptr<view::CalendarView> view_;
  std::unique_ptr<menu::ContextMenu> menu_;
};

}  // namespace orvanta::assembly
