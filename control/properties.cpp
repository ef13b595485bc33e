// The control's properties and methods. The generic setters apply the rules
// that the property table gives each property, and every setter keeps to
// the shape of Assign: validate (keep the old value or clamp, never an
// error), store, repair what depends on the value, notify, tell the menu,
// and redraw only when Ready and the value changed.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "control/mirt_ctl.h"
#include "control/property_table.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/statistics.h"

namespace orvanta::control {
namespace {

bool InRange(std::int32_t value, const PropertyInfo& property) {
  return value >= property.lowest && value <= property.highest;
}

// What the getter reads for a stored number.
std::int16_t Readable(std::int16_t stored, const PropertyInfo& property) {
  if (property.repair == Repair::Clamp) {
    if (stored == 0) return property.fallback;
    return std::clamp(stored, property.lowest, property.highest);
  }
  return InRange(stored, property) ? stored : property.fallback;
}

// What a setter stores for a value put.
std::int16_t Repaired(std::int32_t value, std::int16_t old, const PropertyInfo& property) {
  switch (property.repair) {
    case Repair::None:
      return static_cast<std::int16_t>(value);
    case Repair::KeepOld:
      return InRange(value, property) ? static_cast<std::int16_t>(value) : old;
    case Repair::UseFallback:
      return InRange(value, property) ? static_cast<std::int16_t>(value) : property.fallback;
    case Repair::Clamp:
      break;
  }
  // The value has been converted to the property's 16-bit type already.
  return Readable(static_cast<std::int16_t>(value), property);
}

// The entry whose field, in state, is the one at field's address.
template <typename T, typename Member>
const PropertyInfo& PropertyAt(const T& owner, const void* field, Member StateField::*kind) {
  for (const PropertyInfo& property : ReadWriteProperties()) {
    const auto member = property.field.*kind;
    if (member != nullptr && &(owner.*member) == field) return property;
  }
  throw std::logic_error("a state field without a property");
}

const PropertyInfo& PropertyOf(const ControlState& state, const std::int16_t& field) {
  return PropertyAt(state, &field, &StateField::number);
}
const PropertyInfo& PropertyOf(const ControlState& state, const bool& field) {
  return PropertyAt(state, &field, &StateField::flag);
}
const PropertyInfo& PropertyOf(const ControlState& state, const Colour& field) {
  return PropertyAt(state.colours, &field, &StateField::colour);
}
const PropertyInfo& PropertyOf(const ControlState& state, const std::string& field) {
  return PropertyAt(state, &field, &StateField::text);
}
const PropertyInfo& PropertyOf(const ControlState& state, const Date& field) {
  return PropertyAt(state, &field, &StateField::date);
}

// What a recomputation replaces, kept so that a date-range error can put it
// back.
struct Selection {
  Date date;
  engine::DateStatistics statistics;
  MonthOffsets priorMonths;
  MonthOffsets laterMonths;
  Date anchor;
  Date start;
  Date end;
};

Selection Keep(const ControlState& state) {
  return {state.dateSelected,    state.statistics,     state.priorMonths, state.laterMonths,
          state.selectionAnchor, state.selectionStart, state.selectionEnd};
}

void PutBack(ControlState& state, const Selection& kept) {
  state.dateSelected = kept.date;
  state.statistics = kept.statistics;
  state.priorMonths = kept.priorMonths;
  state.laterMonths = kept.laterMonths;
  state.selectionAnchor = kept.anchor;
  state.selectionStart = kept.start;
  state.selectionEnd = kept.end;
}

// The year of d when the year list can hold it, else 0.
int ListableYear(Date d) {
  const int year = d.InRange() ? Year(d) : 0;
  return year >= kFirstListedYear && year <= kLastListedYear ? year : 0;
}

}  // namespace

template <typename T, typename... Repair>
bool MirtCtl::Assign(const PropertyInfo& property, T& field, T value, Repair&&... repair) {
  const bool changed = !(field == value);
  field = std::move(value);
  (repair(), ...);
  site_.PropertyChanged(property.name);
  if ((property.effects & effect::kMenuMarks) != 0) MenuMarksChanged();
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
      MenuMarksChanged();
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
    MenuMarksChanged();
    throw;
  }
}

// --- The selected date: moved into the listed years, kept when its statistics
// leave the valid dates.

void MirtCtl::SelectDate(Date value, SelectionMove move) {
  const std::string_view name = PropertyOf(state_, state_.dateSelected).name;
  const int year = ListableYear(value);
  if (year == 0) {
    TellDateOutOfRange();
    site_.PropertyChanged(name);
    return;
  }
  if (!WithinLimits(value)) {
    site_.PropertyChanged(name);
    CheckWithinLimits(value);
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
      view_->LoadYearList(year, NumberValue(state_.yearSpan));
      yearsMoved = true;
    }
    GetDateStatistics(value, false, move);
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
    site_.PropertyChanged(name);
    throw;
  }
  site_.PropertyChanged(name);
}

// --- Numbers: the enumerated options, the year span and the month range.

std::int32_t MirtCtl::NumberValue(const std::int16_t& field) const {
  return Readable(field, PropertyOf(state_, field));
}

void MirtCtl::SetNumber(std::int16_t& field, std::int32_t value) {
  const PropertyInfo& property = PropertyOf(state_, field);
  const std::int16_t old = field;
  const bool changed = Assign(property, field, Repaired(value, old, property), [&] {
    if ((property.effects & effect::kYearList) != 0) ReloadYearList();
  });
  if (!changed) return;
  if ((property.effects & effect::kRecompute) != 0) {
    Recompute((property.effects & effect::kHeading) != 0, &field, old);
  }
  if ((property.effects & effect::kColours) != 0 && view_ != nullptr && !readingProperties_) {
    view_->ApplyColorScheme();
  }
  if ((property.effects & effect::kSelection) != 0) SelectionModeChanged();
  if ((property.effects & effect::kMonthLists) != 0 && !readingProperties_) {
    try {
      StoreStatistics();
    } catch (const DateRangeError&) {
      field = old;
      throw;
    }
  }
}

// Before the control is shown the list is centred on today, afterwards on
// the selected date.
void MirtCtl::ReloadYearList() {
  if (view_ == nullptr) return;
  const Date centre = state_.ready ? state_.dateSelected : clock_.Today();
  view_->LoadYearList(Year(centre), NumberValue(state_.yearSpan));
}

// --- Switches

void MirtCtl::SetSwitch(bool& field, bool value) {
  const PropertyInfo& property = PropertyOf(state_, field);
  const bool old = field;
  const bool changed = Assign(property, field, value);
  if ((property.effects & effect::kStatisticsEvent) != 0) {
    if (!state_.ready || events_ == nullptr) return;
    // The handler gets the stored flag itself: what it assigns is kept.
    events_->NewShowDateStatistics(field);
    MenuMarksChanged();
  }
  if (!changed) return;
  if ((property.effects & effect::kView) != 0 && view_ != nullptr) {
    (view_->*property.viewChange)(value);
  }
  if ((property.effects & effect::kReselect) != 0) {
    try {
      SelectDate(state_.dateSelected);
    } catch (const DateRangeError&) {
      field = old;
      MenuMarksChanged();
      throw;
    }
  }
}

// --- Colours, read at the next redraw.

void MirtCtl::SetColour(Colour& field, Colour value) {
  Assign(PropertyOf(state_, field), field, value);
}

// --- The holiday text: kept whole and parsed once, so that look-ups need no text
// scan. The grid shows the change at its next redraw.

void MirtCtl::SetHolidayText(std::string value) {
  HolidayCalendar calendar(value, state_.holidayRules, state_.workDays);
  Assign(PropertyOf(state_, state_.holidays), state_.holidays, std::move(value),
         [&] { state_.holidayCalendar = std::move(calendar); });
}

// The rules and the make-up work days are checked whole before anything is
// stored: a malformed entry leaves the calendar as it was.
void MirtCtl::SetHolidaySource(std::string& field, std::string value) {
  const bool rules = &field == &state_.holidayRules;
  HolidayCalendar calendar(state_.holidays, rules ? std::string_view(value) : state_.holidayRules,
                           rules ? state_.workDays : std::string_view(value));
  Assign(PropertyOf(state_, field), field, std::move(value),
         [&] { state_.holidayCalendar = std::move(calendar); });
  // The grid marks the holidays at once, as a selection counts them.
  if (state_.ready && view_ != nullptr && !readingProperties_) view_->RefreshGrid(false);
}

// --- The language: Locale chosen by a host wins over the ambient locale.

void MirtCtl::SetLocaleName(std::string value) {
  if (Assign(PropertyOf(state_, state_.locale), state_.locale, std::move(value))) {
    FollowLanguage();
  }
}

void MirtCtl::SetAmbientLocale(std::string name) {
  ambientLocale_ = std::move(name);
  FollowLanguage();
}

void MirtCtl::SetLanguageSource(const toolkit::LanguageSource* source) {
  languages_ = source;
  // Loaded again from the new source.
  languageName_.clear();
  language_.reset();
  FollowLanguage();
}

void MirtCtl::TellDateOutOfRange() {
  site_.MessageBox(Language().Translate(kMessageContext, kDateOutOfRangeMessage));
}

const toolkit::Language& MirtCtl::Language() const {
  return language_ != nullptr ? *language_ : toolkit::OwnEnglish();
}

bool MirtCtl::FollowLanguage() {
  const std::string& wanted = state_.locale.empty() ? ambientLocale_ : state_.locale;
  if (wanted == languageName_) return false;
  languageName_ = wanted;
  std::unique_ptr<toolkit::Language> loaded =
      languages_ != nullptr && !wanted.empty() ? languages_->Load(wanted) : nullptr;
  const bool bothOwnEnglish = language_ == nullptr && loaded == nullptr;
  language_ = std::move(loaded);
  if (bothOwnEnglish) return false;
  // A read of saved properties has the view follow once, at its end.
  if (view_ != nullptr && !readingProperties_) view_->ApplyLanguage();
  return true;
}

// --- The selection: the date, a range or the period holding the date.

void MirtCtl::UpdateSelection(SelectionMove move) {
  const Date selected = state_.dateSelected;
  const ::orvanta::SelectionMode mode = SelectionModeInForce();
  if (mode != ::orvanta::SelectionMode::DateRange || move == SelectionMove::Collapse) {
    state_.selectionAnchor = selected;
  }
  DateSpan span{selected, selected};
  if (mode == ::orvanta::SelectionMode::DateRange) {
    span = {std::min(state_.selectionAnchor, selected), std::max(state_.selectionAnchor, selected)};
  } else if (mode != ::orvanta::SelectionMode::SingleDate) {
    // A period that runs past a date limit is selected up to the limit.
    span = PeriodSpan(state_.statistics, mode);
    span = {IntoLimits(span.first), IntoLimits(span.last)};
  }
  state_.selectionStart = span.first;
  state_.selectionEnd = span.last;
}

void MirtCtl::RaiseSelectionChanged(const DateSpan& before, bool modeChanged) {
  if (!state_.ready || events_ == nullptr) return;
  // A single date's moves are told by NewDateSelected alone, as they
  // always were; leaving a period or range for it is news.
  if (!modeChanged && SelectionModeInForce() == ::orvanta::SelectionMode::SingleDate) return;
  if (before == DateSpan{state_.selectionStart, state_.selectionEnd}) return;
  events_->SelectionChanged();
}

void MirtCtl::SelectionModeChanged() {
  if (readingProperties_) return;
  const DateSpan before{state_.selectionStart, state_.selectionEnd};
  UpdateSelection(SelectionMove::Collapse);
  if (state_.ready && view_ != nullptr) view_->RefreshGrid(false);
  RaiseSelectionChanged(before, true);
}

std::int32_t MirtCtl::SelectionWorkDays() const {
  Date start = state_.selectionStart;
  Date end = state_.selectionEnd;
  return WorkDaysBetween(start, end);
}

void MirtCtl::SelectRange(Date anchor, Date farEnd) {
  if (SelectionModeInForce() != ::orvanta::SelectionMode::DateRange) {
    throw DateRangeError("A range is selected only while SelectionMode is DateRange");
  }
  for (const Date end : {anchor, farEnd}) {
    if (ListableYear(end) == 0) {
      throw DateRangeError("Date " + ToIsoString(end) + " is outside the years " +
                           std::to_string(kFirstListedYear) + ".." +
                           std::to_string(kLastListedYear));
    }
    CheckWithinLimits(end);
  }
  // The anchor's own figures must fit too, so that it can be selected alone.
  static_cast<void>(ComputeStatistics(anchor, Settings()));
  const Date keptAnchor = state_.selectionAnchor;
  state_.selectionAnchor = anchor;
  try {
    SelectDate(farEnd, SelectionMove::MoveFarEnd);
  } catch (const DateRangeError&) {
    state_.selectionAnchor = keptAnchor;
    throw;
  }
}

// --- The date limits, kept as whole days.

bool MirtCtl::WithinLimits(Date d) const {
  const Date day = d.Midnight();
  return (!state_.minimumDate || *state_.minimumDate <= day) &&
         (!state_.maximumDate || day <= *state_.maximumDate);
}

void MirtCtl::CheckWithinLimits(Date d) const {
  if (!WithinLimits(d)) {
    throw DateRangeError("Date " + ToIsoString(d) + " is outside MinimumDate..MaximumDate");
  }
}

Date MirtCtl::IntoLimits(Date d) const {
  if (state_.minimumDate && d.Midnight() < *state_.minimumDate) return *state_.minimumDate;
  if (state_.maximumDate && *state_.maximumDate < d.Midnight()) return *state_.maximumDate;
  return d;
}

void MirtCtl::SetDateLimit(std::optional<Date>& field, std::optional<Date> value) {
  const bool minimum = &field == &state_.minimumDate;
  std::optional<Date>& other = minimum ? state_.maximumDate : state_.minimumDate;
  const std::optional<Date> keptField = field;
  const std::optional<Date> keptOther = other;
  if (value) value = value->Midnight();
  // A limit past the other one takes the other along, as a pair of limits
  // never crosses.
  const bool crosses = value && other && (minimum ? *other < *value : *value < *other);
  if (crosses) other = value;
  const PropertyInfo& property = *FindReadWriteProperty(minimum ? "MinimumDate" : "MaximumDate");
  const bool changed = Assign(property, field, value);
  if (crosses) {
    site_.PropertyChanged(FindReadWriteProperty(minimum ? "MaximumDate" : "MinimumDate")->name);
  }
  if (!changed || readingProperties_) {
    // A read selects the limited date once, at its end.
    if (readingProperties_) {
      state_.dateSelected = IntoLimits(state_.dateSelected);
      state_.selectionAnchor = IntoLimits(state_.selectionAnchor);
    }
    return;
  }
  try {
    if (!WithinLimits(state_.dateSelected)) SelectDate(IntoLimits(state_.dateSelected));
  } catch (const DateRangeError&) {
    field = keptField;
    other = keptOther;
    throw;
  }
  // The year list ends at the limits' years, and the page shows the days
  // beyond them as outside it.
  if (view_ != nullptr) {
    {
      const GridBusyGuard busy(*this);
      ReloadYearList();
    }
    if (state_.ready) view_->RefreshGrid(false);
  }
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
