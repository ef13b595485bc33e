// Reading UTF-8 text a character at a time, for the console's typed keys
// and the terminal face's columns.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace orvanta::cli {

// The code point that non-empty text starts with and its length in bytes.
// A byte that starts no whole UTF-8 sequence stands for itself.
inline std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || text.size() < length) return {lead, 1};
  char32_t code = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {lead, 1};
    code = code << 6 | (byte(i) & 0x3F);
  }
  return {code, length};
}

}  // namespace orvanta::cli
