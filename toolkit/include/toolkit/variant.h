// Variant: an automation value, as the dispatch interface passes it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "orvanta/engine/date.h"

namespace orvanta::toolkit {

// The automation types the control's interface uses.
enum class VariantType { Empty, Boolean, Integer, Long, Double, Date, String, IntegerArray };

class Variant {
 public:
  Variant() = default;  // Empty: a missing optional argument
  Variant(bool value) : value_(value) {}
  Variant(std::int16_t value) : value_(value) {}
  Variant(std::int32_t value) : value_(value) {}
  Variant(double value) : value_(value) {}
  Variant(Date value) : value_(value) {}
  Variant(std::string value) : value_(std::move(value)) {}
  Variant(const char* value) : value_(std::string(value)) {}
  Variant(std::vector<std::int16_t> value) : value_(std::move(value)) {}

  VariantType Type() const { return static_cast<VariantType>(value_.index()); }
  bool IsEmpty() const { return Type() == VariantType::Empty; }

  // The value held; std::bad_variant_access when it holds another type.
  bool AsBoolean() const { return std::get<bool>(value_); }
  std::int16_t AsInteger() const { return std::get<std::int16_t>(value_); }
  std::int32_t AsLong() const { return std::get<std::int32_t>(value_); }
  double AsDouble() const { return std::get<double>(value_); }
  Date AsDate() const { return std::get<Date>(value_); }
  const std::string& AsString() const { return std::get<std::string>(value_); }
  const std::vector<std::int16_t>& AsIntegerArray() const {
    return std::get<std::vector<std::int16_t>>(value_);
  }

  // The value as a number, when it holds an Integer, a Long or a Double.
  std::optional<double> NumericValue() const {
    switch (Type()) {
      case VariantType::Integer:
        return AsInteger();
      case VariantType::Long:
        return AsLong();
      case VariantType::Double:
        return AsDouble();
      default:
        return std::nullopt;
    }
  }

  bool operator==(const Variant&) const = default;

 private:
  std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, Date, std::string,
               std::vector<std::int16_t>>
      value_;
};

}  // namespace orvanta::toolkit
