#include "saved_property_map.h"

#include <QMetaType>
#include <QString>
#include <cmath>
#include <limits>
#include <string>

#include "control/saved_properties.h"
#include "qt_values.h"

namespace orvanta::widget {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

QString KeyText(std::string_view key) {
  return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// A number as the form file reads it: the smallest whole type that holds
// it, else a Double.
Variant SavedNumber(double number) {
  if (number == std::trunc(number)) {
    if (number >= std::numeric_limits<std::int16_t>::min() &&
        number <= std::numeric_limits<std::int16_t>::max()) {
      return Variant(static_cast<std::int16_t>(number));
    }
    if (number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max()) {
      return Variant(static_cast<std::int32_t>(number));
    }
  }
  return Variant(number);
}

QVariant SavedValue(const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      return value.AsBoolean();
    case VariantType::Integer:
      return int{value.AsInteger()};
    case VariantType::Long:
      return int{value.AsLong()};
    case VariantType::Double:
      return value.AsDouble();
    case VariantType::String:
      return QString::fromStdString(value.AsString());
    default:
      throw control::SavedPropertyError("a saved property is a number, a Boolean or a text");
  }
}

}  // namespace

toolkit::Variant SavedPropertyMap::ReadProperty(std::string_view key,
                                                const toolkit::Variant& defaultValue) const {
  const auto found = values_.constFind(KeyText(key));
  if (found == values_.constEnd()) return defaultValue;
  const QVariant& value = *found;
  if (value.typeId() == QMetaType::Bool) return Variant(value.toBool());
  if (value.typeId() == QMetaType::QString) return Variant(value.toString().toStdString());
  // A form keeps a day as its ISO text, which a host may give as a QDate.
  if (value.typeId() == QMetaType::QDate) {
    return Variant(value.toDate().toString(Qt::ISODate).toStdString());
  }
  if (IsNumber(value)) return SavedNumber(value.toDouble());
  throw control::SavedPropertyError(key, "a number, a Boolean or a text");
}

void SavedPropertyMap::WriteProperty(std::string_view key, const toolkit::Variant& value,
                                     const toolkit::Variant& defaultValue) {
  if (toolkit::EqualsDefault(value, defaultValue)) {
    values_.remove(KeyText(key));
    return;
  }
  values_.insert(KeyText(key), SavedValue(value));
}

}  // namespace orvanta::widget
