// The property accessors: each getter reads the control; each setter puts
// the value through the control's own setter, so that it is checked and
// repaired as an automation put is, and leaves the announcing of changes
// to the placement.
#include <QList>
#include <QMetaProperty>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "automation_call.h"
#include "control/mirt_ctl.h"
#include "control/property_table.h"
#include "orvanta/calendar_widget.h"
#include "orvanta/engine/statistics_fields.h"
#include "placement.h"
#include "qt_values.h"

namespace orvanta {
namespace {

using control::MirtCtl;
using control::ValueType;
using widget::ToColour;
using widget::ToDate;
using widget::ToInteger;
using widget::ToQDate;

QList<int> ToQList(const std::vector<std::int16_t>& values) {
  return QList<int>(values.begin(), values.end());
}

}  // namespace

// --- Read-write properties

namespace {

// The control's property behind a Qt property.
const control::PropertyInfo& AutomationProperty(const char* qtName) {
  const control::PropertyInfo* property =
      control::FindReadWriteProperty(widget::AutomationPropertyName(qtName));
  if (property == nullptr) qFatal("no automation property behind the Qt property %s", qtName);
  return *property;
}

// Whether the Qt property counts weekdays as Qt does (Monday = 1).
bool IsQtDayOfWeek(const char* qtName) {
  const QMetaObject& meta = CalendarWidget::staticMetaObject;
  const int index = meta.indexOfProperty(qtName);
  return index >= 0 && meta.property(index).metaType() == QMetaType::fromType<Qt::DayOfWeek>();
}

}  // namespace

QVariant CalendarWidget::propertyValue(const char* name) const {
  const control::PropertyInfo& property = AutomationProperty(name);
  const toolkit::Variant value = property.Get(placement_->Control());
  switch (property.valueType) {
    case ValueType::Date:
      // An empty date limit is no date.
      return value.IsEmpty() ? QDate() : ToQDate(value.AsDate());
    case ValueType::Boolean:
      return value.AsBoolean();
    case ValueType::Integer:
      return int{value.AsInteger()};
    case ValueType::Long:
      if (IsQtDayOfWeek(name)) return static_cast<int>(widget::ToQtDayOfWeek(value.AsLong()));
      return int{value.AsLong()};
    case ValueType::Colour:
      return placement_->Painted(static_cast<toolkit::Colour>(value.AsDouble()));
    case ValueType::String:
      return QString::fromStdString(value.AsString());
  }
  return {};
}

void CalendarWidget::putProperty(const char* name, const QVariant& value) {
  const control::PropertyInfo& property = AutomationProperty(name);
  placement_->Run([&](MirtCtl& c) {
    // Converted inside the run, so that a refused value is reported as a
    // refused put is.
    toolkit::Variant put;
    switch (property.valueType) {
      case ValueType::Date:
        // No date is the automation's missing value: it clears a date
        // limit, and dateSelected refuses it as a type mismatch.
        if (!value.toDate().isValid()) {
          widget::CallByName(c, property.name, {QVariant()});
          return;
        }
        put = toolkit::Variant(ToDate(value.toDate()));
        break;
      case ValueType::Boolean:
        put = toolkit::Variant(value.toBool());
        break;
      case ValueType::Integer:
        put = toolkit::Variant(ToInteger(value.toInt()));
        break;
      case ValueType::Long:
        put = toolkit::Variant(IsQtDayOfWeek(name) ? widget::ToAutomationDayOfWeek(value.toInt())
                                                   : std::int32_t{value.toInt()});
        break;
      case ValueType::Colour:
        put = toolkit::Variant(static_cast<double>(ToColour(value.value<QColor>())));
        break;
      case ValueType::String:
        put = toolkit::Variant(value.toString().toStdString());
        break;
    }
    property.assign(c, put);
  });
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
