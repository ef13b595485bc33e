// CalendarView: the calendar's face. It creates the six child controls
// through a widget factory, lays them out, draws the heading and the day
// grid from the control's state, and turns the user's input on the grid,
// the lists and the spinners into moves of the selected date.
//
// The control owns every piece of state; the view keeps only its widgets
// and what they show. It works on the control through the control's public
// setters and its internal section (statistics, GridBusy guard, site).
//
// Children, by name: updnMonths and updnYears (spinners), cboMonths (a
// drop-down list), cboYears (a list that also takes a typed year), HeadGrid
// (1 x 7, the weekday heading), CalGrid (6 x 7, the days) and WeekGrid
// (7 x 1: a blank corner beside the heading, then the week number of each
// row of days; no width while ShowWeekNumbers is off).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "control/mirt_ctl.h"
#include "month_grid.h"
#include "orvanta/engine/date.h"
#include "toolkit/combo_box.h"
#include "toolkit/events.h"
#include "toolkit/grid.h"
#include "toolkit/spinner.h"
#include "toolkit/widget_factory.h"

namespace orvanta::view {

class CalendarView final : public control::ViewOperations {
 public:
  // Creates and wires the children and attaches itself to the control. The
  // control and the factory outlive the view.
  CalendarView(control::MirtCtl& control, toolkit::WidgetFactory& factory);
  ~CalendarView() override;
  CalendarView(const CalendarView&) = delete;
  CalendarView& operator=(const CalendarView&) = delete;

  // --- What the control asks of its view.
  // Places the children for the control's scale size, sizes the grid cells,
  // colours the heading and writes the weekday names.
  void ArrangeControls() override;
  // The weekday names for FirstDayOfWeek, as many letters as fit.
  void RefreshHeading() override;
  // Draws the month or period of DateSelected, reselects both lists and puts
  // the current cell on the date; with recompute, reloads the month list and
  // recomputes the statistics first (DateRangeError passes to the caller).
  void RefreshGrid(bool recompute) override;
  void LoadMonthList() override;
  // Fills the year list with 2 x span + 1 years around year and selects
  // year's entry (or the nearer end).
  void LoadYearList(int year, int span) override;
  std::optional<std::pair<int, int>> ListedYears() const override;
  void FocusDayGrid() override;
  // Both read the control's flag: the week column takes its width from the
  // grids and the face is laid out again; today's mark needs a redraw only.
  // Neither draws before the control is shown.
  void SetShowWeekNumbers(bool show) override;
  void SetShowToday(bool show) override;
  void ApplyColorScheme() override;
  // Names, digits and direction: the face mirrored for a right-to-left
  // language, the tooltips and both lists filled again, the page redrawn
  // once shown.
  void ApplyLanguage() override;

  // --- Moves a host asks for.
  enum class Direction { Forward = 0, Back = 1 };
  enum class Unit { Month = 0, Year = 2 };
  // A month or year forward or back, exactly as the spinners step: from
  // the statistics' NextMonth, PreviousMonth, NextYear or PreviousYear,
  // within the listed years. Gives the day grid the focus; false when the
  // move is refused and nothing changed.
  bool SkipMonthOrYear(Direction direction, Unit unit);
  // The date that showing page (year, month) selects: under Regular the
  // calendar month, keeping the day number where the month has it (the
  // last day otherwise), as the month list and the year box do; under
  // Fiscal the fiscal month or period of that fiscal year, keeping the
  // weekday and the week within the period, or the last week of a shorter
  // one, as the month list does. The time of day stays. Selects nothing.
  // Throws std::invalid_argument for a month the calendar does not have
  // and DateRangeError when the page lies beyond the valid dates.
  Date DateInPage(int year, int month) const;

  // --- The children, for hosts and tests.
  const toolkit::Spinner& UpdnMonths() const { return *updnMonths_; }
  const toolkit::ComboBox& CboMonths() const { return *cboMonths_; }
  const toolkit::Spinner& UpdnYears() const { return *updnYears_; }
  const toolkit::ComboBox& CboYears() const { return *cboYears_; }
  const toolkit::Grid& HeadGrid() const { return *headGrid_; }
  const toolkit::Grid& CalGrid() const { return *calGrid_; }
  const toolkit::Grid& WeekGrid() const { return *weekGrid_; }
  // The week number of each row as last drawn while ShowWeekNumbers was on
  // (zeros before).
  const std::array<int, kGridRows>& WeekNumbers() const { return weekNumbers_; }
  // A child by its name; nullptr for any other name.
  const toolkit::Widget* Child(std::string_view name) const;

  // Called with the button alone when a mouse button is released over
  // HeadGrid, CalGrid or WeekGrid; the context menu installs itself here.
  std::function<void(int button)> gridMouseUp;

 private:
  void WireEvents();
  // The children's tooltips and the arrows' names in the control's language.
  void WriteCaptions();
  std::array<toolkit::Widget*, 7> Children() const;

  // Layout and heading (layout.cpp).
  void FormatHeadGrid();
  void MirrorPlaces(toolkit::Twips width);
  // The heading's and the week column's colours under the scheme in force.
  void ColourHeading(toolkit::Grid& grid) const;
  void FormatCalGrid();
  // Rows beside the heading and the day grid's rows, in the heading's
  // colours; nothing while the column is off.
  void FormatWeekGrid();

  // Grid rendering (grid_rendering.cpp).
  void ShowMonthEntry(int entry);
  // Selects the year's entry of the year box, or shows the year as text with
  // no entry selected when it is not listed.
  void ShowYearInBox(int year);
  // Puts both lists back on what the grid shows, raising nothing the
  // control would act on.
  void RestoreMonthList();
  void RestoreYearBox();
  void ShowWeekNumbers(const MonthGrid& monthGrid);
  // Marks the selected days of the page drawn, which stays, after a move
  // that does not redraw it.
  void PaintSelectionBand();

  // Navigation (navigation.cpp).
  void SelectDayMonthYear(int day, int month, int year);
  void ApplyTypedYear();
  // The year the box's text stands for, in any digits the language reads.
  long TypedYear() const;
  bool ChooseFiscalPeriod(int entry);
  void CboMonthsClick();
  void CboYearsClick();
  void CboYearsChange();
  void CboYearsKeyPress(int& keyAscii);
  void CboYearsLostFocus();
  void CalGridKeyUp(const toolkit::KeyEvent& key);
  void GridWheel(const toolkit::WheelEvent& wheel);
  // Home and End: the first or last day of the page shown.
  void SelectShownPeriodEdge(bool last);

  // Selection on the grid (selection.cpp).
  bool InListedYears(Date d) const;
  void CalGridLeaveCell();
  void CalGridEnterCell();
  void CalGridClick();
  void CalGridArrowPastEdge(int keyCode);
  void CalGridDragOver(int row, int col);
  void WeekGridClick();
  // How the user's input on the day grid moves a range: Shift keeps its
  // anchor.
  control::SelectionMove MoveOfInput() const;
  // Selects d and draws its page, unless it lies outside the listed years
  // or the valid dates.
  void SelectAndRedraw(Date d, control::SelectionMove move = control::SelectionMove::Collapse);

  control::MirtCtl& control_;
  std::unique_ptr<toolkit::Spinner> updnMonths_;
  std::unique_ptr<toolkit::ComboBox> cboMonths_;
  std::unique_ptr<toolkit::Spinner> updnYears_;
  std::unique_ptr<toolkit::ComboBox> cboYears_;
  std::unique_ptr<toolkit::Grid> headGrid_;
  std::unique_ptr<toolkit::Grid> calGrid_;
  std::unique_ptr<toolkit::Grid> weekGrid_;

  // What the lists show for the grid last drawn, so that a refused choice
  // can be put back: the month entry (-1 before the first redraw) and the
  // year (0 before the year list is first filled).
  int shownMonthEntry_ = -1;
  int shownYear_ = 0;
  // The first and last day of the month or period the grid last drew; the
  // date may leave it by the arrow keys while the page stays.
  std::optional<std::pair<Date, Date>> shownPeriod_;
  std::array<int, kGridRows> weekNumbers_{};
  // Why the day grid refused the move of the input being handled: the
  // click that ends a refused press selects nothing new.
  enum class RefusedMove { None, BeyondLimits, Other };
  RefusedMove refusedMove_ = RefusedMove::None;
};

}  // namespace orvanta::view
