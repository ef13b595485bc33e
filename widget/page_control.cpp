// Page control. Each page move goes through the control's own navigation
// inside a host call, so that a refusal becomes automationError and a
// turned page one currentPageChanged.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "change_notices.h"
#include "orvanta/calendar_widget.h"
#include "placement.h"
#include "view/calendar_view.h"

namespace orvanta {
namespace {

using control::MirtCtl;
using view::CalendarView;

// A step of the spinners; refused as they refuse it.
template <typename Placement>
void StepPage(Placement& placement, CalendarView::Direction direction, CalendarView::Unit unit,
              const char* what) {
  placement.Run([&](MirtCtl&) {
    CalendarView& view = placement.Placed().View();
    if (view.SkipMonthOrYear(direction, unit)) return;
    std::string message = std::string(what) + " lies beyond the listed years";
    if (const std::optional<std::pair<int, int>> listed = view.ListedYears()) {
      message += " " + std::to_string(listed->first) + ".." + std::to_string(listed->second);
    }
    throw DateRangeError(message);
  });
}

}  // namespace

int CalendarWidget::yearShown() const {
  return widget::ChangeNotices::ShownPage(placement_->Control()).first;
}

int CalendarWidget::monthShown() const {
  return widget::ChangeNotices::ShownPage(placement_->Control()).second;
}

void CalendarWidget::showNextMonth() {
  StepPage(*placement_, CalendarView::Direction::Forward, CalendarView::Unit::Month,
           "The next month");
}

void CalendarWidget::showPreviousMonth() {
  StepPage(*placement_, CalendarView::Direction::Back, CalendarView::Unit::Month,
           "The previous month");
}

void CalendarWidget::showNextYear() {
  StepPage(*placement_, CalendarView::Direction::Forward, CalendarView::Unit::Year,
           "The next year");
}

void CalendarWidget::showPreviousYear() {
  StepPage(*placement_, CalendarView::Direction::Back, CalendarView::Unit::Year,
           "The previous year");
}

// A page that reaches past a date limit shows the day at the limit, as the
// steps stop there.
void CalendarWidget::setCurrentPage(int year, int month) {
  placement_->Run([&](MirtCtl& c) {
    c.SetDateSelected(c.IntoLimits(placement_->Placed().View().DateInPage(year, month)));
  });
}

void CalendarWidget::goToToday() {
  placement_->Run([](MirtCtl& c) { c.SetDateSelected(c.TodayClock().Today()); });
}

void CalendarWidget::showSelectedDate() {
  placement_->Run([](MirtCtl& c) { c.RefreshGrid(); });
}

}  // namespace orvanta
