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
#include <unordered_map>
#include <utility>
#include <vector>

#include "toolkit/property_bag.h"

namespace orvanta::common {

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
  // Adds a key the bag does not hold yet, with the place of its value in
  // the parsed text; false (and nothing added) when it holds it already.
  bool AddParsed(std::string key, toolkit::Variant value, int line, int column);

  // Where a parsed key's value stands, "SOURCE:LINE:COLUMN"; the source
  // alone for a key the text did not hold, empty for a bag not parsed.
  std::string Where(std::string_view key) const;
  // A parsed key's value that its property refuses, named by its place as
  // a parse error is: "SOURCE:LINE:COLUMN: "KEY": expected EXPECTED".
  std::string Refusal(std::string_view key, std::string_view expected) const;
  const std::string& Source() const { return source_; }
  void SetSource(std::string source) { source_ = std::move(source); }

  bool operator==(const FormPropertyBag& other) const { return entries_ == other.entries_; }

 private:
  std::vector<std::pair<std::string, toolkit::Variant>> entries_;
  // Key to its place in entries_ and, when parsed, in the text, so that a
  // form of many keys loads in linear time.
  struct Slot {
    std::size_t entry;
    int line = 0;
    int column = 0;
  };
  std::unordered_map<std::string, Slot> index_;
  std::string source_;
};

// Parses the JSON text of a form. `source` names the text in errors.
// Throws FormFileError ("FILE:LINE:COLUMN: what is wrong").
FormPropertyBag ParseForm(std::string_view text, std::string_view source);
// The JSON text of a form: one key a line, in the bag's order.
std::string FormatForm(const FormPropertyBag& bag);

// The largest form file LoadForm reads, and so the largest SaveForm writes.
inline constexpr std::size_t kMaxFormFileSize = std::size_t{16} << 20;

// Reads and parses a form file; a folder or a file larger than
// kMaxFormFileSize is refused before it is read. Throws FormFileError.
FormPropertyBag LoadForm(const std::filesystem::path& path);
// Writes a form file atomically: a temporary file beside the file it
// replaces, then a rename over it, so a failed or interrupted save never
// destroys it and leaves no temporary file. Only a regular file is
// replaced; a symbolic link is followed and stays. The new file keeps the
// permission bits of the old one (a new file gets 0666 less the umask).
// A form whose text is larger than kMaxFormFileSize is refused and nothing
// is written. Throws FormFileError.
void SaveForm(const FormPropertyBag& bag, const std::filesystem::path& path);

}  // namespace orvanta::common
