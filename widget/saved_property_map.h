// SavedPropertyMap: a property bag over a QVariantMap, typed as the form
// file holds a control's saved properties: numbers (int, or double when a
// value is not a whole 32-bit number), bool, QString; a day is its ISO
// text, which may also be given as a QDate.
//
// Example: {"CalendarType": 2, "HiliteHolidays": false, "Holidays": "17|7/4,|"}
#pragma once

#include <QVariantMap>
#include <string_view>
#include <utility>

#include "toolkit/property_bag.h"

namespace orvanta::widget {

class SavedPropertyMap final : public toolkit::PropertyBag {
 public:
  SavedPropertyMap() = default;
  explicit SavedPropertyMap(QVariantMap values) : values_(std::move(values)) {}

  // Throws control::SavedPropertyError for a value that is not a number, a
  // bool, a text or a QDate.
  toolkit::Variant ReadProperty(std::string_view key,
                                const toolkit::Variant& defaultValue) const override;
  // A value equal to the default (numbers compare by value) removes the key.
  void WriteProperty(std::string_view key, const toolkit::Variant& value,
                     const toolkit::Variant& defaultValue) override;

  const QVariantMap& Values() const { return values_; }

 private:
  QVariantMap values_;
};

}  // namespace orvanta::widget
