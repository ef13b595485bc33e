// The reading of JSON text that the hosts in this repository share: the
// form file's reader and the console's values. Writing is JsonWriter's
// (json_writer.h).
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta::common {

// A JSON text that breaks the grammar at Position() (from 0).
class JsonSyntaxError : public std::runtime_error {
 public:
  JsonSyntaxError(std::size_t position, const std::string& message)
      : std::runtime_error(message), position_(position) {}
  std::size_t Position() const { return position_; }

 private:
  std::size_t position_;
};

// Reads the JSON string literal whose opening quote stands at text[pos],
// with its escapes (\u included, surrogate pairs as UTF-8), and moves pos
// past its closing quote. Throws JsonSyntaxError.
std::string ReadJsonString(std::string_view text, std::size_t& pos);

// Whether a number's whole part may start with a 0 before other digits
// ("007"): JSON refuses it; the console reads it as the number.
enum class LeadingZeros { kRefused, kAllowed };

// A JSON number as read from its first character: an optional minus, the
// whole digits, an optional fraction and an optional exponent.
struct JsonNumberScan {
  // Past the number's last character; where the grammar breaks, if it does.
  std::size_t end = 0;
  // Without a fraction or an exponent.
  bool whole = true;
  // What breaks the grammar at end ("a number needs digits after '.'");
  // empty when the number reads to its end.
  std::string_view error;
};

// Reads the number that starts at text[pos] as far as the grammar goes.
// Example: ScanJsonNumber("12.5e3,", 0, LeadingZeros::kRefused) ends at 6,
// not whole, no error.
JsonNumberScan ScanJsonNumber(std::string_view text, std::size_t pos, LeadingZeros leadingZeros);

}  // namespace orvanta::common
