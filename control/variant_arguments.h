// Values of the automation interface to and from Variants: the argument
// conversions of the dispatch interface (see dispatch_table.h), the results
// of the getters, and the member calls made of a typed getter or setter.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "control/dispatch_table.h"
#include "control/mirt_ctl.h"
#include "toolkit/rounding.h"
#include "toolkit/variant.h"

namespace orvanta::control::arguments {

// A whole number of Int's range from a numeric argument.
template <typename Int>
Int WholeNumber(const toolkit::Variant& value) {
  const std::optional<double> numeric = value.NumericValue();
  if (!numeric) throw TypeMismatchError();
  const double number = toolkit::RoundHalfToEven(*numeric);
  // Written so that NaN fails too.
  if (!(number >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        number <= static_cast<double>(std::numeric_limits<Int>::max()))) {
    throw OverflowError();
  }
  return static_cast<Int>(number);
}

template <typename T>
T Argument(const toolkit::Variant& value);

template <>
inline std::int16_t Argument<std::int16_t>(const toolkit::Variant& value) {
  return WholeNumber<std::int16_t>(value);
}

template <>
inline std::int32_t Argument<std::int32_t>(const toolkit::Variant& value) {
  return WholeNumber<std::int32_t>(value);
}

template <>
inline Colour Argument<Colour>(const toolkit::Variant& value) {
  return WholeNumber<Colour>(value);
}

template <>
inline bool Argument<bool>(const toolkit::Variant& value) {
  switch (value.Type()) {
    case toolkit::VariantType::Boolean:
      return value.AsBoolean();
    case toolkit::VariantType::Integer:
      return value.AsInteger() != 0;
    case toolkit::VariantType::Long:
      return value.AsLong() != 0;
    case toolkit::VariantType::Double:
      return value.AsDouble() != 0;
    default:
      throw TypeMismatchError();
  }
}

template <>
inline Date Argument<Date>(const toolkit::Variant& value) {
  double serial = 0;
  switch (value.Type()) {
    case toolkit::VariantType::Date:
      return value.AsDate();
    case toolkit::VariantType::Integer:
      serial = value.AsInteger();
      break;
    case toolkit::VariantType::Long:
      serial = value.AsLong();
      break;
    case toolkit::VariantType::Double:
      serial = value.AsDouble();
      break;
    default:
      throw TypeMismatchError();
  }
  try {
    return Date::FromOle(serial);
  } catch (const DateRangeError&) {
    throw OverflowError();
  }
}

// A date limit: Empty for none, else a date as Date takes it.
template <>
inline std::optional<Date> Argument<std::optional<Date>>(const toolkit::Variant& value) {
  if (value.IsEmpty()) return std::nullopt;
  return Argument<Date>(value);
}

template <>
inline std::string Argument<std::string>(const toolkit::Variant& value) {
  if (value.Type() != toolkit::VariantType::String) throw TypeMismatchError();
  return value.AsString();
}

// --- Results: a value of the interface as a Variant. A colour is a Double,
// which holds every colour exactly.

inline toolkit::Variant Result(bool value) {
  return toolkit::Variant(value);
}
inline toolkit::Variant Result(std::int16_t value) {
  return toolkit::Variant(value);
}
inline toolkit::Variant Result(std::int32_t value) {
  return toolkit::Variant(value);
}
inline toolkit::Variant Result(Colour value) {
  return toolkit::Variant(static_cast<double>(value));
}
inline toolkit::Variant Result(Date value) {
  return toolkit::Variant(value);
}
inline toolkit::Variant Result(std::optional<Date> value) {
  return value ? toolkit::Variant(*value) : toolkit::Variant();
}
inline toolkit::Variant Result(const std::string& value) {
  return toolkit::Variant(value);
}
inline toolkit::Variant Result(std::vector<std::int16_t> value) {
  return toolkit::Variant(std::move(value));
}

// The reverse of Result for a Variant that Result made.
template <typename T>
T FromResult(const toolkit::Variant& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value.AsBoolean();
  } else if constexpr (std::is_same_v<T, std::int16_t>) {
    return value.AsInteger();
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return value.AsLong();
  } else if constexpr (std::is_same_v<T, Colour>) {
    return static_cast<Colour>(value.AsDouble());
  } else if constexpr (std::is_same_v<T, Date>) {
    return value.AsDate();
  } else if constexpr (std::is_same_v<T, std::optional<Date>>) {
    return value.IsEmpty() ? std::nullopt : std::optional<Date>(value.AsDate());
  } else {
    return value.AsString();
  }
}

// --- Member calls made of typed accessors.

template <typename Setter>
struct SetterValue;
template <typename T>
struct SetterValue<void (MirtCtl::*)(T)> {
  using Type = std::remove_cvref_t<T>;
};

template <auto Setter>
using SetterType = typename SetterValue<decltype(Setter)>::Type;

template <auto Setter>
toolkit::Variant Put(MirtCtl& control, std::span<toolkit::Variant> args) {
  (control.*Setter)(Argument<SetterType<Setter>>(args[0]));
  return {};
}

template <auto Getter>
toolkit::Variant Get(MirtCtl& control, std::span<toolkit::Variant>) {
  return Result((control.*Getter)());
}

}  // namespace orvanta::control::arguments
