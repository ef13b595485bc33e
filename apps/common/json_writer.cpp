#include "apps/common/json_writer.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace orvanta::common {

char* WriteJsonEscape(char* out, char c) {
  static constexpr char kHex[] = "0123456789abcdef";
  *out++ = '\\';
  switch (c) {
    case '"':
    case '\\':
      *out++ = c;
      return out;
    case '\n':
      *out++ = 'n';
      return out;
    case '\r':
      *out++ = 'r';
      return out;
    case '\t':
      *out++ = 't';
      return out;
    default: {
      const auto byte = static_cast<unsigned char>(c);
      const char code[] = {'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xf]};
      return std::copy(std::begin(code), std::end(code), out);
    }
  }
}

void AppendJsonString(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + JsonStringRoom(text.size()));
  const char* end = WriteJsonString(out.data() + start, text);
  out.resize(static_cast<std::size_t>(end - out.data()));
}

JsonWriter& JsonWriter::BeginObject() {
  Open('{', true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  Close('}', true);
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  Open('[', false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  Close(']', false);
  return *this;
}

JsonWriter& JsonWriter::Double(double value) {
  BeginValue();
  char* out = Room(kPunctuationRoom);
  Commit(std::to_chars(out, out + kPunctuationRoom, value).ptr);
  EndValue();
  return *this;
}

JsonWriter& JsonWriter::Double(float value) {
  BeginValue();
  char* out = Room(kPunctuationRoom);
  Commit(std::to_chars(out, out + kPunctuationRoom, value).ptr);
  EndValue();
  return *this;
}

JsonWriter& JsonWriter::Number(std::string_view text) {
  BeginValue();
  Write(text);
  EndValue();
  return *this;
}

JsonWriter& JsonWriter::Boolean(bool value) {
  BeginValue();
  Write(value ? "true" : "false");
  EndValue();
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeginValue();
  Write("null");
  EndValue();
  return *this;
}

void JsonWriter::Clear() {
  length_ = 0;
  depth_ = 0;
  afterKey_ = false;
  complete_ = false;
}

void JsonWriter::Grow(std::size_t size) {
  buffer_.resize(std::max({2 * buffer_.size(), length_ + size, std::size_t{256}}));
}

void JsonWriter::CheckLoneValue() const {
  if (depth_ > 0) throw std::logic_error("a member of a JSON object needs its key first");
  if (complete_) throw std::logic_error("a JSON text holds one value");
}

void JsonWriter::RefuseKey() {
  throw std::logic_error("a JSON key belongs in an object, before its value");
}

void JsonWriter::Open(char bracket, bool object) {
  if (depth_ == kMaxDepth) throw std::logic_error("JSON nested too deep");
  BeginValue();
  char* out = Room(1);
  *out = bracket;
  Commit(out + 1);
  ++depth_;
  const std::uint64_t bit = TopBit();
  objects_ = object ? objects_ | bit : objects_ & ~bit;
  filled_ &= ~bit;
}

void JsonWriter::Close(char bracket, bool object) {
  if (depth_ == 0 || InObject() != object || afterKey_) {
    throw std::logic_error(std::string("unmatched '") + bracket + "' in JSON");
  }
  const bool filled = (filled_ & TopBit()) != 0;
  --depth_;
  char* out = Room(kPunctuationRoom);
  if (layout_ == JsonLayout::kIndented && filled) {
    *out++ = '\n';
    std::memset(out, ' ', static_cast<std::size_t>(2 * depth_));
    out += 2 * depth_;
  }
  *out++ = bracket;
  Commit(out);
  EndValue();
}

}  // namespace orvanta::common
