#include "page_numbers.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "toolkit/rounding.h"

namespace orvanta::pages {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}

// Reads text character by character with the blanks left out.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  // The next character that is not a blank; -1 at the end.
  int Peek() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
    return at_ < text_.size() ? static_cast<unsigned char>(text_[at_]) : -1;
  }
  void Skip() { ++at_; }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// Whether a number written as mantissa digits and a decimal exponent is too
// large for a double rather than too small: its first significant digit's
// place decides.
bool IsOverflow(std::string_view mantissa, long exponent) {
  const std::size_t point = mantissa.find('.');
  const std::string_view whole = mantissa.substr(0, point);
  const std::size_t firstWhole = whole.find_first_not_of("-0");
  long order = 0;  // the first significant digit stands at 10^(order - 1)
  if (firstWhole != std::string_view::npos) {
    order = static_cast<long>(whole.size() - firstWhole);
  } else if (point != std::string_view::npos) {
    const std::string_view fraction = mantissa.substr(point + 1);
    order = -static_cast<long>(fraction.find_first_not_of('0'));
  }
  return order + exponent > 0;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  Reader reader(text);
  std::string mantissa;
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Skip();
  }
  bool anyDigit = false;
  while (IsDigit(reader.Peek())) {
    mantissa += static_cast<char>(reader.Peek());
    reader.Skip();
    anyDigit = true;
  }
  if (reader.Peek() == '.') {
    mantissa += '.';
    reader.Skip();
    while (IsDigit(reader.Peek())) {
      mantissa += static_cast<char>(reader.Peek());
      reader.Skip();
      anyDigit = true;
    }
  }
  if (!anyDigit) return 0;

  // An exponent counts only with at least one digit.
  long exponent = 0;
  const int marker = reader.Peek();
  if (marker == 'e' || marker == 'E' || marker == 'd' || marker == 'D') {
    reader.Skip();
    bool negativeExponent = false;
    if (reader.Peek() == '+' || reader.Peek() == '-') {
      negativeExponent = reader.Peek() == '-';
      reader.Skip();
    }
    while (IsDigit(reader.Peek())) {
      // Capped: far beyond any double either way.
      if (exponent < 100000) exponent = exponent * 10 + (reader.Peek() - '0');
      reader.Skip();
    }
    if (negativeExponent) exponent = -exponent;
  }

  const std::string number = mantissa + "e" + std::to_string(exponent);
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    value = IsOverflow(mantissa, exponent) ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -value : value;
}

std::optional<std::int16_t> ToInteger(double x) {
  const double rounded = toolkit::RoundHalfToEven(x);
  // Written so that NaN fails too.
  if (!(rounded >= std::numeric_limits<std::int16_t>::min() &&
        rounded <= std::numeric_limits<std::int16_t>::max())) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(rounded);
}

}  // namespace orvanta::pages
