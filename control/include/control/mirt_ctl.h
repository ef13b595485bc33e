// MirtCtl: the calendar control. It owns the whole state of one control and
// is the automation interface: properties with validating setters, methods,
// events, and the lifecycle notifications of the control runtime.
//
// Every setter has one shape: validate (keep the old value or clamp, never
// an error), store, send the property-changed notification, tell the
// context menu that its check marks may have changed, and redraw only when Ready and the
// value changed. The view, the menu and the pages go through these setters.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "control_state.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/clock.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_statistics.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/selection_span.h"
#include "toolkit/control_site.h"
#include "toolkit/language.h"
#include "toolkit/property_bag.h"
#include "toolkit/variant.h"

namespace orvanta::control {

struct PropertyInfo;

// The host's side of the control's events. Handlers run synchronously
// inside the control's call and may set its properties again; the Boolean
// arguments are references the handler may change.
class MirtCtlEvents {
 public:
  virtual ~MirtCtlEvents() = default;
  virtual void NewDateSelected(bool& bWasClicked) = 0;
  virtual void NewShowDateStatistics(bool& bShow) = 0;
  virtual void NewOptions() = 0;
  // After NewDateSelected, when the first or last selected day moved, while
  // SelectionMode is not SingleDate (whose selection is the date itself);
  // and when a change of SelectionMode moved them.
  virtual void SelectionChanged() {}
};

// How a move of DateSelected treats a DateRange selection: both ends go to
// the new date, or the anchor stays and the date is the far end.
enum class SelectionMove { Collapse, MoveFarEnd };

// What the control asks of its view (the grids, lists and spinners).
class ViewOperations {
 public:
  virtual ~ViewOperations() = default;
  virtual void ArrangeControls() = 0;
  virtual void RefreshHeading() = 0;
  // recompute: reload the month list and recompute the statistics of
  // DateSelected before drawing (RefreshGrid with its argument present).
  virtual void RefreshGrid(bool recompute) = 0;
  virtual void LoadMonthList() = 0;
  virtual void LoadYearList(int year, int span) = 0;
  // The first and last listed years of the year list; nullopt when empty.
  virtual std::optional<std::pair<int, int>> ListedYears() const = 0;
  // Gives the day grid the focus.
  virtual void FocusDayGrid() = 0;
  // The week-number column and the mark on today's cell: each call lays
  // the face out again and redraws it.
  virtual void SetShowWeekNumbers(bool show) = 0;
  virtual void SetShowToday(bool show) = 0;
  // The colour scheme changed: the heading, the week column and the day
  // grid take the colours of the scheme in force at once.
  virtual void ApplyColorScheme() {}
  // The language changed: names, digits and the direction of the face
  // follow at once.
  virtual void ApplyLanguage() {}
};

// Every field the control keeps, declared beside its typed accessors. Enumerated options and
// numbers are stored as the 16-bit Integers they are in the interface, so that a stored value
// outside its range can be told from a valid one.
struct ControlState {
  Date dateSelected;  // with any time of day the host gave
  std::int16_t calendarType = 0;
  std::int16_t firstDayOfWeek = 0;
  std::int16_t firstMonthOfYear = 0;
  std::int16_t lengthOfFiscalMonth = 0;
  std::int16_t firstWeekInYear = 0;
  std::int16_t yearSpan = 0;
  std::int16_t selectedCol = 0;
  std::int16_t selectedRow = 0;
  bool showDateStatistics = false;
  bool skipToSameDayNumber = false;
  bool hiliteHolidays = false;
  bool showWeekNumbers = false;
  bool showToday = false;
  std::int16_t colorScheme = 0;
  std::int16_t selectionMode = 0;
  // The end of a DateRange selection that stays while the far end
  // (DateSelected) moves; the selected days, both ends included.
  Date selectionAnchor;
  Date selectionStart;
  Date selectionEnd;
  // The first and last selectable days; none (the listed years' rule
  // only) when empty.
  std::optional<Date> minimumDate;
  std::optional<Date> maximumDate;
  // The locale a host or a form chose; empty follows the host's own.
  std::string locale;
  // The holiday text as last assigned, the holiday rules and make-up work
  // days beside it, and the calendar parsed from the three.
  std::string holidays;
  std::string holidayRules;
  std::string workDays;
  HolidayCalendar holidayCalendar{""};
  std::int16_t contextMenu = 0;
  Colours colours;
  engine::DateStatistics statistics;
  Date firstCellDate;
  std::int16_t previousRow = 0;
  std::int16_t previousCol = 0;
  bool ready = false;
  bool gridBusy = false;
  std::int16_t monthRange = 0;
  MonthOffsets priorMonths;  // empty before the first computation
  MonthOffsets laterMonths;
};

// The year list never reaches beyond these years, so a selected date must
// lie within them for the days of its grid to stay valid dates.
inline constexpr int kFirstListedYear = 102;
inline constexpr int kLastListedYear = 9998;

// The out-of-range message of the DateSelected setter, shown to the user in
// the control's language (catalogue context kMessageContext).
inline constexpr std::string_view kMessageContext = "Messages";
inline constexpr std::string_view kDateOutOfRangeMessage =
    ORVANTA_TRANSLATABLE("Messages", "Date selected is out of range for Orvanta Calendar");

// The property pages the control names for a design environment, in the
// order it shows them: its own page and the platform's colour page.
inline constexpr std::array<std::string_view, 2> kPropertyPages{"Options", "StandardColor"};

class MirtCtl {
 public:
  // The site and the clock outlive the control. Attach a view before the
  // lifecycle notifications start.
  MirtCtl(toolkit::ControlSite& site, const Clock& clock);
  ~MirtCtl();
  MirtCtl(const MirtCtl&) = delete;
  MirtCtl& operator=(const MirtCtl&) = delete;

  void AttachView(ViewOperations* view) { view_ = view; }
  // What ShowAboutBox shows, set by whoever assembles the control (the
  // control knows no forms); without it, ShowAboutBox shows nothing.
  void SetAboutBox(std::function<void()> show) { aboutBox_ = std::move(show); }
  void SetEventSink(MirtCtlEvents* events) { events_ = events; }
  // Where the control finds a language for a locale name; without one it
  // keeps its own English text whatever Locale says. Outlives the control.
  // Set before a view is attached: the view is made in the language it
  // loads.
  void SetLanguageSource(const toolkit::LanguageSource* source);
  // The locale of the host's surroundings (a widget's own locale), which
  // the control follows while Locale is empty. Never saved.
  void SetAmbientLocale(std::string name);

  // --- Lifecycle notifications of the control runtime.
  void Initialize();
  void InitProperties();
  void ReadProperties(const toolkit::PropertyBag& bag);
  // Reads bag into a detached copy of this control (its state, not Ready,
  // with no view, events or notifications) and recomputes the statistics as
  // ReadProperties and the RefreshGrid(true) after it would: throws what
  // that read would throw (SavedPropertyError, DateRangeError) and changes
  // nothing here. A host that must not be left halfway checks first.
  void CheckProperties(const toolkit::PropertyBag& bag) const;
  void WriteProperties(toolkit::PropertyBag& bag);
  void Show();
  void Resize();
  void EnterFocus() {}

  // --- Read-write properties: the typed accessors of the entries of
  // property_table.cpp, whose rules the generic setters apply.
  Date DateSelected() const { return state_.dateSelected; }
  // Throws DateRangeError (after restoring the old state and sending the
  // notification) when the statistics of the date leave the valid dates.
  void SetDateSelected(Date value) { SelectDate(value); }
  std::int32_t ContextMenu() const { return NumberValue(state_.contextMenu); }
  void SetContextMenu(std::int32_t value) { SetNumber(state_.contextMenu, value); }
  bool ShowDateStatistics() const { return state_.showDateStatistics; }
  void SetShowDateStatistics(bool value) { SetSwitch(state_.showDateStatistics, value); }
  bool SkipToSameDayNumber() const { return state_.skipToSameDayNumber; }
  void SetSkipToSameDayNumber(bool value) { SetSwitch(state_.skipToSameDayNumber, value); }
  std::int32_t CalendarType() const { return NumberValue(state_.calendarType); }
  void SetCalendarType(std::int32_t value) { SetNumber(state_.calendarType, value); }
  std::int32_t FirstDayOfWeek() const { return NumberValue(state_.firstDayOfWeek); }
  void SetFirstDayOfWeek(std::int32_t value) { SetNumber(state_.firstDayOfWeek, value); }
  std::int32_t FirstMonthOfYear() const { return NumberValue(state_.firstMonthOfYear); }
  void SetFirstMonthOfYear(std::int32_t value) { SetNumber(state_.firstMonthOfYear, value); }
  std::int32_t LengthOfFiscalMonth() const { return NumberValue(state_.lengthOfFiscalMonth); }
  void SetLengthOfFiscalMonth(std::int32_t value) { SetNumber(state_.lengthOfFiscalMonth, value); }
  std::int32_t FirstWeekInYear() const { return NumberValue(state_.firstWeekInYear); }
  void SetFirstWeekInYear(std::int32_t value) { SetNumber(state_.firstWeekInYear, value); }
  std::int16_t YearSpan() const { return static_cast<std::int16_t>(NumberValue(state_.yearSpan)); }
  void SetYearSpan(std::int16_t value) { SetNumber(state_.yearSpan, value); }
  std::int16_t MonthRange() const {
    return static_cast<std::int16_t>(NumberValue(state_.monthRange));
  }
  void SetMonthRange(std::int16_t value) { SetNumber(state_.monthRange, value); }
  Colour BriteForeColor() const { return state_.colours.briteFore; }
  void SetBriteForeColor(Colour value) { SetColour(state_.colours.briteFore, value); }
  Colour HeadForeColor() const { return state_.colours.headFore; }
  void SetHeadForeColor(Colour value) { SetColour(state_.colours.headFore, value); }
  Colour HeadBackColor() const { return state_.colours.headBack; }
  void SetHeadBackColor(Colour value) { SetColour(state_.colours.headBack, value); }
  Colour DullForeColor() const { return state_.colours.dullFore; }
  void SetDullForeColor(Colour value) { SetColour(state_.colours.dullFore, value); }
  Colour EvenForeColor() const { return state_.colours.evenFore; }
  void SetEvenForeColor(Colour value) { SetColour(state_.colours.evenFore, value); }
  Colour OddForeColor() const { return state_.colours.oddFore; }
  void SetOddForeColor(Colour value) { SetColour(state_.colours.oddFore, value); }
  Colour BriteBackColor() const { return state_.colours.briteBack; }
  void SetBriteBackColor(Colour value) { SetColour(state_.colours.briteBack, value); }
  Colour DullBackColor() const { return state_.colours.dullBack; }
  void SetDullBackColor(Colour value) { SetColour(state_.colours.dullBack, value); }
  bool HiliteHolidays() const { return state_.hiliteHolidays; }
  void SetHiliteHolidays(bool value) { SetSwitch(state_.hiliteHolidays, value); }
  const std::string& Holidays() const { return state_.holidays; }
  void SetHolidays(std::string value) { SetHolidayText(std::move(value)); }
  bool ShowWeekNumbers() const { return state_.showWeekNumbers; }
  void SetShowWeekNumbers(bool value) { SetSwitch(state_.showWeekNumbers, value); }
  bool ShowToday() const { return state_.showToday; }
  void SetShowToday(bool value) { SetSwitch(state_.showToday, value); }
  std::int16_t ColorScheme() const {
    return static_cast<std::int16_t>(NumberValue(state_.colorScheme));
  }
  void SetColorScheme(std::int16_t value) { SetNumber(state_.colorScheme, value); }
  // Whether the face takes its colours from the host's palette.
  bool SystemColoursInForce() const {
    return ColorScheme() == static_cast<std::int16_t>(ColorSchemeKind::System);
  }
  // Rules of holidays by weekday, Easter and observance, and make-up work
  // days; a malformed entry throws HolidayEntryError, changing nothing.
  const std::string& HolidayRules() const { return state_.holidayRules; }
  void SetHolidayRules(std::string value) {
    SetHolidaySource(state_.holidayRules, std::move(value));
  }
  const std::string& WorkDays() const { return state_.workDays; }
  void SetWorkDays(std::string value) { SetHolidaySource(state_.workDays, std::move(value)); }
  const std::string& Locale() const { return state_.locale; }
  void SetLocale(std::string value) { SetLocaleName(std::move(value)); }
  std::int32_t SelectionMode() const { return NumberValue(state_.selectionMode); }
  void SetSelectionMode(std::int32_t value) { SetNumber(state_.selectionMode, value); }
  // Empty (no limit) or a day; a limit past the other limit moves that one
  // too, and one that leaves DateSelected outside moves it to the limit.
  std::optional<Date> MinimumDate() const { return state_.minimumDate; }
  void SetMinimumDate(std::optional<Date> value) { SetDateLimit(state_.minimumDate, value); }
  std::optional<Date> MaximumDate() const { return state_.maximumDate; }
  void SetMaximumDate(std::optional<Date> value) { SetDateLimit(state_.maximumDate, value); }
  bool Enabled() const;
  void SetEnabled(bool value);

  // --- Read-only properties: the stored statistics and month lists.
  const engine::DateStatistics& Statistics() const { return state_.statistics; }
  std::vector<std::int16_t> PriorMonths() const;
  std::vector<std::int16_t> LaterMonths() const;
  Date SelectionStart() const { return state_.selectionStart; }
  Date SelectionEnd() const { return state_.selectionEnd; }
  // The work days of the selection, both ends counted.
  std::int32_t SelectionWorkDays() const;

  // --- Methods.
  void RefreshHeading();
  // bDS present (not Empty): reload the month list and recompute first.
  void RefreshGrid(const toolkit::Variant& bDS = {});
  bool IsDateAHoliday(Date& d) const;
  Date PreviousWorkDay(Date& d) const;
  Date NextWorkDay(Date& d) const;
  // The work days from d1 to d2, both counted; negative when d2 comes
  // before d1.
  std::int32_t WorkDaysBetween(Date& d1, Date& d2) const;
  // The days-th work day after d (before it when days is negative; d
  // itself for 0), with d's time of day.
  Date AddWorkDays(Date& d, std::int32_t days) const;
  void ShowAboutBox();
  // In DateRange: anchor and farEnd become the ends, DateSelected the far
  // end. Throws DateRangeError, changing nothing, in another mode or for an
  // end outside the limits or the listable years.
  void SelectRange(Date anchor, Date farEnd);

  // --- For the view, the menu and the pages (not part of the interface).
  const ControlState& State() const { return state_; }
  // The view's bookkeeping of the day grid: the date of its first cell, the
  // cell of DateSelected, and the cell the current cell last left.
  void SetFirstCellDate(Date d) { state_.firstCellDate = d; }
  void SetSelectedCell(std::int16_t row, std::int16_t col) {
    state_.selectedRow = row;
    state_.selectedCol = col;
  }
  void SetPreviousCell(std::int16_t row, std::int16_t col) {
    state_.previousRow = row;
    state_.previousCol = col;
  }
  toolkit::ControlSite& Site() { return site_; }
  // The message box saying a date is out of range, in the face's language.
  void TellDateOutOfRange();
  // The names, digits, direction and captions the face shows: those of
  // Locale, else of the ambient locale, else the control's own English.
  const toolkit::Language& Language() const;
  const Clock& TodayClock() const { return clock_; }
  // The calendar options in force, as the engine reads them.
  CalendarSettings Settings() const;
  // Called after every change of an option whose item the context menu
  // marks, and after such an option was put back; the menu keeps its marks
  // in line through it. One observer; nullptr removes it.
  void SetMenuMarksObserver(std::function<void()> observer) {
    menuMarksObserver_ = std::move(observer);
  }

  // Computes the statistics of d, then stores d as DateSelected with the
  // record, both lists and the selection, then raises NewDateSelected and,
  // when the selection moved, SelectionChanged (when Ready) as the last
  // steps. Throws DateRangeError, changing nothing, when a figure leaves
  // the valid dates or d lies outside the date limits.
  void GetDateStatistics(Date d, bool clicked = false,
                         SelectionMove move = SelectionMove::Collapse);
  ::orvanta::SelectionMode SelectionModeInForce() const {
    return static_cast<::orvanta::SelectionMode>(SelectionMode());
  }
  // Whether d's day lies within MinimumDate..MaximumDate.
  bool WithinLimits(Date d) const;
  // d, or the limit nearest it when it lies outside them.
  Date IntoLimits(Date d) const;

  void RaiseNewOptions();

  // Sets GridBusy for its lifetime and gives back the value it found.
  class GridBusyGuard {
   public:
    explicit GridBusyGuard(MirtCtl& control)
        : state_(control.state_), saved_(control.state_.gridBusy) {
      state_.gridBusy = true;
    }
    ~GridBusyGuard() { state_.gridBusy = saved_; }
    GridBusyGuard(const GridBusyGuard&) = delete;
    GridBusyGuard& operator=(const GridBusyGuard&) = delete;

   private:
    ControlState& state_;
    bool saved_;
  };

 private:
  // Tests set up states that no operation makes (a control marked Ready
  // without a Show, a stored value changed behind the setters).
  friend struct TestAccess;

  void MenuMarksChanged() {
    if (menuMarksObserver_) menuMarksObserver_();
  }

  // The generic accessors behind the typed ones, defined in
  // properties.cpp: each finds its entry of the property table by the state
  // field it keeps and applies that entry's range, repair and effects.
  std::int32_t NumberValue(const std::int16_t& field) const;
  void SetNumber(std::int16_t& field, std::int32_t value);
  void SetSwitch(bool& field, bool value);
  void SetColour(Colour& field, Colour value);
  void SetHolidayText(std::string value);
  void SetHolidaySource(std::string& field, std::string value);
  void SetLocaleName(std::string value);
  void SetDateLimit(std::optional<Date>& field, std::optional<Date> value);
  // Throws DateRangeError for a day outside the date limits.
  void CheckWithinLimits(Date d) const;
  // The selection follows DateSelected and its statistics; the anchor
  // stays only for MoveFarEnd in DateRange.
  void UpdateSelection(SelectionMove move);
  // SelectionMode changed: the selection follows, is drawn and reported.
  void SelectionModeChanged();
  void RaiseSelectionChanged(const DateSpan& before, bool modeChanged = false);
  // Loads the language of the locale in force when it is another than the
  // one loaded, and has the view follow it; whether the language changed.
  bool FollowLanguage();
  void SelectDate(Date value, SelectionMove move = SelectionMove::Collapse);
  // The year list around the selected date (today before the first Show).
  void ReloadYearList();

  // The one setter shape: store the validated value, run the repairs that
  // depend on it, send the property-changed notification and bring the
  // menu in line. Returns whether the stored value changed.
  template <typename T, typename... Repair>
  bool Assign(const PropertyInfo& property, T& field, T value, Repair&&... repair);
  // Recomputes the statistics of DateSelected and redraws (the heading
  // first when asked). A date-range error puts back the selection, and the
  // option's old value when one is given, draws them again and passes on.
  void RedrawRecomputed(bool heading, std::int16_t* option = nullptr, std::int16_t oldValue = 0);
  // An option that the statistics depend on changed: a shown control
  // recomputes and redraws; one not yet shown recomputes only, so that the
  // figures a host reads follow the options all the same. A date-range
  // error puts the option back and passes on. Nothing happens while saved
  // properties are read: the read recomputes once at its end.
  void Recompute(bool heading, std::int16_t* option, std::int16_t oldValue);
  // Stores the statistics of DateSelected under the options in force, with
  // no redraw and no event.
  void StoreStatistics();
  // wanted, or when the year list cannot show it or its statistics leave
  // the valid dates, the nearest day that the list shows and whose
  // statistics fit (today at the ends of the dates).
  Date NearestSelectableDate(Date wanted) const;

  toolkit::ControlSite& site_;
  const Clock& clock_;
  ViewOperations* view_ = nullptr;
  MirtCtlEvents* events_ = nullptr;
  ControlState state_;
  bool readingProperties_ = false;
  std::function<void()> menuMarksObserver_;
  std::function<void()> aboutBox_;
  const toolkit::LanguageSource* languages_ = nullptr;
  std::string ambientLocale_;
  // The locale name language_ was loaded for; language_ is null for the
  // control's own English.
  std::string languageName_;
  std::unique_ptr<toolkit::Language> language_;
};

}  // namespace orvanta::control
