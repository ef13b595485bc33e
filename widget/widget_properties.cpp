// The property accessors: each getter reads the control; each setter puts
// the value through the control's own setter, so that it is checked and
// repaired as an automation put is, and leaves the announcing of changes
// to the placement.
#include <QList>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "control/mirt_ctl.h"
#include "engine/statistics_fields.h"
#include "orvanta/calendar_widget.h"
#include "widget/placement.h"
#include "widget/qt_values.h"

namespace orvanta {
namespace {

using control::MirtCtl;
using widget::ToColour;
using widget::ToDate;
using widget::ToInteger;
using widget::ToQDate;

QList<int> ToQList(const std::vector<std::int16_t>& values) {
  return QList<int>(values.begin(), values.end());
}

}  // namespace

// --- Read-write properties

QDate CalendarWidget::dateSelected() const {
  return ToQDate(placement_->Control().DateSelected());
}
void CalendarWidget::setDateSelected(const QDate& date) {
  placement_->Run([&](MirtCtl& c) { c.SetDateSelected(ToDate(date)); });
}

CalendarWidget::ContextMenuMode CalendarWidget::contextMenu() const {
  return static_cast<ContextMenuMode>(placement_->Control().ContextMenu());
}
void CalendarWidget::setContextMenu(ContextMenuMode mode) {
  placement_->Run([&](MirtCtl& c) { c.SetContextMenu(mode); });
}

bool CalendarWidget::showDateStatistics() const {
  return placement_->Control().ShowDateStatistics();
}
void CalendarWidget::setShowDateStatistics(bool show) {
  placement_->Run([&](MirtCtl& c) { c.SetShowDateStatistics(show); });
}

bool CalendarWidget::skipToSameDayNumber() const {
  return placement_->Control().SkipToSameDayNumber();
}
void CalendarWidget::setSkipToSameDayNumber(bool skip) {
  placement_->Run([&](MirtCtl& c) { c.SetSkipToSameDayNumber(skip); });
}

CalendarWidget::CalendarType CalendarWidget::calendarType() const {
  return static_cast<CalendarType>(placement_->Control().CalendarType());
}
void CalendarWidget::setCalendarType(CalendarType type) {
  placement_->Run([&](MirtCtl& c) { c.SetCalendarType(type); });
}

Qt::DayOfWeek CalendarWidget::firstDayOfWeek() const {
  return widget::ToQtDayOfWeek(placement_->Control().FirstDayOfWeek());
}
void CalendarWidget::setFirstDayOfWeek(Qt::DayOfWeek day) {
  placement_->Run([&](MirtCtl& c) { c.SetFirstDayOfWeek(widget::ToAutomationDayOfWeek(day)); });
}

CalendarWidget::MonthOfYear CalendarWidget::firstMonthOfYear() const {
  return static_cast<MonthOfYear>(placement_->Control().FirstMonthOfYear());
}
void CalendarWidget::setFirstMonthOfYear(MonthOfYear month) {
  placement_->Run([&](MirtCtl& c) { c.SetFirstMonthOfYear(month); });
}

CalendarWidget::FiscalMonthLength CalendarWidget::lengthOfFiscalMonth() const {
  return static_cast<FiscalMonthLength>(placement_->Control().LengthOfFiscalMonth());
}
void CalendarWidget::setLengthOfFiscalMonth(FiscalMonthLength length) {
  placement_->Run([&](MirtCtl& c) { c.SetLengthOfFiscalMonth(length); });
}

CalendarWidget::FirstWeekRule CalendarWidget::firstWeekInYear() const {
  return static_cast<FirstWeekRule>(placement_->Control().FirstWeekInYear());
}
void CalendarWidget::setFirstWeekInYear(FirstWeekRule rule) {
  placement_->Run([&](MirtCtl& c) { c.SetFirstWeekInYear(rule); });
}

int CalendarWidget::yearSpan() const {
  return placement_->Control().YearSpan();
}
void CalendarWidget::setYearSpan(int span) {
  placement_->Run([&](MirtCtl& c) { c.SetYearSpan(ToInteger(span)); });
}

int CalendarWidget::monthRange() const {
  return placement_->Control().MonthRange();
}
void CalendarWidget::setMonthRange(int range) {
  placement_->Run([&](MirtCtl& c) { c.SetMonthRange(ToInteger(range)); });
}

QColor CalendarWidget::briteForeColor() const {
  return placement_->Painted(placement_->Control().BriteForeColor());
}
void CalendarWidget::setBriteForeColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetBriteForeColor(ToColour(colour)); });
}

QColor CalendarWidget::headForeColor() const {
  return placement_->Painted(placement_->Control().HeadForeColor());
}
void CalendarWidget::setHeadForeColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetHeadForeColor(ToColour(colour)); });
}

QColor CalendarWidget::headBackColor() const {
  return placement_->Painted(placement_->Control().HeadBackColor());
}
void CalendarWidget::setHeadBackColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetHeadBackColor(ToColour(colour)); });
}

QColor CalendarWidget::dullForeColor() const {
  return placement_->Painted(placement_->Control().DullForeColor());
}
void CalendarWidget::setDullForeColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetDullForeColor(ToColour(colour)); });
}

QColor CalendarWidget::evenForeColor() const {
  return placement_->Painted(placement_->Control().EvenForeColor());
}
void CalendarWidget::setEvenForeColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetEvenForeColor(ToColour(colour)); });
}

QColor CalendarWidget::oddForeColor() const {
  return placement_->Painted(placement_->Control().OddForeColor());
}
void CalendarWidget::setOddForeColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetOddForeColor(ToColour(colour)); });
}

QColor CalendarWidget::briteBackColor() const {
  return placement_->Painted(placement_->Control().BriteBackColor());
}
void CalendarWidget::setBriteBackColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetBriteBackColor(ToColour(colour)); });
}

QColor CalendarWidget::dullBackColor() const {
  return placement_->Painted(placement_->Control().DullBackColor());
}
void CalendarWidget::setDullBackColor(const QColor& colour) {
  placement_->Run([&](MirtCtl& c) { c.SetDullBackColor(ToColour(colour)); });
}

bool CalendarWidget::hiliteHolidays() const {
  return placement_->Control().HiliteHolidays();
}
void CalendarWidget::setHiliteHolidays(bool hilite) {
  placement_->Run([&](MirtCtl& c) { c.SetHiliteHolidays(hilite); });
}

QString CalendarWidget::holidays() const {
  return QString::fromStdString(placement_->Control().Holidays());
}
void CalendarWidget::setHolidays(const QString& text) {
  placement_->Run([&](MirtCtl& c) { c.SetHolidays(text.toStdString()); });
}

bool CalendarWidget::showWeekNumbers() const {
  return placement_->Control().ShowWeekNumbers();
}
void CalendarWidget::setShowWeekNumbers(bool show) {
  placement_->Run([&](MirtCtl& c) { c.SetShowWeekNumbers(show); });
}

bool CalendarWidget::showToday() const {
  return placement_->Control().ShowToday();
}
void CalendarWidget::setShowToday(bool show) {
  placement_->Run([&](MirtCtl& c) { c.SetShowToday(show); });
}

// --- The figures of the selected date

DateStatistics CalendarWidget::statistics() const {
  const MirtCtl& control = placement_->Control();
  DateStatistics figures;
  static_assert(kStatisticFields.size() ==
                DateStatistics::kDateCount + DateStatistics::kNumberCount);
  // The gadget keeps the figures in the record's order: its dates, then its
  // numbers.
  for (std::size_t i = 0; i < kStatisticFields.size(); ++i) {
    const StatisticField& field = kStatisticFields[i];
    if (field.kind == StatisticKind::Date) {
      figures.dates_.at(i) = ToQDate(control.Statistics().*field.date);
    } else {
      figures.numbers_.at(i - figures.dates_.size()) = control.Statistics().*field.integer;
    }
  }
  figures.priorMonths_ = ToQList(control.PriorMonths());
  figures.laterMonths_ = ToQList(control.LaterMonths());
  return figures;
}

}  // namespace orvanta
