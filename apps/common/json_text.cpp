#include "apps/common/json_text.h"

namespace orvanta::common {
namespace {

unsigned ReadHex4(std::string_view text_, std::size_t& pos_) {
  unsigned value = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = pos_ < text_.size() ? text_[pos_] : '\0';
    value <<= 4;
    if (c >= '0' && c <= '9') {
      value |= static_cast<unsigned>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      value |= static_cast<unsigned>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      value |= static_cast<unsigned>(c - 'A' + 10);
    } else {
      throw JsonSyntaxError(pos_, "\\u needs four hexadecimal digits");
    }
    ++pos_;
  }
  return value;
}

void AppendUtf8(std::string& out, unsigned code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string ReadJsonString(std::string_view text_, std::size_t& pos_) {
  ++pos_;  // the opening quote
  std::string out;
  for (;;) {
    if (pos_ >= text_.size()) throw JsonSyntaxError(pos_, "a text is missing its closing '\"'");
    const char c = text_[pos_++];
    if (c == '"') return out;
    if (static_cast<unsigned char>(c) < 0x20)
      throw JsonSyntaxError(pos_ - 1, "control character inside a text");
    if (c != '\\') {
      out += c;
      continue;
    }
    const char escape = pos_ < text_.size() ? text_[pos_] : '\0';
    ++pos_;
    switch (escape) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        unsigned code = ReadHex4(text_, pos_);
        if (code >= 0xD800 && code <= 0xDBFF && text_.substr(pos_, 2) == "\\u") {
          pos_ += 2;
          const unsigned low = ReadHex4(text_, pos_);
          if (low < 0xDC00 || low > 0xDFFF)
            throw JsonSyntaxError(pos_, "a surrogate pair needs its low half");
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
          throw JsonSyntaxError(pos_, "a lone surrogate is not a character");
        }
        AppendUtf8(out, code);
        break;
      }
      default:
        throw JsonSyntaxError(pos_ - 1, "unknown escape in a text");
    }
  }
}

JsonNumberScan ScanJsonNumber(std::string_view text, std::size_t pos, LeadingZeros leadingZeros) {
  JsonNumberScan scan;
  const auto peek = [&] { return pos < text.size() ? text[pos] : '\0'; };
  const auto isDigit = [&] { return peek() >= '0' && peek() <= '9'; };
  const auto digits = [&](std::string_view missing) {
    if (!isDigit()) {
      scan.error = missing;
      return false;
    }
    while (isDigit()) ++pos;
    return true;
  };
  const auto done = [&] {
    scan.end = pos;
    return scan;
  };

  if (peek() == '-') ++pos;
  if (peek() == '0' && leadingZeros == LeadingZeros::kRefused) {
    ++pos;
  } else if (!digits("a number needs digits")) {
    return done();
  }
  if (peek() == '.') {
    scan.whole = false;
    ++pos;
    if (!digits("a number needs digits after '.'")) return done();
  }
  if (peek() == 'e' || peek() == 'E') {
    scan.whole = false;
    ++pos;
    if (peek() == '+' || peek() == '-') ++pos;
    if (!digits("a number needs digits in its exponent")) return done();
  }
  return done();
}

}  // namespace orvanta::common
