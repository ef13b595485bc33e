// A control on fakes that record what it does: the site's notifications and
// message boxes, the view's calls, and the host's events.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control/mirt_ctl.h"
#include "orvanta/engine/clock.h"
#include "orvanta/engine/date.h"
#include "tests/support/control_state_access.h"
#include "tests/support/date_printer.h"

namespace orvanta::control::testing {

class FakeSite final : public toolkit::ControlSite {
 public:
  void PropertyChanged(std::string_view name) override { notifications.emplace_back(name); }
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool value) override { enabled = value; }
  void MessageBox(std::string_view text) override { messages.emplace_back(text); }
  void PopupMenu(toolkit::MenuItem&, toolkit::Twips, toolkit::Twips) override {}
  toolkit::Size ScaleSize() const override { return {3345, 2985}; }
  toolkit::Size ScreenSize() const override { return {19200, 14400}; }

  std::vector<std::string> notifications;
  std::vector<std::string> messages;
  bool enabled = true;
};

// Records the control's requests. A recomputing RefreshGrid recomputes as
// the real view does (busy, then GetDateStatistics of DateSelected), and
// LoadYearList lists the years the real view would.
class FakeView final : public ViewOperations {
 public:
  explicit FakeView(MirtCtl& control) : control_(control) {}

  void ArrangeControls() override { calls.emplace_back("ArrangeControls"); }
  void RefreshHeading() override { calls.emplace_back("RefreshHeading"); }
  void RefreshGrid(bool recompute) override {
    calls.emplace_back(recompute ? "RefreshGrid(recompute)" : "RefreshGrid");
    if (!recompute) return;
    const MirtCtl::GridBusyGuard busy(control_);
    control_.GetDateStatistics(control_.DateSelected());
  }
  void LoadMonthList() override { calls.emplace_back("LoadMonthList"); }
  void LoadYearList(int year, int span) override {
    calls.push_back("LoadYearList(" + std::to_string(year) + ", " + std::to_string(span) + ")");
    const int centre = std::min(std::max(year, span + 102), 9998 - span);
    listed = std::pair{centre - span, centre + span};
    if (onLoadYearList) onLoadYearList();
  }
  std::optional<std::pair<int, int>> ListedYears() const override { return listed; }
  void FocusDayGrid() override { calls.emplace_back("FocusDayGrid"); }
  void SetShowWeekNumbers(bool show) override {
    calls.push_back(std::string("SetShowWeekNumbers(") + (show ? "true" : "false") + ")");
  }
  void ApplyColorScheme() override { calls.push_back("ApplyColorScheme"); }
  void SetShowToday(bool show) override {
    calls.push_back(std::string("SetShowToday(") + (show ? "true" : "false") + ")");
  }

  std::vector<std::string> calls;
  std::optional<std::pair<int, int>> listed = std::pair{1996, 2004};
  // What a host's handler does while the reloaded list raises its events.
  std::function<void()> onLoadYearList;

 private:
  MirtCtl& control_;
};

class EventLog final : public MirtCtlEvents {
 public:
  void NewDateSelected(bool& bWasClicked) override {
    events.push_back(std::string("NewDateSelected ") + (bWasClicked ? "true" : "false"));
    if (onNewDateSelected) onNewDateSelected(bWasClicked);
  }
  void NewShowDateStatistics(bool& bShow) override {
    events.push_back(std::string("NewShowDateStatistics ") + (bShow ? "true" : "false"));
    if (onNewShowDateStatistics) onNewShowDateStatistics(bShow);
  }
  void NewOptions() override { events.emplace_back("NewOptions"); }

  std::vector<std::string> events;
  std::function<void(bool&)> onNewDateSelected;
  std::function<void(bool&)> onNewShowDateStatistics;
};

inline constexpr Date kToday = Date::FromCivil(2010, 6, 15);
inline constexpr Date kFirstOf2000 = Date::FromCivil(2000, 1, 1);

// A control with the design defaults (but a month range of 24 and the
// Options_Only menu, so that a reset to the default shows), Holidays
// "17|", 1 January 2000 selected and 1996..2004 listed; the records start
// empty.
struct ControlHarness {
  explicit ControlHarness(bool ready = false) {
    control.AttachView(&view);
    control.SetEventSink(&events);
    control.SetCalendarType(1);
    control.SetFirstDayOfWeek(1);
    control.SetFirstMonthOfYear(1);
    control.SetLengthOfFiscalMonth(1);
    control.SetFirstWeekInYear(1);
    control.SetMonthRange(24);
    control.SetContextMenu(3);
    control.SetHolidays("17|");
    control.SetDateSelected(kFirstOf2000);
    control.SetYearSpan(4);
    view.listed = std::pair{1996, 2004};
    orvanta::control::TestAccess::State(control).ready = ready;
    ClearRecords();
  }

  void ClearRecords() {
    site.notifications.clear();
    site.messages.clear();
    view.calls.clear();
    events.events.clear();
  }

  FakeSite site;
  FixedClock clock{kToday};
  MirtCtl control{site, clock};
  FakeView view{control};
  EventLog events;
};

}  // namespace orvanta::control::testing
