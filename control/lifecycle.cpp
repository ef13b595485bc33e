// The control runtime's notifications: creation, design defaults, saved
// properties read and written, shown, resized.
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/mirt_ctl.h"
#include "control/property_table.h"
#include "control/saved_properties.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/statistics.h"

namespace orvanta::control {
namespace {

// Far more than the days between a date near the ends and the nearest date
// whose statistics fit (a fiscal year and its neighbours).
constexpr int kNearestSearchDays = 800;

bool StatisticsFit(Date d, const CalendarSettings& settings) {
  try {
    static_cast<void>(ComputeStatistics(d, settings));
    return true;
  } catch (const DateRangeError&) {
    return false;
  }
}

// The site of a detached copy: it tells no one and shows nothing.
class DetachedSite final : public toolkit::ControlSite {
 public:
  explicit DetachedSite(bool enabled) : enabled_(enabled) {}
  void PropertyChanged(std::string_view) override {}
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void MessageBox(std::string_view) override {}
  void PopupMenu(toolkit::MenuItem&, toolkit::Twips, toolkit::Twips) override {}
  toolkit::Size ScaleSize() const override { return {}; }
  toolkit::Size ScreenSize() const override { return {}; }

 private:
  bool enabled_;
};

}  // namespace

Date MirtCtl::NearestSelectableDate(Date wanted) const {
  const Date first = Date::FromCivil(kFirstListedYear, 1, 1);
  const Date last = Date::FromCivil(kLastListedYear, 12, 31);
  const CalendarSettings settings = Settings();
  if (wanted >= first && wanted.Midnight() <= last && StatisticsFit(wanted, settings))
    return wanted;
  const Date start = std::clamp(wanted.Midnight(), first, last);
  for (int distance = 0; distance <= kNearestSearchDays; ++distance) {
    for (const Date d : {start - distance, start + distance}) {
      if (d >= first && d <= last && StatisticsFit(d, settings)) return d;
    }
  }
  throw DateRangeError("no date near " + ToIsoString(wanted) +
                       " has statistics within the valid dates");
}

void MirtCtl::Initialize() {
  state_.ready = false;
  // What the getters read for the still empty state; direct stores, no
  // setter, notification or check mark.
  for (const PropertyInfo& property : ReadWriteProperties()) {
    if (property.field.number == nullptr) continue;
    std::int16_t& field = state_.*property.field.number;
    field = static_cast<std::int16_t>(NumberValue(field));
  }
  if (view_ != nullptr) {
    view_->LoadYearList(Year(clock_.Today()), state_.yearSpan);
    view_->RefreshHeading();
    view_->LoadMonthList();
  }
  if (state_.dateSelected.Serial() == 0) {
    state_.dateSelected = NearestSelectableDate(clock_.Today());
  }
  GetDateStatistics(state_.dateSelected);
}

void MirtCtl::InitProperties() {
  for (const PropertyInfo& property : ReadWriteProperties()) StoreDesignDefault(property, state_);
  state_.holidayCalendar = HolidayCalendar(state_.holidays);
}

void MirtCtl::ReadProperties(const toolkit::PropertyBag& bag) {
  // Every value is read and converted before the first one is applied, so
  // that a bag with a value of the wrong kind leaves the control as it was.
  std::vector<std::function<void()>> assignments;
  for (const SavedProperty& property : SavedProperties()) {
    assignments.push_back(
        property.Reader(*this, bag.ReadProperty(property.key, property.defaultValue)));
  }
  // A setter can still fail (a recomputation that meets the end of the
  // dates): the state, the check marks and the year list are then put back
  // as they were before the read.
  const ControlState before = state_;
  const std::pair<int, int> noList{0, 0};
  const std::pair<int, int> listedBefore =
      view_ != nullptr ? view_->ListedYears().value_or(noList) : noList;
  const std::string languageBefore = languageName_;
  const auto followLanguage = [&] {
    FollowLanguage();
    if (languageName_ != languageBefore && view_ != nullptr) view_->ApplyLanguage();
  };
  state_.ready = false;
  try {
    readingProperties_ = true;
    for (const auto& assign : assignments) assign();
    readingProperties_ = false;
    // The figures a host reads follow the options read.
    StoreStatistics();
  } catch (...) {
    readingProperties_ = false;
    state_ = before;
    state_.ready = false;
    MenuMarksChanged();
    if (listedBefore != noList && view_->ListedYears().value_or(noList) != listedBefore) {
      const GridBusyGuard busy(*this);
      view_->LoadYearList(listedBefore.first + state_.yearSpan, state_.yearSpan);
    }
    state_.ready = before.ready;
    followLanguage();
    throw;
  }
  state_.ready = before.ready;
  followLanguage();
}

void MirtCtl::CheckProperties(const toolkit::PropertyBag& bag) const {
  DetachedSite site(site_.Enabled());
  MirtCtl copy(site, clock_);
  copy.state_ = state_;
  copy.state_.ready = false;
  copy.state_.gridBusy = false;
  copy.ReadProperties(bag);
  // What RefreshGrid(true) recomputes once the values are in. Drawing the
  // page adds no limit of its own: the grid of a date within the listed
  // years stays within the valid dates.
  copy.StoreStatistics();
}

void MirtCtl::WriteProperties(toolkit::PropertyBag& bag) {
  for (const SavedProperty& property : SavedProperties()) {
    bag.WriteProperty(property.key, property.Writer(*this), property.defaultValue);
  }
}

void MirtCtl::Show() {
  state_.ready = false;
  if (view_ != nullptr) {
    view_->RefreshHeading();
    view_->RefreshGrid(true);
    if (site_.Enabled()) view_->FocusDayGrid();
  }
  state_.ready = true;
  if (events_ != nullptr) {
    bool wasClicked = false;
    events_->NewDateSelected(wasClicked);
  }
}

void MirtCtl::Resize() {
  if (view_ != nullptr) view_->ArrangeControls();
}

}  // namespace orvanta::control
