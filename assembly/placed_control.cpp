#include "assembly/placed_control.h"

#include "about/about_box.h"
#include "menu/context_menu.h"
#include "view/calendar_view.h"

namespace orvanta::assembly {

PlacedControl::PlacedControl(toolkit::WidgetFactory& widgets, toolkit::FormFactory& forms,
                             toolkit::ControlSite& site, const Clock& clock, Placement placement)
    : PlacedControl(widgets, &forms, site, clock, placement) {}

PlacedControl::PlacedControl(toolkit::WidgetFactory& widgets, toolkit::ControlSite& site,
                             const Clock& clock, Placement placement)
    : PlacedControl(widgets, nullptr, site, clock, placement) {}

PlacedControl::PlacedControl(toolkit::WidgetFactory& widgets, toolkit::FormFactory* forms,
                             toolkit::ControlSite& site, const Clock& clock, Placement placement) {
  control_ = std::make_unique<control::MirtCtl>(site, clock);
  // Before the view, which is made in the language it will show.
  control_->SetLanguageSource(placement.languages);
  control_->SetAmbientLocale(placement.ambientLocale);
  view_ = std::make_unique<view::CalendarView>(*control_, widgets);
  menu_ = std::make_unique<menu::ContextMenu>(*control_, *view_);
  if (forms != nullptr) about::AttachAboutBox(*control_, *forms);
  control_->SetEventSink(placement.events);
  control_->Initialize();
  if (placement.saved != nullptr) {
    control_->ReadProperties(*placement.saved);
  } else {
    control_->InitProperties();
  }
  control_->Resize();
}

PlacedControl::~PlacedControl() = default;

}  // namespace orvanta::assembly
