// A control placed on the headless backend as every host places it (the
// view, context menu and about box, then Initialize, InitProperties, the
// default size, Resize) with today pinned, and a log of its events.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "assembly/placed_control.h"
#include "control/mirt_ctl.h"
#include "orvanta/engine/clock.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"
#include "tests/support/date_printer.h"
#include "toolkit/headless/headless_backend.h"
#include "view/calendar_view.h"

namespace orvanta::view::test {

inline Date D(int year, unsigned month, unsigned day) {
  return Date::FromCivil(year, month, day);
}

inline constexpr std::int32_t kFiscal = 1;
inline constexpr std::int32_t kRegular = 2;
inline constexpr std::int32_t kFourFourFive = 1;
inline constexpr std::int32_t kThirteenByFour = 2;
inline constexpr std::int32_t kFourFiveFour = 3;
inline constexpr std::int32_t kFiveFourFour = 4;

// The control's events as lines, in order.
class EventLog final : public control::MirtCtlEvents {
 public:
  void NewDateSelected(bool& bWasClicked) override {
    lines.push_back(bWasClicked ? "NewDateSelected true" : "NewDateSelected false");
    if (onNewDateSelected) onNewDateSelected(bWasClicked);
  }
  void NewShowDateStatistics(bool& bShow) override {
    lines.push_back(bShow ? "NewShowDateStatistics true" : "NewShowDateStatistics false");
  }
  void NewOptions() override { lines.push_back("NewOptions"); }
  void SelectionChanged() override { lines.push_back("SelectionChanged"); }

  std::vector<std::string> lines;
  std::function<void(bool&)> onNewDateSelected;
};

class CalendarHarness {
 public:
  // Today is 15 January 2000, so that the year list first holds 1996..2004.
  explicit CalendarHarness(Date today = D(2000, 1, 15)) : clock(today) {}

  // Selects the date and shows the control; the log starts empty after.
  void ShowOn(Date d) {
    control.SetDateSelected(d);
    control.Show();
    log.lines.clear();
  }

  toolkit::headless::HeadlessGrid& Days() { return *backend.FindGrid("CalGrid"); }
  toolkit::headless::HeadlessGrid& Heading() { return *backend.FindGrid("HeadGrid"); }
  toolkit::headless::HeadlessComboBox& Months() { return *backend.FindComboBox("cboMonths"); }
  toolkit::headless::HeadlessComboBox& Years() { return *backend.FindComboBox("cboYears"); }
  toolkit::headless::HeadlessSpinner& MonthSpinner() { return *backend.FindSpinner("updnMonths"); }
  toolkit::headless::HeadlessSpinner& YearSpinner() { return *backend.FindSpinner("updnYears"); }

  // Types text into the year box over its selected text, key by key.
  void TypeYear(const std::string& text) {
    Years().UserSelectAll();
    for (const char key : text) Years().UserTypeKey(static_cast<unsigned char>(key));
  }

  // The month list's entry index of the text; -1 when missing.
  int MonthEntry(const std::string& text) {
    for (int i = 0; i < Months().ListCount(); ++i) {
      if (Months().List(i) == text) return i;
    }
    return -1;
  }

  Date Selected() const { return control.DateSelected(); }
  Date FirstCellDate() const { return control.State().firstCellDate; }

  toolkit::headless::HeadlessBackend backend;
  FixedClock clock;
  EventLog log;
  assembly::PlacedControl placed{backend, backend, backend, clock, {nullptr, &log}};
  control::MirtCtl& control = placed.Control();
  CalendarView& view = placed.View();
};

}  // namespace orvanta::view::test
