// The saved properties: what WriteProperties writes, as a QVariantMap, and
// a map read back as ReadProperties reads a form.
#include <optional>

#include "assembly/placed_control.h"
#include "engine/date_operations.h"
#include "orvanta/calendar_widget.h"
#include "toolkit/headless/headless_backend.h"
#include "view/calendar_view.h"
#include "widget/placement.h"
#include "widget/saved_property_map.h"

namespace orvanta {
namespace {

using control::MirtCtl;

// Reads the saved values into a stand-in for the control, placed on the
// headless backend with the same date selected, and recomputes as the
// control will: a map that the control would refuse halfway, after some
// of its values were applied, is refused here before anything changes.
void CheckOnStandIn(const MirtCtl& control, const toolkit::PropertyBag& saved, const Clock& clock) {
  toolkit::headless::HeadlessBackend backend;
  backend.SetScaleSize(assembly::kPlacedSize);
  assembly::PlacedControl standIn(backend, backend, clock);
  MirtCtl& copy = standIn.Control();
  copy.SetDateSelected(control.DateSelected());
  copy.ReadProperties(saved);
  copy.RefreshGrid(toolkit::Variant(true));
}

}  // namespace

QVariantMap CalendarWidget::saveProperties() const {
  widget::SavedPropertyMap saved;
  placement_->Run([&](MirtCtl& c) { c.WriteProperties(saved); });
  return saved.Values();
}

bool CalendarWidget::restoreProperties(const QVariantMap& saved, QString* error) {
  const widget::SavedPropertyMap bag(saved);
  const std::optional<QString> refusal = placement_->Try([&](MirtCtl& c) {
    CheckOnStandIn(c, bag, placement_->TodayClock());
    c.ReadProperties(bag);
    // The values went in as on a control not yet shown: the year list is
    // put around the selected date again, the heading takes its colours
    // and the grid its statistics under the options now in force.
    placement_->Placed().View().LoadYearList(Year(c.DateSelected()), c.YearSpan());
    c.Resize();
    c.RefreshGrid(toolkit::Variant(true));
  });
  if (refusal && error != nullptr) *error = *refusal;
  return !refusal;
}

}  // namespace orvanta
