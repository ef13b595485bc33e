// The saved properties: what WriteProperties writes, as a QVariantMap, and
// a map read back as ReadProperties reads a form.
#include <optional>

#include "orvanta/calendar_widget.h"
#include "orvanta/engine/date_operations.h"
#include "placement.h"
#include "saved_property_map.h"
#include "view/calendar_view.h"

namespace orvanta {

using control::MirtCtl;

QVariantMap CalendarWidget::saveProperties() const {
  widget::SavedPropertyMap saved;
  placement_->Run([&](MirtCtl& c) { c.WriteProperties(saved); });
  return saved.Values();
}

bool CalendarWidget::restoreProperties(const QVariantMap& saved, QString* error) {
  const widget::SavedPropertyMap bag(saved);
  const std::optional<QString> refusal = placement_->Try([&](MirtCtl& c) {
    // A map the control would refuse halfway is refused before any value
    // goes in, so that it changes nothing and announces nothing.
    c.CheckProperties(bag);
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
