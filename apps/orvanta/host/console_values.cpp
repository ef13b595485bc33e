#include "apps/orvanta/host/console_values.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "apps/common/json_text.h"
#include "apps/orvanta/command.h"
#include "engine/date.h"

namespace orvanta::cli {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

// A JSON number: an optional minus, digits, an optional fraction and
// exponent, and nothing else.
bool IsJsonNumber(std::string_view text) {
  std::size_t i = 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > start;
  };
  if (i < text.size() && text[i] == '-') ++i;
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

}  // namespace

toolkit::Variant ParseConsoleValue(std::string_view text) {
  if (const auto date = ParseIsoDate(text)) return Variant(*date);
  if (text == "true") return Variant(true);
  if (text == "false") return Variant(false);
  if (IsJsonNumber(text)) {
    const double number = std::strtod(std::string(text).c_str(), nullptr);
    if (number == std::trunc(number) && std::fabs(number) <= 2147483647.0) {
      return Variant(static_cast<std::int32_t>(number));
    }
    return Variant(number);
  }
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    std::size_t end = 0;
    try {
      std::string value = host::ReadJsonString(text, end);
      if (end == text.size()) return Variant(std::move(value));
    } catch (const host::JsonSyntaxError& e) {
      throw UsageError(std::string("not a JSON string: ") + e.what());
    }
  }
  return Variant(std::string(text));
}

void AppendConsoleJson(std::string& out, const toolkit::Variant& value) {
  switch (value.Type()) {
    case VariantType::Empty:
      out += "null";
      break;
    case VariantType::Boolean:
      out += value.AsBoolean() ? "true" : "false";
      break;
    case VariantType::Integer:
      out += std::to_string(value.AsInteger());
      break;
    case VariantType::Long:
      out += std::to_string(value.AsLong());
      break;
    case VariantType::Double: {
      char number[32];
      const double d = value.AsDouble();
      const auto end =
          d == std::trunc(d) && std::fabs(d) < 1e17
              ? std::to_chars(number, number + sizeof number, static_cast<long long>(d)).ptr
              : std::to_chars(number, number + sizeof number, d).ptr;
      out.append(number, end);
      break;
    }
    case VariantType::Date:
      host::AppendJsonString(out, ToIsoString(value.AsDate()));
      break;
    case VariantType::String:
      host::AppendJsonString(out, value.AsString());
      break;
    case VariantType::IntegerArray: {
      out += '[';
      bool first = true;
      for (const std::int16_t element : value.AsIntegerArray()) {
        if (!first) out += ", ";
        first = false;
        out += std::to_string(element);
      }
      out += ']';
      break;
    }
  }
}

void AppendTwips(std::string& out, toolkit::Twips value) {
  char number[32];
  const auto end = std::to_chars(number, number + sizeof number, value).ptr;
  out.append(number, end);
}

}  // namespace orvanta::cli
