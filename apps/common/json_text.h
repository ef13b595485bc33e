// JSON text pieces shared by the tool's outputs and the form file.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta::host {

// Appends text as a JSON string: in quotes, with quotes, backslashes and
// control characters escaped.
// Example: AppendJsonString(out, "a\"b") appends "a\"b" in quotes.
void AppendJsonString(std::string& out, std::string_view text);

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

}  // namespace orvanta::host
