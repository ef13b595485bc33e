#include "apps/demo/value_text.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "engine/date.h"

namespace orvanta::demo {
namespace {

std::string NumberText(double number) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<double> ParseNumber(std::string_view text) {
  double number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
      !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

}  // namespace

std::string ValueText(const toolkit::Variant& value) {
  using toolkit::VariantType;
  switch (value.Type()) {
    case VariantType::Empty:
      return "";
    case VariantType::Boolean:
      return value.AsBoolean() ? "true" : "false";
    case VariantType::Integer:
    case VariantType::Long:
    case VariantType::Double:
      return NumberText(*value.NumericValue());
    case VariantType::Date:
      return ToIsoString(value.AsDate());
    case VariantType::String:
      return value.AsString();
    case VariantType::IntegerArray: {
      std::string text = "[";
      for (const std::int16_t offset : value.AsIntegerArray()) {
        if (text.size() > 1) text += ", ";
        text += std::to_string(offset);
      }
      return text + "]";
    }
  }
  return "";
}

toolkit::Variant ParseTypedValue(std::string_view type, std::string_view text) {
  if (type == "String") return std::string(text);
  const std::string_view trimmed = Trimmed(text);
  if (type == "Date") {
    if (const auto date = ParseIsoDate(trimmed)) return *date;
  }
  if (type == "Boolean" && (trimmed == "true" || trimmed == "false")) return trimmed == "true";
  if (const auto number = ParseNumber(trimmed)) return *number;
  return std::string(text);
}

}  // namespace orvanta::demo
