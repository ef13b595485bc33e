// The form file of the hosts in this repository: a control's saved
// properties as one JSON object, key to value, with typed values (numbers
// for Integer and Long, true/false for Boolean, strings for text).
//
// Example: {"CalendarType": 2, "HiliteHolidays": false, "Holidays": "17|7/4,|"}
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/property_bag.h"

namespace orvanta::host {

// A form file that cannot be read, parsed or written. The message names the
// file and, for a parse error, the line and column.
class FormFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A property bag held in memory, keeping its keys in the order written.
class FormPropertyBag final : public toolkit::PropertyBag {
 public:
  toolkit::Variant ReadProperty(std::string_view key,
                                const toolkit::Variant& defaultValue) const override;
  // A value equal to the default (numbers compare by value, so the Integer
  // 255 equals the Long 255) removes the key.
  void WriteProperty(std::string_view key, const toolkit::Variant& value,
                     const toolkit::Variant& defaultValue) override;

  const std::vector<std::pair<std::string, toolkit::Variant>>& Entries() const { return entries_; }
  void Set(std::string key, toolkit::Variant value);

  bool operator==(const FormPropertyBag& other) const { return entries_ == other.entries_; }

 private:
  std::vector<std::pair<std::string, toolkit::Variant>> entries_;
};

// Parses the JSON text of a form. `source` names the text in errors.
// Throws FormFileError ("FILE:LINE:COLUMN: what is wrong").
FormPropertyBag ParseForm(std::string_view text, std::string_view source);
// The JSON text of a form: one key a line, in the bag's order.
std::string FormatForm(const FormPropertyBag& bag);

// Reads and parses a form file. Throws FormFileError.
FormPropertyBag LoadForm(const std::filesystem::path& path);
// Writes a form file atomically: a temporary file in the same folder, then
// a rename over the old one, so a failed save never destroys it. Throws
// FormFileError.
void SaveForm(const FormPropertyBag& bag, const std::filesystem::path& path);

}  // namespace orvanta::host
