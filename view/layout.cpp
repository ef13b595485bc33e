// Layout and heading: where the children go at each size, the sizes of the
// grid cells, the heading's colours and its weekday names. Places and sizes
// are single precision.
#include <algorithm>
#include <string>

#include "redraw_pause.h"
#include "view/calendar_view.h"
#include "view/layout_rules.h"
#include "view/month_grid.h"

namespace orvanta::view {

void CalendarView::ArrangeControls() {
  const toolkit::Size scale = control_.Site().ScaleSize();
  const Twips width = NonNegative(scale.width);
  const Twips height = NonNegative(scale.height);

  // The spinners keep their own size.
  updnMonths_->SetBounds({kNavigationGap, 0, updnMonths_->Width(), updnMonths_->Height()});
  cboMonths_->SetBounds({updnMonths_->Left() + updnMonths_->Width() + kNavigationGap,
                         Share(0.2, cboMonths_->Height()), Share(kMonthListShare, width),
                         cboMonths_->Height()});
  // The year spinner ends where the year box begins.
  updnYears_->SetBounds({Share(kYearSpinnerEnd, width, updnYears_->Width()), 0, updnYears_->Width(),
                         updnYears_->Height()});
  const Twips yearsWidth = Share(kYearBoxShare, width);
  cboYears_->SetBounds({width - yearsWidth, cboMonths_->Top(), yearsWidth, cboYears_->Height()});

  // The week column, when shown, takes its width from the left of both
  // grids.
  const Twips weekWidth =
      control_.ShowWeekNumbers() ? WeekColumnWidth(width, weekGrid_->TextWidth("00")) : 0;
  const Twips listsBottom = cboMonths_->Top() + std::max(cboMonths_->Height(), cboYears_->Height());
  headGrid_->SetBounds({weekWidth,
                        NavigationBottom(updnMonths_->Height(), listsBottom) - kHeadGridRise,
                        width - weekWidth, HeadGridHeight(headGrid_->TextHeight())});
  const Twips headBottom = headGrid_->Top() + headGrid_->Height();
  // Below the heading's height the day grid has no room left, not less.
  calGrid_->SetBounds(
      {weekWidth, headBottom - kGridOverlap, width - weekWidth,
       NonNegative(height - headGrid_->Top() - headGrid_->Height() + kGridOverlap)});
  if (weekWidth > 0) {
    const Twips top = headGrid_->Top();
    weekGrid_->SetBounds({0, top, weekWidth, calGrid_->Top() + calGrid_->Height() - top});
  } else {
    weekGrid_->SetBounds({});
  }

  if (control_.Language().RightToLeft()) MirrorPlaces(width);

  FormatHeadGrid();
  RefreshHeading();
  FormatCalGrid();
  FormatWeekGrid();
}

// Right to left, each child stands where its left-to-right place would be
// seen in a mirror: the month list and its spinner at the right, the week
// column at the right of the days.
void CalendarView::MirrorPlaces(Twips width) {
  for (toolkit::Widget* child : Children()) {
    toolkit::Rect bounds = child->Bounds();
    if (bounds.width <= 0 && bounds.height <= 0) continue;  // a column laid out with no room
    bounds.left = width - bounds.left - bounds.width;
    child->SetBounds(bounds);
  }
}

void CalendarView::ApplyLanguage() {
  const bool rightToLeft = control_.Language().RightToLeft();
  for (toolkit::Widget* child : Children()) child->SetRightToLeft(rightToLeft);
  WriteCaptions();
  ArrangeControls();
  {
    // Filled again in the new words and digits without moving the date.
    const control::MirtCtl::GridBusyGuard busy(control_);
    const int monthEntry = shownMonthEntry_;
    const int year = shownYear_;
    LoadMonthList();
    if (const auto listed = ListedYears()) {
      const int span = (listed->second - listed->first) / 2;
      LoadYearList(listed->first + span, span);
    }
    shownMonthEntry_ = monthEntry;
    shownYear_ = year;
  }
  if (control_.State().ready && !control_.State().gridBusy) {
    RefreshGrid(false);
  } else {
    RestoreMonthList();
    RestoreYearBox();
  }
}

// The flags live on the control; the view only shows them.
void CalendarView::SetShowWeekNumbers(bool) {
  ArrangeControls();
  if (control_.State().ready && !control_.State().gridBusy) RefreshGrid(false);
}

void CalendarView::SetShowToday(bool) {
  if (control_.State().ready && !control_.State().gridBusy) RefreshGrid(false);
}

void CalendarView::ApplyColorScheme() {
  FormatHeadGrid();
  FormatWeekGrid();
  if (control_.State().ready && !control_.State().gridBusy) RefreshGrid(false);
}

// Under the System scheme the heading is drawn as a button is.
void CalendarView::ColourHeading(toolkit::Grid& grid) const {
  const bool system = control_.SystemColoursInForce();
  grid.SetCellForeColor(system ? toolkit::system_colour::kButtonText : control_.HeadForeColor());
  grid.SetCellBackColor(system ? toolkit::system_colour::kButtonFace : control_.HeadBackColor());
}

// With a change of scheme, the only place the heading's colours are
// applied: a new HeadForeColor or HeadBackColor shows at the next resize.
void CalendarView::FormatHeadGrid() {
  toolkit::Grid& grid = *headGrid_;
  RedrawPause pause(grid);
  const Twips colWidth = GridColumnWidth(grid.Width());
  grid.SetRowHeight(0, RoundHalfEven(grid.Height() - kRowBorder));
  grid.SetRow(0);
  for (int c = 0; c < kGridCols; ++c) {
    grid.SetCol(c);
    grid.SetColWidth(c, c < kGridCols - 1 ? colWidth : grid.Width() - 6 * colWidth);
    ColourHeading(grid);
    grid.SetCellAlignment(toolkit::kAlignCentre);
  }
}

// Leaves GridBusy and the current cell as it found them.
void CalendarView::FormatCalGrid() {
  toolkit::Grid& grid = *calGrid_;
  control::MirtCtl::GridBusyGuard busy(control_);
  RedrawPause pause(grid);
  const int row = grid.Row();
  const int col = grid.Col();
  const Twips colWidth = GridColumnWidth(grid.Width());
  const Twips rowHeight = GridRowHeight(grid.Height(), kGridRows, kRowBorder);
  for (int r = 0; r < kGridRows; ++r) {
    grid.SetRowHeight(r, r < kGridRows - 1 ? rowHeight : grid.Height() - 5 * rowHeight);
    for (int c = 0; c < kGridCols; ++c) {
      grid.SetColWidth(c, c < kGridCols - 1 ? colWidth : grid.Width() - 6 * colWidth);
      grid.SetRow(r);
      grid.SetCol(c);
      grid.SetCellAlignment(toolkit::kAlignLeftTop);
    }
  }
  grid.SetRow(row);
  grid.SetCol(col);
}

// The corner row spans the heading down to where the day grid covers it;
// the other rows match the day grid's. Like the heading, the column takes
// the heading's colours only here.
void CalendarView::FormatWeekGrid() {
  if (!control_.ShowWeekNumbers()) return;
  toolkit::Grid& grid = *weekGrid_;
  RedrawPause pause(grid);
  grid.SetColWidth(0, grid.Width());
  grid.SetRowHeight(0, calGrid_->Top() - grid.Top());
  for (int r = 0; r < kGridRows; ++r) grid.SetRowHeight(r + 1, calGrid_->RowHeight(r));
  for (int r = 0; r < grid.Rows(); ++r) {
    grid.SetRow(r);
    ColourHeading(grid);
    grid.SetCellAlignment(toolkit::kAlignCentre);
  }
  grid.SetRow(0);
}

// Sets neither colours nor sizes.
void CalendarView::RefreshHeading() {
  toolkit::Grid& grid = *headGrid_;
  const int firstDay = control_.FirstDayOfWeek();
  const toolkit::Language& language = control_.Language();
  const toolkit::NameForm form =
      FittingHeadingForm(grid.Width(), GridColumnWidth(grid.Width()), [&](toolkit::NameForm tried) {
        Twips widest = 0;
        for (int k = 0; k < kGridCols; ++k) {
          widest = std::max(widest, grid.TextWidth(HeadingText(k, firstDay, tried, language)));
        }
        return widest;
      });
  RedrawPause pause(grid);
  grid.SetRow(0);
  for (int k = 0; k < kGridCols; ++k) {
    grid.SetCol(k);
    grid.SetText(HeadingText(k, firstDay, form, language));
  }
}

}  // namespace orvanta::view
