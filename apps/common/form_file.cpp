/*
 * Turns a form's text into a FormPropertyBag and back. FormParser reads one flat JSON object in a
 * single forward pass, storing each key in order with the line and column of its value. On the
 * first break of the grammar or a repeated key it throws FormFileError naming source, line and
 * column. FormatForm writes the bag through an indented JsonWriter, spelling Doubles so they read
 * back as Doubles. LoadForm and SaveForm add size-bounded reading and atomic writing, turning
 * SafeFileError into FormFileError.
 */
#include "apps/common/form_file.h"

#include <locale.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "apps/common/json_text.h"
#include "apps/common/json_writer.h"
#include "apps/common/safe_file.h"

namespace orvanta::common {
namespace {

using common::JsonSyntaxError;
using toolkit::Variant;
using toolkit::VariantType;

// strtod in the "C" locale, whatever the process's: a form reads "2.7" as
// 2.7 under a locale whose decimal point is ",". (std::from_chars would not
// tell an underflow to zero from an overflow.)
double CLocaleStrtod(const std::string& digits) {
  // Made once on first use, thread-safely as any function-local static, and kept for the life of
  // the process.
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return ::strtod_l(digits.c_str(), nullptr, cLocale);
}

// A recursive-descent reader of one flat JSON object.
class FormParser {
 public:
  FormParser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  FormPropertyBag Parse() {
    FormPropertyBag bag;
    bag.SetSource(std::string(source_));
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
        SkipBlanks();
        Expect(':', "expected ':' after the property name");
        SkipBlanks();
        // Taken before ReadValue so that Where later names the value's first character; keyPos,
        // which is earlier, is needed only for a failure, and Fail counts again for it.
        const auto [line, column] = LineAndColumn(pos_);
        Variant value = ReadValue();
        if (!bag.AddParsed(key, std::move(value), line, column)) {
          Fail(keyPos, "property \"" + key + "\" appears twice");
        }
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

  [[noreturn]] void Fail(std::string_view message) { Fail(pos_, message); }

  [[noreturn]] void Fail(std::size_t at, std::string_view message) {
    // Example: a repeated key is reported at keyPos, which lies before the value position already
    // counted, so counting restarts from the first byte.
    if (at < counted_) {  // an earlier place: count again from the start
      counted_ = 0;
      line_ = 1;
      column_ = 1;
    }
    const auto [line, column] = LineAndColumn(at);
    throw FormFileError(std::string(source_) + ":" + std::to_string(line) + ":" +
                        std::to_string(column) + ": " + std::string(message));
  }

  // Line and column of text_[at], counted on from the last place asked for,
  // which the parser passes in ascending order: one pass over the text.
  std::pair<int, int> LineAndColumn(std::size_t at) {
    for (; counted_ < at && counted_ < text_.size(); ++counted_) {
      if (text_[counted_] == '\n') {
        ++line_;
        column_ = 1;
      } else {
        ++column_;
      }
    }
    return {line_, column_};
  }

  Variant ReadValue() {
    const char c = Peek();
    if (c == '"') return Variant(ReadString());
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
    // Matched as a prefix: "trueX" reads true and then fails at the X, which is neither ',' nor
    // '}'. null reaches the last Fail.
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
    const JsonNumberScan scan = ScanJsonNumber(text_, pos_, LeadingZeros::kRefused);
    pos_ = scan.end;
    if (!scan.error.empty()) Fail(scan.error);
    const std::string_view digits = text_.substr(start, pos_ - start);
    // Whole numbers take the narrower of Integer (16 bits) and Long (32 bits). 7 is an Integer and
    // 40000 a Long, while 3000000000, or digits past the int64 range, fall through to a Double.
    // "-0" parses as the Integer 0.
    if (scan.whole) {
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
    const double value = CLocaleStrtod(std::string(digits));
    // Reported at the number's start: 1e400 becomes infinity in strtod and is refused.
    if (!std::isfinite(value)) Fail(start, "number out of range");
    return Variant(value);
  }

  std::string ReadString() {
    try {
      return common::ReadJsonString(text_, pos_);
    } catch (const JsonSyntaxError& e) {
      // The reader's exception carries an offset into the same text, so its place becomes a line
      // and column like any other parse error.
      Fail(e.Position(), e.what());
    }
  }

  std::string_view text_;
  std::string_view source_;
  std::size_t pos_ = 0;
  // How far LineAndColumn has counted, and the line and column reached there.
  std::size_t counted_ = 0;
  int line_ = 1;
  int column_ = 1;
};

// "%.17g" in the "C" locale, whatever the process's, and a whole number
// marked as a Double ("2.0"), since "2" would read back as an Integer.
std::string DoubleText(double value) {
  std::array<char, 32> number{};
  const auto written = std::to_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general, 17);
  // Precision 17 reads back as the same double, so 0.1 is written 0.10000000000000001. 2 becomes
  // 2.0, while 1e+17 keeps its exponent as the mark.
  std::string text(number.data(), written.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

void WriteValue(JsonWriter& json, const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      json.Boolean(value.AsBoolean());
      break;
    case VariantType::Integer:
      json.Integer(value.AsInteger());
      break;
    case VariantType::Long:
      // Written as a plain number, so a Long within the 16-bit range, such as 255, reads back as
      // an Integer of the same value.
      json.Integer(value.AsLong());
      break;
    case VariantType::Double:
      json.Number(DoubleText(value.AsDouble()));
      break;
    case VariantType::String:
      json.String(value.AsString());
      break;
    default:
      throw FormFileError("a form keeps only numbers, Booleans and texts");
  }
}

}  // namespace

toolkit::Variant FormPropertyBag::ReadProperty(std::string_view key,
                                               const toolkit::Variant& defaultValue) const {
  const auto found = index_.find(std::string(key));
  // An absent key gives defaultValue, so a form need hold only the properties that differ from
  // their defaults.
  return found == index_.end() ? defaultValue : entries_[found->second.entry].second;
}

void FormPropertyBag::WriteProperty(std::string_view key, const toolkit::Variant& value,
                                    const toolkit::Variant& defaultValue) {
  if (!toolkit::EqualsDefault(value, defaultValue)) {
    Set(std::string(key), value);
    return;
  }
  const auto found = index_.find(std::string(key));
  if (found == index_.end()) return;
  // Erasing shifts every later entry down, so each slot past it is decremented to keep index_ in
  // step with entries_. Example: a, b, c at 0, 1, 2; writing b's default leaves a at 0 and c at 1.
  const std::size_t erased = found->second.entry;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(erased));
  index_.erase(found);
  for (auto& [name, slot] : index_) {
    if (slot.entry > erased) --slot.entry;
  }
}

void FormPropertyBag::Set(std::string key, toolkit::Variant value) {
  // A new key's slot is entries_.size(), the place emplace_back gives it next; a key already held
  // keeps its place and any parsed line and column.
  const auto [found, added] = index_.try_emplace(key, Slot{entries_.size()});
  if (!added) {
    entries_[found->second.entry].second = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool FormPropertyBag::AddParsed(std::string key, toolkit::Variant value, int line, int column) {
  // Unlike Set, a repeated key leaves the first value in place; Parse turns false into an error at
  // the repeated key.
  if (!index_.try_emplace(key, Slot{entries_.size(), line, column}).second) return false;
  entries_.emplace_back(std::move(key), std::move(value));
  return true;
}

std::string FormPropertyBag::Where(std::string_view key) const {
  const auto found = index_.find(std::string(key));
  // A line of 0 marks a key added by Set or WriteProperty rather than parsed. Example:
  // "form.json:3:17".
  if (found == index_.end() || found->second.line == 0) return source_;
  return source_ + ":" + std::to_string(found->second.line) + ":" +
         std::to_string(found->second.column);
}

std::string FormPropertyBag::Refusal(std::string_view key, std::string_view expected) const {
  // Example: key "X" and expected "a number" give form.json:3:17: "X": expected a number.
  return Where(key) + ": \"" + std::string(key) + "\": expected " + std::string(expected);
}

FormPropertyBag ParseForm(std::string_view text, std::string_view source) {
  return FormParser(text, source).Parse();
}

std::string FormatForm(const FormPropertyBag& bag) {
  JsonWriter json(JsonLayout::kIndented);
  json.BeginObject();
  for (const auto& [key, value] : bag.Entries()) {
    json.Key(key);
    WriteValue(json, value);
  }
  json.EndObject();
  return std::string(json.Text()) + '\n';
}

FormPropertyBag LoadForm(const std::filesystem::path& path) {
  std::string text;
  try {
    text = ReadBoundedFile(path, kMaxFormFileSize, "form");
  } catch (const SafeFileError& e) {
    throw FormFileError(e.what());
  }
  // path.string() becomes the source, so parse errors, Where and Refusal name the file.
  return ParseForm(text, path.string());
}

void SaveForm(const FormPropertyBag& bag, const std::filesystem::path& path) {
  const std::string text = FormatForm(bag);
  // A form that no host would open again is not written at all.
  if (text.size() > kMaxFormFileSize) {
    throw FormFileError(path.string() + ": cannot save the form: its " +
                        std::to_string(text.size()) + " bytes are more than the " +
                        std::to_string(kMaxFormFileSize >> 20) + " MiB a form may be");
  }
  try {
    WriteFileAtomically(path, text, "form");
  } catch (const SafeFileError& e) {
    throw FormFileError(e.what());
  }
}

}  // namespace orvanta::common
