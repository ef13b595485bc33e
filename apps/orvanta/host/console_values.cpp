#include "console_values.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "../command.h"
#include "apps/common/json_text.h"
#include "apps/common/json_writer.h"
#include "orvanta/engine/date.h"

namespace orvanta::cli::host {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

// A JSON number, though its whole part may have leading zeros ("007"), and
// nothing else.
bool IsConsoleNumber(std::string_view text) {
  const common::JsonNumberScan scan =
      common::ScanJsonNumber(text, 0, common::LeadingZeros::kAllowed);
  return scan.error.empty() && scan.end == text.size();
}

void WriteConsoleValue(common::JsonWriter& json, const toolkit::Variant& value) {
  switch (value.Type()) {
    case VariantType::Empty:
      json.Null();
      break;
    case VariantType::Boolean:
      json.Boolean(value.AsBoolean());
      break;
    case VariantType::Integer:
      json.Integer(value.AsInteger());
      break;
    case VariantType::Long:
      json.Integer(value.AsLong());
      break;
    case VariantType::Double: {
      const double d = value.AsDouble();
      if (d == std::trunc(d) && std::fabs(d) < 1e17) {
        json.Integer(static_cast<std::int64_t>(d));
      } else {
        json.Double(d);
      }
      break;
    }
    case VariantType::Date:
      json.String(ToIsoString(value.AsDate()));
      break;
    case VariantType::String:
      json.String(value.AsString());
      break;
    case VariantType::IntegerArray:
      json.BeginArray();
      for (const std::int16_t element : value.AsIntegerArray()) json.Integer(element);
      json.EndArray();
      break;
  }
}

}  // namespace

toolkit::Variant ParseConsoleValue(std::string_view text) {
  if (const auto date = ParseIsoDate(text)) return Variant(*date);
  if (text == "true") return Variant(true);
  if (text == "false") return Variant(false);
  if (IsConsoleNumber(text)) {
    const double number = std::strtod(std::string(text).c_str(), nullptr);
    if (number == std::trunc(number) && std::fabs(number) <= 2147483647.0) {
      return Variant(static_cast<std::int32_t>(number));
    }
    return Variant(number);
  }
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    std::size_t end = 0;
    try {
      std::string value = common::ReadJsonString(text, end);
      if (end == text.size()) return Variant(std::move(value));
    } catch (const common::JsonSyntaxError& e) {
      throw UsageError(std::string("not a JSON string: ") + e.what());
    }
  }
  return Variant(std::string(text));
}

std::string ConsoleJson(const toolkit::Variant& value) {
  common::JsonWriter json;
  WriteConsoleValue(json, value);
  return std::string(json.Text());
}

}  // namespace orvanta::cli::host
