// Grid rendering: the month list, and the one redraw of the day grid and
// both lists.
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "orvanta/engine/date_operations.h"
#include "redraw_pause.h"
#include "selection_band.h"
#include "view/calendar_lists.h"
#include "view/calendar_view.h"
#include "view/month_grid.h"
#include "week_numbers.h"

namespace orvanta::view {

namespace {

// The colours of a redraw, read through the control's getters each time.
struct DayColours {
  toolkit::Colour briteFore;
  toolkit::Colour dullFore;
  toolkit::Colour oddFore;
  toolkit::Colour evenFore;
  toolkit::Colour briteBack;
  toolkit::Colour dullBack;
};

DayColours ReadDayColours(const control::MirtCtl& control) {
  return {control.BriteForeColor(), control.DullForeColor(),  control.OddForeColor(),
          control.EvenForeColor(),  control.BriteBackColor(), control.DullBackColor()};
}

struct CellColours {
  toolkit::Colour fore;
  toolkit::Colour back;
};

// The Classic scheme: under Regular the shown month is bright; under Fiscal
// the calendar month's parity, whatever the period, gives the foreground,
// and only the background tells the period.
CellColours ClassicColoursOf(const DayColours& colours, bool regular, bool shownMonth, int month,
                             bool inPeriod) {
  const toolkit::Colour fore = regular ? (shownMonth ? colours.briteFore : colours.dullFore)
                                       : (month % 2 == 1 ? colours.oddFore : colours.evenFore);
  return {fore, inPeriod ? colours.briteBack : colours.dullBack};
}

// The System scheme's colours of a day, which the backend reads from the
// host's palette when it paints: the month's parity alternates the
// background, days outside the period are grey text, holidays are links.
CellColours SystemColoursOf(int month, bool inPeriod, bool markedHoliday) {
  using namespace toolkit::system_colour;
  toolkit::Colour fore = inPeriod ? kWindowText : kGreyText;
  if (markedHoliday && inPeriod) fore = kHotTrack;
  return {fore, month % 2 == 1 ? kWindow : kAlternateWindow};
}

}  // namespace

void CalendarView::PaintSelectionBand() {
  const SelectionBand band(control_);
  const MonthGrid monthGrid(control_.State().firstCellDate);
  toolkit::Grid& grid = *calGrid_;
  control::MirtCtl::GridBusyGuard busy(control_);
  RedrawPause pause(grid);
  const int row = grid.Row();
  const int col = grid.Col();
  for (int r = 0; r < kGridRows; ++r) {
    grid.SetRow(r);
    for (int c = 0; c < kGridCols; ++c) {
      grid.SetCol(c);
      grid.SetCellInSelection(band.Holds(monthGrid.DateOf({r, c})));
    }
  }
  grid.SetRow(row);
  grid.SetCol(col);
}

void CalendarView::LoadMonthList() {
  cboMonths_->Clear();
  int itemData = 1;
  for (std::string& entry : MonthListEntries(control_.Settings(), control_.Language())) {
    cboMonths_->AddItem(std::move(entry), itemData++);
  }
  shownMonthEntry_ = -1;
}

void CalendarView::RefreshGrid(bool recompute) {
  // The list clicks and cell moves below come back to the view's handlers,
  // which ignore them while GridBusy holds.
  control::MirtCtl::GridBusyGuard busy(control_);
  if (recompute) {
    LoadMonthList();
    control_.GetDateStatistics(control_.DateSelected(), false, control::SelectionMove::MoveFarEnd);
  }

  const CalendarSettings settings = control_.Settings();
  const Date begin = control_.Statistics().BeginMonth;
  const Date end = control_.Statistics().EndOfMonth;
  const MonthGrid monthGrid = MonthGrid::ForPeriod(begin, end, settings);
  control_.SetFirstCellDate(monthGrid.FirstCellDate());
  shownPeriod_ = std::pair{begin, end};

  const int entry = MonthListEntry(control_.Statistics().MonthNumber, control_.FirstMonthOfYear(),
                                   cboMonths_->ListCount());
  ShowMonthEntry(entry - 1);
  // Row 3 always lies in the shown month or period.
  ShowYearInBox(Year(monthGrid.DateOf({3, 0})));

  {
    toolkit::Grid& grid = *calGrid_;
    RedrawPause pause(grid);
    const DayColours colours = ReadDayColours(control_);
    const bool regular = settings.calendarType == CalendarType::Regular;
    const bool hilite = control_.HiliteHolidays();
    const bool system = control_.SystemColoursInForce();
    const toolkit::Language& language = control_.Language();
    const HolidayCalendar& holidays = control_.State().holidayCalendar;
    const Date selected = control_.DateSelected();
    const SelectionBand band(control_);
    const std::optional<Date> today =
        control_.ShowToday() ? std::optional(control_.TodayClock().Today()) : std::nullopt;
    for (int r = 0; r < kGridRows; ++r) {
      grid.SetRow(r);
      for (int c = 0; c < kGridCols; ++c) {
        grid.SetCol(c);
        const Date d = monthGrid.DateOf({r, c});
        const int month = Month(d);
        // A day beyond the date limits looks like one outside the page.
        const bool inPeriod =
            DateDiff(begin, d) >= 0 && DateDiff(d, end) >= 0 && control_.WithinLimits(d);
        const bool markedHoliday = hilite && holidays.IsDateAHoliday(d);
        const CellColours cell =
            system ? SystemColoursOf(month, inPeriod, markedHoliday)
                   : ClassicColoursOf(colours, regular, month == entry, month, inPeriod);
        grid.SetCellForeColor(cell.fore);
        grid.SetCellBackColor(cell.back);
        grid.SetCellFontItalic(markedHoliday);
        grid.SetText(language.Number(Day(d)));
        grid.SetCellFramed(today && DateDiff(d, *today) == 0);
        grid.SetCellInSelection(band.Holds(d));
        if (DateDiff(d, selected) == 0) {
          control_.SetSelectedCell(static_cast<std::int16_t>(r), static_cast<std::int16_t>(c));
        }
      }
      grid.SetRow(control_.State().selectedRow);
      grid.SetCol(control_.State().selectedCol);
    }
  }
  if (control_.ShowWeekNumbers()) ShowWeekNumbers(monthGrid);

  if (control_.State().ready) {
    // Focus is a courtesy: a host that cannot give it loses nothing.
    try {
      if (control_.Enabled()) calGrid_->SetFocus();
    } catch (const std::exception&) {
    }
  }
}

// Row 0 is the blank corner beside the heading.
void CalendarView::ShowWeekNumbers(const MonthGrid& monthGrid) {
  weekNumbers_ = RowWeekNumbers(monthGrid, control_.Settings());
  toolkit::Grid& grid = *weekGrid_;
  RedrawPause pause(grid);
  for (int r = 0; r < kGridRows; ++r) {
    const int number = weekNumbers_[static_cast<std::size_t>(r)];
    grid.SetRow(r + 1);
    grid.SetText(number > 0 ? control_.Language().Number(number) : std::string());
  }
  grid.SetRow(0);
}

void CalendarView::ShowMonthEntry(int entry) {
  shownMonthEntry_ = entry >= 0 && entry < cboMonths_->ListCount() ? entry : -1;
  if (cboMonths_->ListIndex() != shownMonthEntry_) cboMonths_->SetListIndex(shownMonthEntry_);
}

void CalendarView::ShowYearInBox(int year) {
  shownYear_ = year;
  const std::optional<std::pair<int, int>> listed = ListedYears();
  if (listed && year >= listed->first && year <= listed->second) {
    cboYears_->SetListIndex(year - listed->first);
  } else {
    // A fiscal period beyond the last listed year: the year shows as text.
    cboYears_->SetListIndex(-1);
    cboYears_->SetText(control_.Language().Number(year));
  }
}

void CalendarView::RestoreMonthList() {
  control::MirtCtl::GridBusyGuard busy(control_);
  ShowMonthEntry(shownMonthEntry_);
}

void CalendarView::RestoreYearBox() {
  if (shownYear_ == 0) return;
  control::MirtCtl::GridBusyGuard busy(control_);
  ShowYearInBox(shownYear_);
}

}  // namespace orvanta::view
