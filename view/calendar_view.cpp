#include "view/calendar_view.h"

#include "view/month_grid.h"

namespace orvanta::view {

CalendarView::CalendarView(control::MirtCtl& control, toolkit::WidgetFactory& factory)
    : control_(control),
      updnMonths_(factory.CreateSpinner("updnMonths")),
      cboMonths_(factory.CreateComboBox("cboMonths", toolkit::ComboStyle::DropDownList)),
      updnYears_(factory.CreateSpinner("updnYears")),
      cboYears_(factory.CreateComboBox("cboYears", toolkit::ComboStyle::Editable)),
      headGrid_(factory.CreateGrid("HeadGrid", 1, kGridCols)),
      calGrid_(factory.CreateGrid("CalGrid", kGridRows, kGridCols)),
      weekGrid_(factory.CreateGrid("WeekGrid", kGridRows + 1, 1)) {
  WriteCaptions();
  const bool rightToLeft = control_.Language().RightToLeft();
  for (toolkit::Widget* child : Children()) child->SetRightToLeft(rightToLeft);
  WireEvents();
  control_.AttachView(this);
}

CalendarView::~CalendarView() {
  control_.AttachView(nullptr);
}

// The arrows' names say which way they move: the up arrow goes back in
// time.
void CalendarView::WriteCaptions() {
  const toolkit::Language& language = control_.Language();
  updnMonths_->SetToolTip(language.Translate("CalendarView", "Skip Months Up/Down"));
  updnMonths_->SetArrowNames(language.Translate("CalendarView", "Previous month"),
                             language.Translate("CalendarView", "Next month"));
  cboMonths_->SetToolTip(language.Translate("CalendarView", "Select Month to display"));
  updnYears_->SetToolTip(language.Translate("CalendarView", "Skip Years Up/Down"));
  updnYears_->SetArrowNames(language.Translate("CalendarView", "Previous year"),
                            language.Translate("CalendarView", "Next year"));
  cboYears_->SetToolTip(language.Translate("CalendarView", "Select Year to display"));
}

void CalendarView::WireEvents() {
  // The down arrows go forward in time, the up arrows back.
  updnMonths_->events.downClick = [this] { SkipMonthOrYear(Direction::Forward, Unit::Month); };
  updnMonths_->events.upClick = [this] { SkipMonthOrYear(Direction::Back, Unit::Month); };
  updnYears_->events.downClick = [this] { SkipMonthOrYear(Direction::Forward, Unit::Year); };
  updnYears_->events.upClick = [this] { SkipMonthOrYear(Direction::Back, Unit::Year); };

  cboMonths_->events.click = [this] { CboMonthsClick(); };
  cboYears_->events.click = [this] { CboYearsClick(); };
  cboYears_->events.change = [this] { CboYearsChange(); };
  cboYears_->events.keyPress = [this](int& keyAscii) { CboYearsKeyPress(keyAscii); };
  cboYears_->events.lostFocus = [this] { CboYearsLostFocus(); };

  calGrid_->events.leaveCell = [this] { CalGridLeaveCell(); };
  calGrid_->events.enterCell = [this] { CalGridEnterCell(); };
  calGrid_->events.click = [this] { CalGridClick(); };
  calGrid_->events.keyUp = [this](const toolkit::KeyEvent& key) { CalGridKeyUp(key); };
  calGrid_->events.arrowPastEdge = [this](int keyCode) { CalGridArrowPastEdge(keyCode); };
  calGrid_->events.dragOver = [this](int row, int col) { CalGridDragOver(row, col); };
  weekGrid_->events.click = [this] { WeekGridClick(); };
  // The wheel pages over the days and their heading alike.
  const auto wheel = [this](const toolkit::WheelEvent& turn) { GridWheel(turn); };
  calGrid_->events.wheel = wheel;
  headGrid_->events.wheel = wheel;

  // Shift state and pointer position mean nothing to the context menu.
  const auto mouseUp = [this](const toolkit::MouseEvent& mouse) {
    if (gridMouseUp) gridMouseUp(mouse.button);
  };
  calGrid_->events.mouseUp = mouseUp;
  // The heading and the week column never hold the focus: the menu they
  // open acts on the selected day, so the day grid takes the focus, as a
  // right-click on it does, and keeps it after the command.
  const auto besideMouseUp = [this, mouseUp](const toolkit::MouseEvent& mouse) {
    if (mouse.button == toolkit::kRightButton) calGrid_->SetFocus();
    mouseUp(mouse);
  };
  headGrid_->events.mouseUp = besideMouseUp;
  weekGrid_->events.mouseUp = besideMouseUp;
}

std::array<toolkit::Widget*, 7> CalendarView::Children() const {
  return {updnMonths_.get(), cboMonths_.get(), updnYears_.get(), cboYears_.get(),
          headGrid_.get(),   calGrid_.get(),   weekGrid_.get()};
}

const toolkit::Widget* CalendarView::Child(std::string_view name) const {
  for (const toolkit::Widget* child : Children()) {
    if (child->Name() == name) return child;
  }
  return nullptr;
}

std::optional<std::pair<int, int>> CalendarView::ListedYears() const {
  const int count = cboYears_->ListCount();
  if (count == 0) return std::nullopt;
  return std::pair{cboYears_->ItemData(0), cboYears_->ItemData(count - 1)};
}

void CalendarView::FocusDayGrid() {
  calGrid_->SetFocus();
}

}  // namespace orvanta::view
