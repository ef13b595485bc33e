// Date selection on the grid. A keyboard move shifts DateSelected by the
// distance the current cell moved and recomputes without redrawing (an
// arrow off the grid's edge redraws the page of the new date); a click
// selects the clicked day and redraws, so that a day of a neighbouring month
// brings that month on screen. Both keep the date within the listed years.
//
// A click on another cell arrives as LeaveCell, EnterCell, Click: the enter
// step already moves the date to the clicked day (NewDateSelected False),
// and the click selects it again with the clicked flag (True) and redraws.
#include "orvanta/engine/date_operations.h"
#include "redraw_pause.h"
#include "view/calendar_view.h"
#include "view/month_grid.h"

namespace orvanta::view {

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
  if (InListedYears(d)) {
    try {
      control_.GetDateStatistics(d);
      return;
    } catch (const DateRangeError&) {
    }
  }
  // Refused: the current cell goes back to the cell it left.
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
  SelectAndRedraw(control_.DateSelected() + days);
}

void CalendarView::SelectAndRedraw(Date d) {
  if (!InListedYears(d)) return;
  try {
    control_.GetDateStatistics(d);
  } catch (const DateRangeError&) {
    return;
  }
  RefreshGrid(false);
}

// Ready is not looked at: a click always selects.
void CalendarView::CalGridClick() {
  if (control_.State().gridBusy) return;
  const MonthGrid monthGrid(control_.State().firstCellDate);
  const Date d = monthGrid.DateOf({calGrid_->Row(), calGrid_->Col()});
  if (!InListedYears(d)) return;
  try {
    control_.GetDateStatistics(d, true);
  } catch (const DateRangeError&) {
    return;
  }
  RefreshGrid(false);
}

}  // namespace orvanta::view
