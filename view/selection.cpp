// Date selection on the grid. A keyboard move shifts DateSelected by the
// distance the current cell moved and recomputes without redrawing (an
// arrow off the grid's edge redraws the page of the new date); a click
// selects the clicked day and redraws, so that a day of a neighbouring month
// brings that month on screen. Both keep the date within the listed years.
//
// A click on another cell arrives as LeaveCell, EnterCell, Click: the enter
// step already moves the date to the clicked day (NewDateSelected False),
// and the click selects it again with the clicked flag (True) and redraws.
//
// In DateRange, Shift with a click or an arrow, and a drag, move the far
// end of the range and keep its anchor; any other move selects one day.
#include <algorithm>
#include <utility>

#include "orvanta/engine/date_operations.h"
#include "redraw_pause.h"
#include "view/calendar_view.h"
#include "view/month_grid.h"

namespace orvanta::view {

control::SelectionMove CalendarView::MoveOfInput() const {
  const bool shift = (calGrid_->InputModifiers() & toolkit::kShiftKey) != 0;
  return shift && control_.SelectionModeInForce() == SelectionMode::DateRange
             ? control::SelectionMove::MoveFarEnd
             : control::SelectionMove::Collapse;
}

bool CalendarView::InListedYears(Date d) const {
  const std::optional<std::pair<int, int>> listed = ListedYears();
  if (!listed) return false;
  const int year = Year(d);
  return listed->first <= year && year <= listed->second;
}

void CalendarView::CalGridLeaveCell() {
  const control::ControlState& state = control_.State();
  if (!state.ready || state.gridBusy) return;
  control_.SetPreviousCell(static_cast<std::int16_t>(calGrid_->Row()),
                           static_cast<std::int16_t>(calGrid_->Col()));
}

// The grid keeps the month it shows, also when the date leaves it; the next
// redraw follows the date.
void CalendarView::CalGridEnterCell() {
  const control::ControlState& state = control_.State();
  if (!state.ready || state.gridBusy) return;
  const int previousRow = state.previousRow;
  const int previousCol = state.previousCol;
  const int days = (calGrid_->Row() - previousRow) * kGridCols + (calGrid_->Col() - previousCol);
  const Date d = control_.DateSelected() + days;
  refusedMove_ = RefusedMove::None;
  if (InListedYears(d)) {
    try {
      control_.GetDateStatistics(d, false, MoveOfInput());
      if (control_.SelectionModeInForce() != SelectionMode::SingleDate) PaintSelectionBand();
      return;
    } catch (const DateRangeError&) {
    }
  }
  // Refused: the current cell goes back to the cell it left.
  refusedMove_ = InListedYears(d) && !control_.WithinLimits(d) ? RefusedMove::BeyondLimits
                                                               : RefusedMove::Other;
  control::MirtCtl::GridBusyGuard busy(control_);
  RedrawPause pause(*calGrid_);
  calGrid_->SetCol(previousCol);
  calGrid_->SetRow(previousRow);
}

// An arrow that would leave the six weeks moves the date as far as it moves
// inside them, and the page follows the date. The refusals are the cell
// moves': a date beyond the listed years or the valid dates stays put.
void CalendarView::CalGridArrowPastEdge(int keyCode) {
  const control::ControlState& state = control_.State();
  if (!state.ready || state.gridBusy) return;
  int days = 0;
  switch (keyCode) {
    case toolkit::kKeyLeft:
      days = -1;
      break;
    case toolkit::kKeyRight:
      days = 1;
      break;
    case toolkit::kKeyUp:
      days = -kGridCols;
      break;
    case toolkit::kKeyDown:
      days = kGridCols;
      break;
    default:
      return;
  }
  SelectAndRedraw(control_.DateSelected() + days, MoveOfInput());
}

void CalendarView::SelectAndRedraw(Date d, control::SelectionMove move) {
  if (!InListedYears(d)) return;
  try {
    control_.GetDateStatistics(d, false, move);
  } catch (const DateRangeError&) {
    return;
  }
  RefreshGrid(false);
}

// Ready is not looked at: a click always selects, but for one on a day
// beyond the date limits.
void CalendarView::CalGridClick() {
  if (control_.State().gridBusy) return;
  // A click on a day beyond the limits, or in DateRange on any refused
  // day, lands on the day it left: it would select that day again, or
  // start the range again there, so it does nothing.
  const RefusedMove refused = std::exchange(refusedMove_, RefusedMove::None);
  if (refused == RefusedMove::BeyondLimits ||
      (refused == RefusedMove::Other &&
       control_.SelectionModeInForce() == SelectionMode::DateRange)) {
    return;
  }
  const MonthGrid monthGrid(control_.State().firstCellDate);
  const Date d = monthGrid.DateOf({calGrid_->Row(), calGrid_->Col()});
  if (!InListedYears(d)) return;
  try {
    control_.GetDateStatistics(d, true, MoveOfInput());
  } catch (const DateRangeError&) {
    return;
  }
  RefreshGrid(false);
}

// A drag carries the far end of a range over the page, which stays; the
// current cell follows the mouse. Other modes take no drag.
void CalendarView::CalGridDragOver(int row, int col) {
  if (control_.State().gridBusy) return;
  // A press that moved on ends elsewhere, with no click of its own: a
  // refusal of its first cell says nothing of the next click.
  refusedMove_ = RefusedMove::None;
  if (control_.SelectionModeInForce() != SelectionMode::DateRange) return;
  const Date d = MonthGrid(control_.State().firstCellDate).DateOf({row, col});
  if (!InListedYears(d)) return;
  try {
    control_.GetDateStatistics(d, false, control::SelectionMove::MoveFarEnd);
  } catch (const DateRangeError&) {
    return;
  }
  {
    control::MirtCtl::GridBusyGuard busy(control_);
    calGrid_->SetRow(row);
    calGrid_->SetCol(col);
  }
  PaintSelectionBand();
}

// A week number selects its week in Week mode (the same weekday in that
// row) and in DateRange (the row's days within the limits). Row 0 is the
// corner beside the heading.
void CalendarView::WeekGridClick() {
  const int row = weekGrid_->Row() - 1;
  const SelectionMode mode = control_.SelectionModeInForce();
  if (control_.State().gridBusy || row < 0 || row >= kGridRows) return;
  if (mode != SelectionMode::Week && mode != SelectionMode::DateRange) return;
  const MonthGrid monthGrid(control_.State().firstCellDate);
  const Date first = monthGrid.DateOf({row, 0});
  const Date last = monthGrid.DateOf({row, kGridCols - 1});
  const Date start = control_.IntoLimits(first);
  const Date end = control_.IntoLimits(last);
  if (DateDiff(first, start) < 0 || DateDiff(end, last) < 0 || DateDiff(start, end) < 0 ||
      !InListedYears(start) || !InListedYears(end)) {
    return;
  }
  try {
    if (mode == SelectionMode::DateRange) {
      control_.SelectRange(start, end);
    } else {
      const int weekday = std::clamp(static_cast<int>(control_.State().selectedCol), 0, 6);
      const Date wanted = std::clamp(monthGrid.DateOf({row, weekday}), start, end);
      control_.GetDateStatistics(wanted, true);
    }
  } catch (const DateRangeError&) {
    return;
  }
  RefreshGrid(false);
}

}  // namespace orvanta::view
