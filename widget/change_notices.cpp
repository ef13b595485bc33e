#include "change_notices.h"

#include <QMetaObject>
#include <QPointer>
#include <string_view>
#include <utility>

#include "orvanta/calendar_widget.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/statistics.h"
#include "qt_values.h"

namespace orvanta::widget {
namespace {

using control::MirtCtl;
using toolkit::Variant;

// The Qt property of an automation property.
QMetaProperty WidgetProperty(std::string_view automationName) {
  const QMetaObject& meta = CalendarWidget::staticMetaObject;
  return meta.property(meta.indexOfProperty(widget::QtPropertyName(automationName).constData()));
}

// Emits the property's NOTIFY signal with the value the widget now reads.
void EmitNotify(CalendarWidget& widget, const QMetaProperty& property) {
  const QVariant value = property.read(&widget);
  property.notifySignal().invoke(&widget, Qt::DirectConnection,
                                 QGenericArgument(value.metaType().name(), value.constData()));
}

DateSpan SelectedDays(const MirtCtl& control) {
  return {control.SelectionStart(), control.SelectionEnd()};
}

}  // namespace

std::pair<int, int> ChangeNotices::ShownPage(const control::MirtCtl& control) {
  const control::ControlState& state = control.State();
  // A day of the second row always lies in the month or period shown.
  const Date inPage = state.ready ? state.firstCellDate + 7 : control.DateSelected();
  if (control.CalendarType() == static_cast<std::int32_t>(CalendarType::Regular)) {
    return {Year(inPage), Month(inPage)};
  }
  try {
    const engine::DateStatistics figures = ComputeStatistics(inPage, control.Settings()).statistics;
    return {figures.YearNumber, figures.MonthNumber};
  } catch (const DateRangeError&) {
    return {0, 0};
  }
}

std::vector<ChangeNotices::Notice> ChangeNotices::NoticesOf(const control::MirtCtl& control) {
  std::vector<Notice> notices;
  for (const control::PropertyInfo& info : control::ReadWriteProperties()) {
    const QMetaProperty property = WidgetProperty(info.name);
    if (!property.isValid() || !property.hasNotifySignal()) continue;
    notices.push_back({&info, property, info.Get(control)});
  }
  return notices;
}

void ChangeNotices::Remember(const control::MirtCtl& control) {
  notices_ = NoticesOf(control);
  selected_ = control.DateSelected();
  statistics_ = control.Statistics();
  selectedDays_ = SelectedDays(control);
  page_ = ShownPage(control);
}

void ChangeNotices::Announce(const control::MirtCtl& control, CalendarWidget& widget) {
  // A host may delete the widget from any of the signals.
  const QPointer<CalendarWidget> alive(&widget);
  for (std::size_t i = 0; i < notices_.size() && alive; ++i) {
    Notice& notice = notices_[i];
    Variant now = notice.info->Get(control);
    if (now == notice.announced) continue;
    notice.announced = std::move(now);
    EmitNotify(widget, notice.property);
  }
  if (alive && (control.DateSelected() != selected_ || !(control.Statistics() == statistics_) ||
                SelectedDays(control) != selectedDays_)) {
    selected_ = control.DateSelected();
    statistics_ = control.Statistics();
    selectedDays_ = SelectedDays(control);
    emit widget.selectionChanged();
  }
  const std::pair<int, int> page = ShownPage(control);
  if (alive && page != page_) {
    page_ = page;
    emit widget.currentPageChanged(page.first, page.second);
  }
}

}  // namespace orvanta::widget
