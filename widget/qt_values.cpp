#include "qt_values.h"

#include <QMetaType>
#include <QString>
#include <QTime>
#include <QVariantList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "control/dispatch_table.h"
#include "toolkit/qt/qt_backend.h"

namespace orvanta::widget {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

// The Julian day of 1899-12-30, the control's day 0.
constexpr qint64 kJulianDayOfSerialZero = 2415019;
constexpr double kMillisecondsPerDay = 86400000.0;

Date FromJulianDay(qint64 julianDay, double timeOfDay) {
  const qint64 serial = julianDay - kJulianDayOfSerialZero;
  if (serial < Date::kMinSerial || serial > Date::kMaxSerial) throw control::OverflowError();
  return Date::FromSerial(static_cast<int>(serial), timeOfDay);
}

Variant TextArgument(const QString& text, std::string_view type) {
  std::string utf8 = text.toStdString();
  if (type == "Date") {
    if (const std::optional<Date> date = ParseIsoDate(utf8)) return Variant(*date);
  }
  return Variant(std::move(utf8));
}

QVariantList ToQList(const std::vector<std::int16_t>& values) {
  QVariantList list;
  list.reserve(static_cast<qsizetype>(values.size()));
  for (const std::int16_t value : values) list.append(int{value});
  return list;
}

}  // namespace

bool IsNumber(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
      return true;
    default:
      return false;
  }
}

Date ToDate(const QDate& date) {
  if (!date.isValid()) throw control::TypeMismatchError();
  return FromJulianDay(date.toJulianDay(), 0.0);
}

Date ToDate(const QDateTime& dateTime) {
  if (!dateTime.isValid()) throw control::TypeMismatchError();
  const double timeOfDay = dateTime.time().msecsSinceStartOfDay() / kMillisecondsPerDay;
  return FromJulianDay(dateTime.date().toJulianDay(), timeOfDay);
}

std::int32_t ToAutomationDayOfWeek(int qtDay) {
  if (qtDay < Qt::Monday || qtDay > Qt::Sunday) return 0;
  return qtDay % 7 + 1;
}

Qt::DayOfWeek ToQtDayOfWeek(std::int32_t automationDay) {
  return static_cast<Qt::DayOfWeek>((automationDay + 5) % 7 + 1);
}

bool IsValidDate(const QDate& date) {
  if (!date.isValid()) return false;
  const qint64 serial = date.toJulianDay() - kJulianDayOfSerialZero;
  return serial >= Date::kMinSerial && serial <= Date::kMaxSerial;
}

QDate ToQDate(Date date) {
  return QDate::fromJulianDay(date.Serial() + kJulianDayOfSerialZero);
}

QVariant ToQDateValue(Date date) {
  if (date.TimeOfDay() == 0.0) return ToQDate(date);
  // Rounded to the millisecond, never up to the next day.
  const auto milliseconds = static_cast<int>(std::min(
      std::llround(date.TimeOfDay() * kMillisecondsPerDay), std::llround(kMillisecondsPerDay) - 1));
  return QDateTime(ToQDate(date), QTime::fromMSecsSinceStartOfDay(milliseconds));
}

QByteArray QtPropertyName(std::string_view automationName) {
  QByteArray name(automationName.data(), static_cast<qsizetype>(automationName.size()));
  if (!name.isEmpty())
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
  return name;
}

std::string AutomationPropertyName(std::string_view qtName) {
  std::string name(qtName);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

toolkit::Colour ToColour(const QColor& colour) {
  if (!colour.isValid()) throw control::TypeMismatchError();
  return toolkit::qt::FromQColor(colour);
}

std::int16_t ToInteger(int value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw control::OverflowError();
  }
  return static_cast<std::int16_t>(value);
}

toolkit::Variant ToArgument(const QVariant& value, std::string_view type) {
  if (!value.isValid()) return {};
  if (IsNumber(value)) return Variant(value.toDouble());
  switch (value.typeId()) {
    case QMetaType::Bool:
      return Variant(value.toBool());
    case QMetaType::QDate:
      return Variant(ToDate(value.toDate()));
    case QMetaType::QDateTime:
      return Variant(ToDate(value.toDateTime()));
    case QMetaType::QColor:
      return Variant(static_cast<double>(ToColour(value.value<QColor>())));
    case QMetaType::QString:
      return TextArgument(value.toString(), type);
    default:
      throw control::TypeMismatchError();
  }
}

QVariant ToQVariant(const toolkit::Variant& value, std::string_view type) {
  switch (value.Type()) {
    case VariantType::Empty:
      return {};
    case VariantType::Boolean:
      return value.AsBoolean();
    case VariantType::Integer:
      return int{value.AsInteger()};
    case VariantType::Long:
      return int{value.AsLong()};
    case VariantType::Double:
      // Colours are the one Double result; each is a whole 32-bit value.
      if (type == "OLE_COLOR") return static_cast<uint>(value.AsDouble());
      return value.AsDouble();
    case VariantType::Date:
      return ToQDateValue(value.AsDate());
    case VariantType::String:
      return QString::fromStdString(value.AsString());
    case VariantType::IntegerArray:
      return ToQList(value.AsIntegerArray());
  }
  return {};
}

}  // namespace orvanta::widget
