#include "apps/common/form_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "apps/common/json_text.h"

namespace orvanta::host {
namespace {

using host::JsonSyntaxError;
using toolkit::Variant;
using toolkit::VariantType;

bool SameValue(const Variant& a, const Variant& b) {
  const std::optional<double> x = a.NumericValue();
  const std::optional<double> y = b.NumericValue();
  if (x && y) return *x == *y;
  return a == b;
}

// A recursive-descent reader of one flat JSON object.
class FormParser {
 public:
  FormParser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  FormPropertyBag Parse() {
    FormPropertyBag bag;
    SkipBlanks();
    Expect('{', "a form must be a JSON object starting with '{'");
    SkipBlanks();
    if (Peek() == '}') {
      ++pos_;
    } else {
      for (;;) {
        SkipBlanks();
        const std::size_t keyPos = pos_;
        if (Peek() != '"') Fail("expected a property name in double quotes");
        std::string key = ReadString();
        for (const auto& entry : bag.Entries()) {
          if (entry.first == key) Fail(keyPos, "property \"" + key + "\" appears twice");
        }
        SkipBlanks();
        Expect(':', "expected ':' after the property name");
        SkipBlanks();
        bag.Set(std::move(key), ReadValue());
        SkipBlanks();
        if (Peek() == ',') {
          ++pos_;
          continue;
        }
        Expect('}', "expected ',' or '}' after a value");
        break;
      }
    }
    SkipBlanks();
    if (pos_ != text_.size()) Fail("unexpected text after the form's closing '}'");
    return bag;
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  void Expect(char c, std::string_view message) {
    if (Peek() != c || pos_ >= text_.size()) Fail(message);
    ++pos_;
  }

  [[noreturn]] void Fail(std::string_view message) const { Fail(pos_, message); }

  [[noreturn]] void Fail(std::size_t at, std::string_view message) const {
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < at && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    throw FormFileError(std::string(source_) + ":" + std::to_string(line) + ":" +
                        std::to_string(column) + ": " + std::string(message));
  }

  Variant ReadValue() {
    const char c = Peek();
    if (c == '"') return Variant(ReadString());
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
    if (text_.substr(pos_, 4) == "true") {
      pos_ += 4;
      return Variant(true);
    }
    if (text_.substr(pos_, 5) == "false") {
      pos_ += 5;
      return Variant(false);
    }
    if (c == '{' || c == '[') Fail("nested objects and arrays are not form values");
    Fail("expected a number, a text in double quotes, true or false");
  }

  Variant ReadNumber() {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (Peek() >= '1' && Peek() <= '9') {
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    } else {
      Fail("a number needs digits");
    }
    bool whole = true;
    if (Peek() == '.') {
      whole = false;
      ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("a number needs digits after '.'");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      whole = false;
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("a number needs digits in its exponent");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    const std::string_view digits = text_.substr(start, pos_ - start);
    if (whole) {
      std::int64_t value = 0;
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (error == std::errc{} && end == digits.data() + digits.size()) {
        if (value >= std::numeric_limits<std::int16_t>::min() &&
            value <= std::numeric_limits<std::int16_t>::max()) {
          return Variant(static_cast<std::int16_t>(value));
        }
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
          return Variant(static_cast<std::int32_t>(value));
        }
      }
    }
    const double value = std::strtod(std::string(digits).c_str(), nullptr);
    if (!std::isfinite(value)) Fail(start, "number out of range");
    return Variant(value);
  }

  std::string ReadString() {
    try {
      return host::ReadJsonString(text_, pos_);
    } catch (const JsonSyntaxError& e) {
      Fail(e.Position(), e.what());
    }
  }

  std::string_view text_;
  std::string_view source_;
  std::size_t pos_ = 0;
};

void AppendJsonValue(std::string& out, const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      out += value.AsBoolean() ? "true" : "false";
      break;
    case VariantType::Integer:
      out += std::to_string(value.AsInteger());
      break;
    case VariantType::Long:
      out += std::to_string(value.AsLong());
      break;
    case VariantType::Double: {
      char number[32];
      std::snprintf(number, sizeof number, "%.17g", value.AsDouble());
      out += number;
      // A whole number would read back as an Integer or Long.
      if (std::string_view(number).find_first_of(".e") == std::string_view::npos) out += ".0";
      break;
    }
    case VariantType::String:
      AppendJsonString(out, value.AsString());
      break;
    default:
      throw FormFileError("a form keeps only numbers, Booleans and texts");
  }
}

std::string Describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

toolkit::Variant FormPropertyBag::ReadProperty(std::string_view key,
                                               const toolkit::Variant& defaultValue) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return value;
  }
  return defaultValue;
}

void FormPropertyBag::WriteProperty(std::string_view key, const toolkit::Variant& value,
                                    const toolkit::Variant& defaultValue) {
  if (SameValue(value, defaultValue)) {
    std::erase_if(entries_, [&](const auto& entry) { return entry.first == key; });
    return;
  }
  Set(std::string(key), value);
}

void FormPropertyBag::Set(std::string key, toolkit::Variant value) {
  for (auto& entry : entries_) {
    if (entry.first == key) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

FormPropertyBag ParseForm(std::string_view text, std::string_view source) {
  return FormParser(text, source).Parse();
}

std::string FormatForm(const FormPropertyBag& bag) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : bag.Entries()) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    AppendJsonString(out, key);
    out += ": ";
    AppendJsonValue(out, value);
  }
  out += first ? "}\n" : "\n}\n";
  return out;
}

FormPropertyBag LoadForm(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FormFileError(Describe(path, "cannot open the form"));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw FormFileError(Describe(path, "cannot read the form"));
  return ParseForm(text.str(), path.string());
}

void SaveForm(const FormPropertyBag& bag, const std::filesystem::path& path) {
  const std::string text = FormatForm(bag);
  std::string temporary = path.string() + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) throw FormFileError(Describe(path, "cannot create a temporary file beside it"));
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      const std::string message = Describe(path, "cannot write the form");
      ::close(fd);
      std::remove(temporary.c_str());
      throw FormFileError(message);
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const std::string message = Describe(path, "cannot write the form");
    std::remove(temporary.c_str());
    throw FormFileError(message);
  }
  ::chmod(temporary.c_str(), 0644);
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const std::string message = Describe(path, "cannot replace the form");
    std::remove(temporary.c_str());
    throw FormFileError(message);
  }
}

}  // namespace orvanta::host
