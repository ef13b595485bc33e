#include "control/mirt_ctl.h"

#include <type_traits>

#include "control/property_table.h"
#include "orvanta/engine/statistics.h"

namespace orvanta::control {

MirtCtl::MirtCtl(toolkit::ControlSite& site, const Clock& clock) : site_(site), clock_(clock) {
  for (const PropertyInfo& property : ReadWriteProperties()) {
    if (property.field.colour != nullptr) StoreDesignDefault(property, state_);
  }
}

MirtCtl::~MirtCtl() = default;

CalendarSettings MirtCtl::Settings() const {
  CalendarSettings settings;
  const auto option = [this](const std::int16_t& field, auto& setting) {
    setting = static_cast<std::remove_reference_t<decltype(setting)>>(NumberValue(field));
  };
  option(state_.calendarType, settings.calendarType);
  option(state_.firstDayOfWeek, settings.firstDayOfWeek);
  option(state_.firstMonthOfYear, settings.firstMonthOfYear);
  option(state_.lengthOfFiscalMonth, settings.lengthOfFiscalMonth);
  option(state_.firstWeekInYear, settings.firstWeekInYear);
  settings.skipToSameDayNumber = state_.skipToSameDayNumber;
  settings.monthRange = NumberValue(state_.monthRange);
  return settings;
}

void MirtCtl::GetDateStatistics(Date d, bool clicked, SelectionMove move) {
  CheckWithinLimits(d);
  // Computed before anything is stored, so that a date-range error leaves
  // the control as it was.
  const StatisticsResult result = ComputeStatistics(d, Settings());
  const DateSpan before{state_.selectionStart, state_.selectionEnd};
  state_.dateSelected = d;
  state_.statistics = result.statistics;
  state_.priorMonths = result.priorMonths;
  state_.laterMonths = result.laterMonths;
  UpdateSelection(move);
  if (state_.ready && events_ != nullptr) {
    bool wasClicked = clicked;
    events_->NewDateSelected(wasClicked);
    RaiseSelectionChanged(before);
  }
}

// Options changed under the date: a range keeps its anchor.
void MirtCtl::StoreStatistics() {
  const StatisticsResult result = ComputeStatistics(state_.dateSelected, Settings());
  state_.statistics = result.statistics;
  state_.priorMonths = result.priorMonths;
  state_.laterMonths = result.laterMonths;
  UpdateSelection(SelectionMove::MoveFarEnd);
}

void MirtCtl::RaiseNewOptions() {
  if (events_ != nullptr) events_->NewOptions();
}

std::vector<std::int16_t> MirtCtl::PriorMonths() const {
  return {state_.priorMonths.begin(), state_.priorMonths.end()};
}

std::vector<std::int16_t> MirtCtl::LaterMonths() const {
  return {state_.laterMonths.begin(), state_.laterMonths.end()};
}

}  // namespace orvanta::control
