// ChangeNotices: each read-write property's value as last announced, so
// that a change is announced once through the property's NOTIFY signal
// whichever way it came (a setter, invoke, a restore, or the user on the
// grid, the lists, the context menu or the property pages), and a put that
// leaves the value as it was announces nothing. The same for the selection
// (the date, its figures and the selected days: selectionChanged) and the
// page shown (currentPageChanged).
#pragma once

#include <QMetaProperty>
#include <utility>
#include <vector>

#include "control/mirt_ctl.h"
#include "control/property_table.h"
#include "toolkit/variant.h"

namespace orvanta {
class CalendarWidget;
}

namespace orvanta::widget {

class ChangeNotices {
 public:
  // Takes the control's values as announced.
  void Remember(const control::MirtCtl& control);
  // Emits <name>Changed for each property whose value differs from the one
  // last announced, remembering the new value first, so that a handler
  // that sets properties again is announced by its own call.
  void Announce(const control::MirtCtl& control, CalendarWidget& widget);

  // The page shown: the calendar year and month under Regular, the fiscal
  // year and month or period under Fiscal. Before the first show, the page
  // the selected date will show.
  static std::pair<int, int> ShownPage(const control::MirtCtl& control);

 private:
  // A read-write property of the control's table and the widget's Qt
  // property of the same name (first letter lowered), with the value last
  // announced. Enabled is QWidget's own and has none.
  struct Notice {
    const control::PropertyInfo* info;
    QMetaProperty property;
    toolkit::Variant announced;
  };
  static std::vector<Notice> NoticesOf(const control::MirtCtl& control);

  std::vector<Notice> notices_;
  Date selected_;
  engine::DateStatistics statistics_;
  DateSpan selectedDays_;
  std::pair<int, int> page_{0, 0};
};

}  // namespace orvanta::widget
