// PropertyBag: where a host keeps a control's saved properties, by key.
#pragma once

#include <optional>
#include <string_view>

#include "variant.h"

namespace orvanta::toolkit {

class PropertyBag {
 public:
  virtual ~PropertyBag() = default;

  // The saved value of key, or defaultValue when the key is missing.
  virtual Variant ReadProperty(std::string_view key, const Variant& defaultValue) const = 0;
  // Saves value under key; a value equal to defaultValue is not stored (and
  // an earlier value of the key is dropped).
  virtual void WriteProperty(std::string_view key, const Variant& value,
                             const Variant& defaultValue) = 0;
};

// Whether a value to save equals its default, so that a bag stores nothing
// for it. Numbers compare by value: the Integer 255 equals the Long 255.
inline bool EqualsDefault(const Variant& value, const Variant& defaultValue) {
  const std::optional<double> x = value.NumericValue();
  const std::optional<double> y = defaultValue.NumericValue();
  if (x && y) return *x == *y;
  return value == defaultValue;
}

}  // namespace orvanta::toolkit
