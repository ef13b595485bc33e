// Month and year navigation: the year list, which bounds every move, and
// the month list, the year box, the spinners, the plus, minus and paging
// keys and the wheel, each of which moves DateSelected, recomputes and
// redraws.
//
// A move whose statistics would leave the valid dates is refused: the date,
// the statistics and the lists stay as they were. A page turn carries the
// far end of a DateRange selection and keeps its anchor, so that a range
// can reach a day of another page.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "orvanta/engine/calendar_functions.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/fiscal_layout.h"
#include "orvanta/engine/statistics.h"
#include "view/calendar_lists.h"
#include "view/calendar_view.h"

namespace orvanta::view {

void CalendarView::LoadYearList(int year, int span) {
  const std::optional<Date> lowest = control_.MinimumDate();
  const std::optional<Date> highest = control_.MaximumDate();
  const YearList list =
      YearListWithin(year, std::max(span, 0), lowest ? Year(*lowest) : kFirstListableYear,
                     highest ? Year(*highest) : kLastListableYear);
  cboYears_->Clear();
  const toolkit::Language& language = control_.Language();
  for (int y = list.first; y <= list.last; ++y) cboYears_->AddItem(language.Number(y), y);
  shownYear_ = list.first + list.selected;
  // The selection raises the box's Click: once Ready, and unless the caller
  // holds GridBusy, the day and month of DateSelected are selected in that
  // year and drawn before this returns.
  cboYears_->SetListIndex(list.selected);
}

// MakeValidDate lowers the day until the date exists (31 April gives 30
// April). The callers redraw.
void CalendarView::SelectDayMonthYear(int day, int month, int year) {
  control_.GetDateStatistics(control_.IntoLimits(MakeValidDate(day, month, year)), false,
                             control::SelectionMove::MoveFarEnd);
}

// Month steps stop short of the first and last listed years across a year
// end, while year steps may enter them. Whatever the step, its target must
// lie within the listed years: a Fiscal month can begin in the next or the
// previous civil year, and a date outside the list would leave the month and
// year boxes unable to show it. The grid gets the focus either way.
bool CalendarView::SkipMonthOrYear(Direction direction, Unit unit) {
  const std::optional<std::pair<int, int>> listed = ListedYears();
  std::optional<Date> target;
  if (listed) {
    const auto [first, last] = *listed;
    const engine::DateStatistics& stats = control_.Statistics();
    const int entry = cboMonths_->ListIndex();
    const int lastEntry = cboMonths_->ListCount() - 1;
    switch (static_cast<int>(direction) + static_cast<int>(unit)) {
      case 0:
        if (entry != lastEntry || Year(stats.NextMonth) < last) target = stats.NextMonth;
        break;
      case 1:
        if (entry != 0 || Year(stats.PreviousMonth) > first) target = stats.PreviousMonth;
        break;
      case 2:
        if (Year(stats.NextYear) <= last) target = stats.NextYear;
        break;
      default:
        if (Year(stats.PreviousYear) >= first) target = stats.PreviousYear;
        break;
    }
  }
  if (target && (Year(*target) < listed->first || Year(*target) > listed->second)) target.reset();
  // A step stops at a date limit, and one already there stays.
  if (target) target = control_.IntoLimits(*target);
  if (target && DateDiff(*target, control_.DateSelected()) == 0) target.reset();
  bool moved = false;
  if (target) {
    try {
      // A range keeps its anchor: the page steps carry its far end.
      control_.GetDateStatistics(*target, false, control::SelectionMove::MoveFarEnd);
      RefreshGrid(false);
      moved = true;
    } catch (const DateRangeError&) {
    }
  }
  FocusDayGrid();
  return moved;
}

Date CalendarView::DateInPage(int year, int month) const {
  const Date selected = control_.DateSelected();
  const CalendarSettings settings = control_.Settings().Validated();
  if (settings.calendarType == CalendarType::Regular) {
    if (month < 1 || month > 12) {
      throw std::invalid_argument("Month " + std::to_string(month) + " is not one of 1..12");
    }
    int day = Day(selected);
    return selected + (MakeValidDate(day, month, year) - selected);
  }
  const LengthOfFiscalMonth layout = settings.lengthOfFiscalMonth;
  const int periods = fiscal::MonthsInYear(layout);
  if (month < 1 || month > periods) {
    throw std::invalid_argument("Month " + std::to_string(month) + " is not one of 1.." +
                                std::to_string(periods));
  }
  // Fiscal years are whole weeks, so the selected year's middle moved by
  // whole average years lands within a few days of the asked year's
  // middle: inside it, or at worst in a neighbour, which one step mends.
  const engine::DateStatistics& current = control_.Statistics();
  constexpr double kDaysPerYear = 365.2425;
  const long long shift =
      std::llround((static_cast<long long>(year) - current.YearNumber) * kDaysPerYear);
  if (std::llabs(shift) > Date::kMaxSerial - Date::kMinSerial) {
    throw DateRangeError("Fiscal year " + std::to_string(year) + " is beyond the valid dates");
  }
  const Date middle = current.BeginYear + current.DaysInYear / 2 + static_cast<int>(shift);
  CheckInRange(middle, "Fiscal year " + std::to_string(year));
  engine::DateStatistics asked = ComputeStatistics(middle, settings).statistics;
  if (asked.YearNumber != year) {
    const Date neighbour = asked.YearNumber < year ? asked.EndOfYear + 1 : asked.BeginYear - 1;
    asked = ComputeStatistics(neighbour, settings).statistics;
  }
  if (asked.YearNumber != year) {
    throw DateRangeError("Fiscal year " + std::to_string(year) + " is beyond the valid dates");
  }
  const bool longYear = asked.DaysInYear > 7 * 52;
  const int weekOfMonth =
      std::min<int>(current.WeekOfMonth, fiscal::WeeksInMonth(layout, month, longYear));
  const int weekday = selected - current.BeginWeek;
  const Date day =
      asked.BeginYear + 7 * (fiscal::WeeksBeforeMonth(layout, month) + weekOfMonth - 1) + weekday;
  return selected + (day - selected);
}

// Plus and minus, Page Down and Page Up step as the spinners' down and up
// arrows do. Home and End keep the page.
void CalendarView::CalGridKeyUp(const toolkit::KeyEvent& key) {
  // An arrow's refused move ends with its key: no click follows it.
  refusedMove_ = RefusedMove::None;
  // Ctrl alone steps a year; any other modifiers leave a month step.
  const Unit unit = key.shift == toolkit::kCtrlKey ? Unit::Year : Unit::Month;
  switch (key.keyCode) {
    case toolkit::kKeyAdd:
    case toolkit::kKeyPageDown:
      SkipMonthOrYear(Direction::Forward, unit);
      break;
    case toolkit::kKeySubtract:
    case toolkit::kKeyPageUp:
      SkipMonthOrYear(Direction::Back, unit);
      break;
    case toolkit::kKeyHome:
      SelectShownPeriodEdge(false);
      break;
    case toolkit::kKeyEnd:
      SelectShownPeriodEdge(true);
      break;
    default:
      break;
  }
}

// One month a notch, as the month spinner steps: rolled towards the user,
// forward in time.
void CalendarView::GridWheel(const toolkit::WheelEvent& wheel) {
  const Direction direction = wheel.notches < 0 ? Direction::Forward : Direction::Back;
  for (int notch = std::abs(wheel.notches); notch > 0; --notch) {
    SkipMonthOrYear(direction, Unit::Month);
  }
}

// The page is the month or period drawn, which the date may have left by
// the arrow keys: the edge is that page's, not the date's month's.
void CalendarView::SelectShownPeriodEdge(bool last) {
  const control::ControlState& state = control_.State();
  if (!state.ready || state.gridBusy || !shownPeriod_) return;
  // A step by whole days keeps the time of day, as the arrows' steps do.
  const Date selected = control_.DateSelected();
  const Date edge = control_.IntoLimits(last ? shownPeriod_->second : shownPeriod_->first);
  const int days = DateDiff(selected, edge);
  if (days != 0) SelectAndRedraw(selected + days, control::SelectionMove::MoveFarEnd);
}

void CalendarView::CboMonthsClick() {
  const control::ControlState& state = control_.State();
  if (state.gridBusy || cboMonths_->ListIndex() < 0 || !state.ready) return;
  const int entry = cboMonths_->ItemData(cboMonths_->ListIndex());
  bool moved = false;
  try {
    if (control_.CalendarType() == static_cast<std::int32_t>(CalendarType::Regular)) {
      // The day number stays, clamped to the month, whatever
      // SkipToSameDayNumber says.
      const Date selected = control_.DateSelected();
      SelectDayMonthYear(Day(selected), entry, Year(selected));
      moved = true;
    } else {
      moved = ChooseFiscalPeriod(entry);
    }
  } catch (const DateRangeError&) {
    moved = false;
  }
  if (moved) {
    RefreshGrid(false);
  } else {
    RestoreMonthList();
  }
  FocusDayGrid();
}

// Moves DateSelected into the fiscal month or period of the entry, keeping
// its weekday and week within the period. A move into a year the list does
// not hold reloads the list around it first; one beyond the listable years
// is refused (false).
bool CalendarView::ChooseFiscalPeriod(int entry) {
  const CalendarSettings settings = control_.Settings();
  const int periods = static_cast<int>(MonthListEntries(settings).size());
  const int entries = cboMonths_->ListCount();
  const engine::DateStatistics& stats = control_.Statistics();
  const int from = stats.MonthNumber;
  const int to = FiscalPeriodOfEntry(entry, control_.FirstMonthOfYear(), entries);
  if (entries != periods || from < 1 || from > periods || to < 1 || to > periods) return false;

  const Date target =
      control_.IntoLimits(control_.DateSelected() +
                          FiscalChoiceDays(settings.lengthOfFiscalMonth, from, to, stats.WeekNumber,
                                           stats.WeekOfMonth, stats.DaysInYear / 7));
  const int year = Year(target);
  const std::optional<std::pair<int, int>> listed = ListedYears();
  if (!listed || year < listed->first || year > listed->second) {
    if (year < kFirstListableYear || year > kLastListableYear) return false;
    // Known good before the list changes, so that a refusal leaves it be.
    ComputeStatistics(target, settings);
    control::MirtCtl::GridBusyGuard busy(control_);
    LoadYearList(year, control_.YearSpan());
  }
  control_.GetDateStatistics(target, false, control::SelectionMove::MoveFarEnd);
  return true;
}

void CalendarView::CboYearsClick() {
  const control::ControlState& state = control_.State();
  if (!state.ready || state.gridBusy) return;
  const long year = TypedYear();
  const Date selected = control_.DateSelected();
  try {
    SelectDayMonthYear(Day(selected), Month(selected), static_cast<int>(year));
  } catch (const DateRangeError&) {
    RestoreYearBox();
    return;
  }
  RefreshGrid(false);
}

// Only digits (Latin or the language's own) and Backspace reach the text;
// Enter applies what was typed.
void CalendarView::CboYearsKeyPress(int& keyAscii) {
  if (keyAscii == toolkit::kAsciiBackspace) return;
  if (keyAscii > 0 && control_.Language().DigitValue(static_cast<char32_t>(keyAscii)) >= 0) return;
  if (keyAscii == toolkit::kAsciiEnter) {
    ApplyTypedYear();
    return;
  }
  keyAscii = 0;
}

// Text typed but not applied does not outlive the focus: the box shows the
// year of the page again.
void CalendarView::CboYearsLostFocus() {
  if (shownYear_ != 0 && cboYears_->Text() != control_.Language().Number(shownYear_)) {
    RestoreYearBox();
  }
}

// A year is applied as soon as its four digits are typed.
void CalendarView::CboYearsChange() {
  if (control_.Language().LatinDigits(cboYears_->Text()).size() == 4) ApplyTypedYear();
}

// The list is centred on the typed year first; its selection already moves
// the date there once Ready, and the date is selected again afterwards.
void CalendarView::ApplyTypedYear() {
  const long typed = TypedYear();
  if (typed < kFirstListableYear || typed > kLastListableYear) {
    control_.TellDateOutOfRange();
    RestoreYearBox();
    return;
  }
  const int year = static_cast<int>(typed);
  const Date selected = control_.DateSelected();
  try {
    // Known good before the list changes, so that a refusal leaves it be.
    int day = Day(selected);
    ComputeStatistics(control_.IntoLimits(MakeValidDate(day, Month(selected), year)),
                      control_.Settings());
  } catch (const DateRangeError&) {
    RestoreYearBox();
    return;
  }
  LoadYearList(year, control_.YearSpan());
  try {
    const Date now = control_.DateSelected();
    SelectDayMonthYear(Day(now), Month(now), year);
  } catch (const DateRangeError&) {
  }
  RefreshGrid(false);
  FocusDayGrid();
}

long CalendarView::TypedYear() const {
  return YearTextValue(control_.Language().LatinDigits(cboYears_->Text()));
}

}  // namespace orvanta::view
