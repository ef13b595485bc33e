#include "control/saved_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/mirt_ctl.h"
#include "control/property_table.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "toolkit/rounding.h"

namespace orvanta::control {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

[[noreturn]] void WrongKind(std::string_view key, std::string_view expected) {
  throw SavedPropertyError(key, expected);
}

// A whole number from a saved number, rounded half to even, within lo..hi.
std::int64_t SavedNumber(std::string_view key, const Variant& value, std::int64_t lo,
                         std::int64_t hi) {
  const std::optional<double> numeric = value.Type() == VariantType::Boolean
                                            ? (value.AsBoolean() ? -1.0 : 0.0)
                                            : value.NumericValue();
  if (!numeric) WrongKind(key, "a number");
  const double number = *numeric;
  if (!std::isfinite(number)) WrongKind(key, "a finite number");
  const double rounded = toolkit::RoundHalfToEven(number);
  if (rounded < static_cast<double>(lo) || rounded > static_cast<double>(hi)) {
    WrongKind(key, "a number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return static_cast<std::int64_t>(rounded);
}

bool SavedBoolean(std::string_view key, const Variant& value) {
  if (value.Type() == VariantType::Boolean) return value.AsBoolean();
  return SavedNumber(key, value, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max()) != 0;
}

// A form keeps a day as its ISO text ("2026-12-31"); no key, or an empty
// text, is no date.
Variant SavedDate(std::string_view key, const Variant& value) {
  if (value.IsEmpty()) return value;
  if (value.Type() != VariantType::String) WrongKind(key, "a date as text (YYYY-MM-DD)");
  if (value.AsString().empty()) return {};
  const std::optional<Date> day = ParseIsoDate(value.AsString());
  if (!day) WrongKind(key, "a date from 0100-01-01 to 9999-12-31 (YYYY-MM-DD)");
  return Variant(day->Midnight());
}

// The saved value as the property's getter gives its values (see
// PropertyInfo::value), checked for its kind and range.
Variant Converted(std::string_view key, const PropertyInfo& property, const Variant& value) {
  using Limits32 = std::numeric_limits<std::int32_t>;
  switch (property.valueType) {
    case ValueType::Long:
      return Variant(
          static_cast<std::int32_t>(SavedNumber(key, value, Limits32::min(), Limits32::max())));
    case ValueType::Integer:
      return Variant(static_cast<std::int16_t>(
          SavedNumber(key, value, std::numeric_limits<std::int16_t>::min(),
                      std::numeric_limits<std::int16_t>::max())));
    case ValueType::Boolean:
      return Variant(SavedBoolean(key, value));
    case ValueType::Colour:
      // Colours are 32-bit values; a negative Long is the same bits.
      return Variant(static_cast<double>(static_cast<std::uint32_t>(
          SavedNumber(key, value, Limits32::min(), std::numeric_limits<std::uint32_t>::max()))));
    case ValueType::String:
      if (value.Type() != VariantType::String) WrongKind(key, "a text");
      return value;
    case ValueType::Date:
      return SavedDate(key, value);
  }
  throw std::logic_error("a saved property of a kind no form keeps");
}

std::vector<SavedProperty> MakeTable() {
  std::vector<SavedProperty> table;
  for (const PropertyInfo& property : ReadWriteProperties()) {
    if (property.IsSaved()) {
      table.push_back({property.name, property.savedDefault.ToVariant(), &property});
    }
  }
  std::stable_sort(table.begin(), table.end(), [](const SavedProperty& a, const SavedProperty& b) {
    return a.property->savedPlace < b.property->savedPlace;
  });
  return table;
}

}  // namespace

std::function<void()> SavedProperty::Reader(MirtCtl& control, const Variant& value) const {
  const PropertyInfo& info = *property;
  Variant converted = Converted(key, info, value);
  if (info.checkSaved != nullptr) {
    try {
      info.checkSaved(converted.AsString());
    } catch (const HolidayEntryError& e) {
      WrongKind(key, std::string("valid: ") + e.what());
    }
  }
  if (info.putOnlyChanged) {
    return [&control, &info, converted] {
      if (!(info.value(control) == converted)) info.assign(control, converted);
    };
  }
  return [&control, &info, converted] { info.assign(control, converted); };
}

// A form keeps a colour as the Long of the same bits, a day as its ISO
// text.
Variant SavedProperty::Writer(const MirtCtl& control) const {
  const Variant value = property->value(control);
  if (value.Type() == VariantType::Date) return Variant(ToIsoString(value.AsDate()));
  if (property->valueType != ValueType::Colour) return value;
  return Variant(static_cast<std::int32_t>(static_cast<std::uint32_t>(value.AsDouble())));
}

std::span<const SavedProperty> SavedProperties() {
  static const std::vector<SavedProperty> table = MakeTable();
  return table;
}

}  // namespace orvanta::control
