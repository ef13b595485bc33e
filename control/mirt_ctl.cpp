#include "control/mirt_ctl.h"

#include "engine/statistics.h"

namespace orvanta::control {

MirtCtl::MirtCtl(toolkit::ControlSite& site, const Clock& clock)
    : site_(site), clock_(clock), menu_(BuildContextMenuTree()) {
  SyncMenuChecks();
}

MirtCtl::~MirtCtl() = default;

CalendarSettings MirtCtl::Settings() const {
  CalendarSettings settings;
  settings.calendarType = static_cast<orvanta::CalendarType>(CalendarType());
  settings.firstDayOfWeek = static_cast<orvanta::FirstDayOfWeek>(FirstDayOfWeek());
  settings.firstMonthOfYear = static_cast<orvanta::FirstMonthOfYear>(FirstMonthOfYear());
  settings.lengthOfFiscalMonth = static_cast<orvanta::LengthOfFiscalMonth>(LengthOfFiscalMonth());
  settings.firstWeekInYear = static_cast<orvanta::FirstWeekInYear>(FirstWeekInYear());
  settings.skipToSameDayNumber = state_.skipToSameDayNumber;
  settings.monthRange = MonthRange();
  return settings;
}

void MirtCtl::GetDateStatistics(Date d, bool clicked) {
  // Computed before anything is stored, so that a date-range error leaves
  // the control as it was.
  const StatisticsResult result = ComputeStatistics(d, Settings());
  state_.dateSelected = d;
  state_.statistics = result.statistics;
  state_.priorMonths = result.priorMonths;
  state_.laterMonths = result.laterMonths;
  if (state_.ready && events_ != nullptr) {
    bool wasClicked = clicked;
    events_->NewDateSelected(wasClicked);
  }
}

void MirtCtl::StoreStatistics() {
  const StatisticsResult result = ComputeStatistics(state_.dateSelected, Settings());
  state_.statistics = result.statistics;
  state_.priorMonths = result.priorMonths;
  state_.laterMonths = result.laterMonths;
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
