// Fast text for bulk output: numbers and ISO dates written straight into a
// character buffer, without streams, locales or allocation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "apps/common/json_writer.h"
#include "orvanta/engine/date.h"

namespace orvanta::cli {

using common::AppendJsonString;

// Room that AppendInt needs for any int.
inline constexpr std::size_t kMaxIntText = 11;
// Room that AppendIsoDate needs for any Date.
inline constexpr std::size_t kMaxIsoDateText = 32;

// Writes text at out; returns the end.
inline char* AppendText(char* out, std::string_view text) {
  return text.copy(out, text.size()) + out;
}

// Writes value in decimal at out; returns the end.
char* AppendInt(char* out, int value);

// Writes ToIsoString(d) at out; returns the end. Dates at midnight within
// 0100-01-01..9999-12-31 take the fast path.
char* AppendIsoDate(char* out, Date d);

// Appends text as one CSV field, quoted when it holds a comma, a quote or a
// line break (quotes doubled inside).
void AppendCsvField(std::string& out, std::string_view text);

}  // namespace orvanta::cli
