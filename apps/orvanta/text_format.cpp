#include "text_format.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace orvanta::cli {

namespace {

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Two decimal digits of value (0..99).
char* AppendTwoDigits(char* out, unsigned value) {
  std::memcpy(out, kDigitPairs + 2 * value, 2);
  return out + 2;
}

}  // namespace

char* AppendInt(char* out, int value) {
  return std::to_chars(out, out + kMaxIntText, value).ptr;
}

char* AppendIsoDate(char* out, Date d) {
  if (d.TimeOfDay() != 0.0 || !d.InRange()) {
    // Rare: leave times and out-of-range years to the engine's own text.
    const std::string text = ToIsoString(d);
    return AppendText(out, std::string_view(text).substr(0, kMaxIsoDateText));
  }
  const std::chrono::year_month_day civil = d.ToCivil();
  const auto year = static_cast<unsigned>(static_cast<int>(civil.year()));  // [100, 9999]
  out = AppendTwoDigits(out, year / 100);
  out = AppendTwoDigits(out, year % 100);
  *out++ = '-';
  out = AppendTwoDigits(out, static_cast<unsigned>(civil.month()));
  *out++ = '-';
  return AppendTwoDigits(out, static_cast<unsigned>(civil.day()));
}

void AppendCsvField(std::string& out, std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace orvanta::cli
