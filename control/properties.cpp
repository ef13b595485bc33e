// The control's properties and methods. Every setter keeps to the shape of
// Assign: validate (keep the old value or clamp, never an error), store,
// repair what depends on the value, notify, bring the menu in line, and
// redraw only when Ready and the value changed.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "control/mirt_ctl.h"
#include "engine/date_operations.h"
#include "engine/holiday_calendar.h"
#include "engine/statistics.h"

namespace orvanta::control {
namespace {

// The year list never reaches beyond these years, so a selected date must
// lie within them for the days of its grid to stay valid dates.
constexpr int kFirstListedYear = 102;
constexpr int kLastListedYear = 9998;

constexpr int kDefaultYearSpan = 4;
constexpr int kDefaultMonthRange = 12;

// value when it lies in lowest..highest, else fallback.
std::int16_t InRangeOr(std::int32_t value, int lowest, int highest, std::int16_t fallback) {
  return value >= lowest && value <= highest ? static_cast<std::int16_t>(value) : fallback;
}

// MonthRange's clamp: 0 stands for the default, anything else is pulled
// into 1..99.
std::int16_t ClampMonthRange(std::int16_t value) {
  if (value == 0) return kDefaultMonthRange;
  return std::clamp<std::int16_t>(value, 1, CalendarSettings::kMaxMonthRange);
}

// What a recomputation replaces, kept so that a date-range error can put it
// back.
struct Selection {
  Date date;
  DateStatistics statistics;
  MonthOffsets priorMonths;
  MonthOffsets laterMonths;
};

Selection Keep(const ControlState& state) {
  return {state.dateSelected, state.statistics, state.priorMonths, state.laterMonths};
}

void PutBack(ControlState& state, const Selection& kept) {
  state.dateSelected = kept.date;
  state.statistics = kept.statistics;
  state.priorMonths = kept.priorMonths;
  state.laterMonths = kept.laterMonths;
}

}  // namespace

template <typename T, typename... Repair>
bool MirtCtl::Assign(T& field, T value, std::string_view name, Repair&&... repair) {
  const bool changed = !(field == value);
  field = std::move(value);
  (repair(), ...);
  site_.PropertyChanged(name);
  SyncMenuChecks();
  return changed;
}

void MirtCtl::RedrawRecomputed(bool heading, std::int16_t* option, std::int16_t oldValue) {
  if (view_ == nullptr) return;
  const Selection kept = Keep(state_);
  try {
    if (heading) view_->RefreshHeading();
    view_->RefreshGrid(true);
  } catch (const DateRangeError&) {
    PutBack(state_, kept);
    if (option != nullptr) {
      *option = oldValue;
      SyncMenuChecks();
    }
    // The heading and the month list may already show the refused value.
    if (heading) view_->RefreshHeading();
    view_->LoadMonthList();
    view_->RefreshGrid(false);
    throw;
  }
}

void MirtCtl::Recompute(bool heading, std::int16_t* option, std::int16_t oldValue) {
  if (state_.ready) {
    RedrawRecomputed(heading, option, oldValue);
    return;
  }
  if (readingProperties_) return;
  try {
    StoreStatistics();
  } catch (const DateRangeError&) {
    *option = oldValue;
    SyncMenuChecks();
    throw;
  }
}

// --- DateSelected

void MirtCtl::SetDateSelected(Date value) {
  const int year = value.InRange() ? Year(value) : 0;
  if (year < kFirstListedYear || year > kLastListedYear) {
    site_.MessageBox(kDateOutOfRangeMessage);
    site_.PropertyChanged("DateSelected");
    return;
  }
  const std::optional<std::pair<int, int>> listed =
      view_ != nullptr ? view_->ListedYears() : std::nullopt;
  const bool unlisted =
      view_ != nullptr && (!listed || year < listed->first || year > listed->second);
  const Selection kept = Keep(state_);
  bool yearsMoved = false;
  try {
    if (unlisted) {
      // Checked before the list moves: reloading the list already redraws.
      static_cast<void>(ComputeStatistics(value, Settings()));
      view_->LoadYearList(year, YearSpan());
      yearsMoved = true;
    }
    GetDateStatistics(value);
    if (state_.ready && !state_.gridBusy && view_ != nullptr) view_->RefreshGrid(false);
  } catch (const DateRangeError&) {
    PutBack(state_, kept);
    if (yearsMoved && listed) {
      // The list as it was, without the redraws its reselection would cause.
      const int span = (listed->second - listed->first) / 2;
      {
        const GridBusyGuard busy(*this);
        view_->LoadYearList(listed->first + span, span);
      }
      if (state_.ready && !state_.gridBusy) view_->RefreshGrid(false);
    }
    site_.PropertyChanged("DateSelected");
    throw;
  }
  site_.PropertyChanged("DateSelected");
}

// --- Enumerated options

std::int32_t MirtCtl::CalendarType() const {
  return ValidSetting(state_.calendarType, 1, 2);
}

void MirtCtl::SetCalendarType(std::int32_t value) {
  const std::int16_t old = state_.calendarType;
  if (Assign(state_.calendarType, InRangeOr(value, 1, 2, old), "CalendarType")) {
    Recompute(false, &state_.calendarType, old);
  }
}

std::int32_t MirtCtl::FirstDayOfWeek() const {
  return ValidSetting(state_.firstDayOfWeek, 1, 7);
}

void MirtCtl::SetFirstDayOfWeek(std::int32_t value) {
  const std::int16_t old = state_.firstDayOfWeek;
  if (Assign(state_.firstDayOfWeek, InRangeOr(value, 1, 7, old), "FirstDayOfWeek")) {
    Recompute(true, &state_.firstDayOfWeek, old);
  }
}

std::int32_t MirtCtl::FirstMonthOfYear() const {
  return ValidSetting(state_.firstMonthOfYear, 1, 12);
}

void MirtCtl::SetFirstMonthOfYear(std::int32_t value) {
  const std::int16_t old = state_.firstMonthOfYear;
  if (Assign(state_.firstMonthOfYear, InRangeOr(value, 1, 12, old), "FirstMonthOfYear")) {
    Recompute(false, &state_.firstMonthOfYear, old);
  }
}

std::int32_t MirtCtl::LengthOfFiscalMonth() const {
  return ValidSetting(state_.lengthOfFiscalMonth, 1, 4);
}

void MirtCtl::SetLengthOfFiscalMonth(std::int32_t value) {
  const std::int16_t old = state_.lengthOfFiscalMonth;
  if (Assign(state_.lengthOfFiscalMonth, InRangeOr(value, 1, 4, old), "LengthOfFiscalMonth")) {
    Recompute(false, &state_.lengthOfFiscalMonth, old);
  }
}

std::int32_t MirtCtl::FirstWeekInYear() const {
  return ValidSetting(state_.firstWeekInYear, 1, 7);
}

void MirtCtl::SetFirstWeekInYear(std::int32_t value) {
  const std::int16_t old = state_.firstWeekInYear;
  if (Assign(state_.firstWeekInYear, InRangeOr(value, 1, 7, old), "FirstWeekInYear")) {
    Recompute(false, &state_.firstWeekInYear, old);
  }
}

// --- ContextMenu: the menu reads it when it opens, so nothing else changes.

std::int32_t MirtCtl::ContextMenu() const {
  return ValidSetting(state_.contextMenu, 1, 4);
}

void MirtCtl::SetContextMenu(std::int32_t value) {
  Assign(state_.contextMenu, InRangeOr(value, 1, 4, 1), "ContextMenu");
}

// --- The three switches

void MirtCtl::SetShowDateStatistics(bool value) {
  Assign(state_.showDateStatistics, value, "ShowDateStatistics");
  if (!state_.ready || events_ == nullptr) return;
  // The handler gets the stored flag itself: what it assigns is kept.
  events_->NewShowDateStatistics(state_.showDateStatistics);
  SyncMenuChecks();
}

void MirtCtl::SetSkipToSameDayNumber(bool value) {
  const bool old = state_.skipToSameDayNumber;
  if (!Assign(state_.skipToSameDayNumber, value, "SkipToSameDayNumber")) return;
  // The same date again, so that its statistics follow the new rule.
  try {
    SetDateSelected(state_.dateSelected);
  } catch (const DateRangeError&) {
    state_.skipToSameDayNumber = old;
    SyncMenuChecks();
    throw;
  }
}

// Shown at the next redraw of the grid.
void MirtCtl::SetHiliteHolidays(bool value) {
  Assign(state_.hiliteHolidays, value, "HiliteHolidays");
}

// --- The week-number column and the mark on today: the face lays itself
// out again (the column takes width from the day grid) and redraws.

void MirtCtl::SetShowWeekNumbers(bool value) {
  if (Assign(state_.showWeekNumbers, value, "ShowWeekNumbers") && view_ != nullptr) {
    view_->SetShowWeekNumbers(value);
  }
}

void MirtCtl::SetShowToday(bool value) {
  if (Assign(state_.showToday, value, "ShowToday") && view_ != nullptr) {
    view_->SetShowToday(value);
  }
}

// --- Year list and month ranges

std::int16_t MirtCtl::YearSpan() const {
  return InRangeOr(state_.yearSpan, 1, 99, kDefaultYearSpan);
}

void MirtCtl::SetYearSpan(std::int16_t value) {
  // The list is reloaded even when the span stays: before the control is
  // shown it is centred on today, afterwards on the selected date.
  Assign(state_.yearSpan, InRangeOr(value, 1, 99, state_.yearSpan), "YearSpan", [this] {
    if (view_ == nullptr) return;
    const Date centre = state_.ready ? state_.dateSelected : clock_.Today();
    view_->LoadYearList(Year(centre), YearSpan());
  });
}

std::int16_t MirtCtl::MonthRange() const {
  return ClampMonthRange(state_.monthRange);
}

// The month lists follow at once; nothing is redrawn, as the grid does not
// show them.
void MirtCtl::SetMonthRange(std::int16_t value) {
  const std::int16_t old = state_.monthRange;
  if (!Assign(state_.monthRange, ClampMonthRange(value), "MonthRange") || readingProperties_) {
    return;
  }
  try {
    StoreStatistics();
  } catch (const DateRangeError&) {
    state_.monthRange = old;
    throw;
  }
}

// --- Colours, read at the next redraw.

void MirtCtl::SetBriteForeColor(Colour value) {
  Assign(state_.colours.briteFore, value, "BriteForeColor");
}
void MirtCtl::SetHeadForeColor(Colour value) {
  Assign(state_.colours.headFore, value, "HeadForeColor");
}
void MirtCtl::SetHeadBackColor(Colour value) {
  Assign(state_.colours.headBack, value, "HeadBackColor");
}
void MirtCtl::SetDullForeColor(Colour value) {
  Assign(state_.colours.dullFore, value, "DullForeColor");
}
void MirtCtl::SetEvenForeColor(Colour value) {
  Assign(state_.colours.evenFore, value, "EvenForeColor");
}
void MirtCtl::SetOddForeColor(Colour value) {
  Assign(state_.colours.oddFore, value, "OddForeColor");
}
void MirtCtl::SetBriteBackColor(Colour value) {
  Assign(state_.colours.briteBack, value, "BriteBackColor");
}
void MirtCtl::SetDullBackColor(Colour value) {
  Assign(state_.colours.dullBack, value, "DullBackColor");
}

// --- Holidays: kept whole and parsed once, so that look-ups need no text
// scan. The grid shows the change at its next redraw.

void MirtCtl::SetHolidays(std::string value) {
  HolidayCalendar calendar(value);
  Assign(state_.holidays, std::move(value), "Holidays",
         [&] { state_.holidayCalendar = std::move(calendar); });
}

// --- Enabled belongs to the container.

bool MirtCtl::Enabled() const {
  return site_.Enabled();
}

void MirtCtl::SetEnabled(bool value) {
  site_.SetEnabled(value);
  site_.PropertyChanged("Enabled");
}

// --- Methods

void MirtCtl::RefreshHeading() {
  if (view_ != nullptr) view_->RefreshHeading();
}

void MirtCtl::RefreshGrid(const toolkit::Variant& bDS) {
  // Only whether the argument was given counts, never its value.
  if (!bDS.IsEmpty()) {
    RedrawRecomputed(false);
  } else if (view_ != nullptr) {
    view_->RefreshGrid(false);
  }
}

bool MirtCtl::IsDateAHoliday(Date& d) const {
  return state_.holidayCalendar.IsDateAHoliday(d);
}

Date MirtCtl::PreviousWorkDay(Date& d) const {
  return state_.holidayCalendar.PreviousWorkDay(d);
}

Date MirtCtl::NextWorkDay(Date& d) const {
  return state_.holidayCalendar.NextWorkDay(d);
}

// The count over the whole range of dates stays below 4 million, so it
// always fits the interface's Long.
std::int32_t MirtCtl::WorkDaysBetween(Date& d1, Date& d2) const {
  return static_cast<std::int32_t>(state_.holidayCalendar.WorkDaysBetween(d1, d2));
}

Date MirtCtl::AddWorkDays(Date& d, std::int32_t days) const {
  return state_.holidayCalendar.AddWorkDays(d, days);
}

// A copy runs: the box's host may give the control another one meanwhile.
void MirtCtl::ShowAboutBox() {
  if (const std::function<void()> show = aboutBox_) show();
}

}  // namespace orvanta::control
