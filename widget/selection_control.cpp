// Selection control: the selected days, a range set by the host, and the
// date limits as one pair. Each goes through the control inside a host
// call, so that a refusal becomes automationError and a change one
// selectionChanged.
#include <optional>
#include <string>

#include "orvanta/calendar_widget.h"
#include "orvanta/engine/date.h"
#include "placement.h"
#include "qt_values.h"

namespace orvanta {
namespace {

using control::MirtCtl;

// A limit as the control keeps it: none for an invalid QDate.
std::optional<Date> LimitOf(const QDate& date) {
  if (!date.isValid()) return std::nullopt;
  return widget::ToDate(date);
}

}  // namespace

QDate CalendarWidget::selectionStart() const {
  return widget::ToQDate(placement_->Control().SelectionStart());
}

QDate CalendarWidget::selectionEnd() const {
  return widget::ToQDate(placement_->Control().SelectionEnd());
}

int CalendarWidget::selectionWorkDays() const {
  int count = 0;
  placement_->Run([&](MirtCtl& c) { count = c.SelectionWorkDays(); });
  return count;
}

bool CalendarWidget::setSelection(const QDate& start, const QDate& end) {
  return placement_->Run(
      [&](MirtCtl& c) { c.SelectRange(widget::ToDate(start), widget::ToDate(end)); });
}

// The minimum goes first: a new minimum past the old maximum takes it
// along, and the new maximum then lies past both, so that the pair ends as
// given whatever it was before.
void CalendarWidget::setDateRange(const QDate& min, const QDate& max) {
  placement_->Run([&](MirtCtl& c) {
    const std::optional<Date> low = LimitOf(min);
    const std::optional<Date> high = LimitOf(max);
    if (low && high && *high < *low) {
      throw DateRangeError("The maximum date " + ToIsoString(*high) +
                           " lies before the minimum date " + ToIsoString(*low));
    }
    c.SetMinimumDate(low);
    c.SetMaximumDate(high);
  });
}

}  // namespace orvanta
