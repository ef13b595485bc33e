// JsonWriter: the one writer of the JSON text that the hosts in this
// repository print and save, in the two layouts they use.
//
// Example (JsonLayout::kLine):
//   JsonWriter json;
//   json.BeginObject().Key("X").Integer(120).Key("Items").BeginArray().EndArray().EndObject();
//   json.Text() == R"({"X": 120, "Items": []})"
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orvanta::common {

// Room that WriteJsonString needs for a text of the given size: every byte
// may become a six-character escape, and the quotes.
constexpr std::size_t JsonStringRoom(std::size_t textSize) {
  return 6 * textSize + 2;
}

// Whether a JSON string cannot hold c as it is: the quote, the backslash
// and the control characters.
constexpr bool NeedsJsonEscape(char c) {
  return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// Writes the escape of a character that NeedsJsonEscape at out: \" \\ \n
// \r \t, else \u00XX. Returns the end.
char* WriteJsonEscape(char* out, char c);

// Writes text as a JSON string at out: in quotes, with the characters that
// need it escaped. Returns the end; out needs JsonStringRoom(text.size())
// characters of room.
inline char* WriteJsonString(char* out, std::string_view text) {
  *out++ = '"';
  // Runs that need no escape are copied whole: most texts are one run.
  const char* run = text.data();
  const char* const end = run + text.size();
  for (const char* c = run; c != end; ++c) {
    if (!NeedsJsonEscape(*c)) [[likely]] {
      continue;
    }
    out = WriteJsonEscape(std::copy(run, c, out), *c);
    run = c + 1;
  }
  out = std::copy(run, end, out);
  *out++ = '"';
  return out;
}

// Appends text as a JSON string.
// Example: AppendJsonString(out, "a\"b") appends "a\"b" in quotes.
void AppendJsonString(std::string& out, std::string_view text);

// A key quoted and escaped once, for a writer that writes it again and
// again (the statistics' field names, once a record).
class JsonKey {
 public:
  explicit JsonKey(std::string_view key) { AppendJsonString(text_, key); }
  std::string_view Text() const { return text_; }

 private:
  std::string text_;
};

enum class JsonLayout {
  // All on one line, ", " between members and between elements and ": "
  // after a key: {"Left": 0, "ColWidth": [465, 465]}. The console's and the
  // tool's output.
  kLine,
  // One member or element a line, indented two blanks a level, ": " after
  // a key; an empty object stays "{}". The form file's.
  kIndented,
};

// Writes one JSON value. The value methods write a whole value, a
// container is opened and closed by the same caller, and a use that would
// not make JSON (a member without its key, a closing bracket that does not
// match, a second value) throws std::logic_error.
//
// The text is kept in a buffer of the writer's own, written in place
// rather than appended piece by piece: the statistics write millions of
// records through it.
class JsonWriter {
 public:
  explicit JsonWriter(JsonLayout layout = JsonLayout::kLine) : layout_(layout) {}
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // The key of the open object's next member.
  JsonWriter& Key(std::string_view key);
  JsonWriter& Key(const JsonKey& key);

  JsonWriter& String(std::string_view text);
  JsonWriter& Integer(std::int64_t value);
  // The shortest text that reads back as the same double: 0.1, 1e+17, 2.
  JsonWriter& Double(double value);
  // The shortest text that reads back as the same float: 1505.25, 1e+06.
  JsonWriter& Double(float value);
  // A number as its caller spells it, for a format that keeps more than
  // the value (the form file marks a whole Double as 2.0).
  JsonWriter& Number(std::string_view text);
  JsonWriter& Boolean(bool value);
  JsonWriter& Null();

  // The text written so far; whole once Complete().
  std::string_view Text() const { return {buffer_.data(), length_}; }
  bool Complete() const { return complete_; }
  // Forgets the text, to write another value in the same room.
  void Clear();

 private:
  static constexpr int kMaxDepth = 64;
  // Room for a separator and its indent, or a number.
  static constexpr std::size_t kPunctuationRoom = 2 + 2 * kMaxDepth;

  bool InObject() const { return depth_ > 0 && ((objects_ >> (depth_ - 1)) & 1u) != 0; }
  std::uint64_t TopBit() const { return std::uint64_t{1} << (depth_ - 1); }

  // At least size characters of room after the text; write them at the
  // returned place and pass their end to Commit.
  char* Room(std::size_t size) {
    if (buffer_.size() - length_ < size) Grow(size);
    return buffer_.data() + length_;
  }
  void Commit(const char* end) { length_ = static_cast<std::size_t>(end - buffer_.data()); }
  void Grow(std::size_t size);
  void Write(std::string_view text) {
    Commit(std::copy(text.begin(), text.end(), Room(text.size())));
  }

  // What goes before the next member or element of the open container.
  void Separate();
  // Before a value: its separator, or nothing after its key.
  void BeginValue() {
    if (afterKey_) {
      afterKey_ = false;
      return;
    }
    if (depth_ > 0 && !InObject()) return Separate();
    CheckLoneValue();
  }
  void EndValue() {
    if (depth_ == 0) complete_ = true;
  }
  void BeginKey() {
    if (!InObject() || afterKey_) RefuseKey();
    Separate();
  }
  void EndKey() {
    char* out = Room(2);
    out[0] = ':';
    out[1] = ' ';
    Commit(out + 2);
    afterKey_ = true;
  }
  // A value with no key and in no array: only the whole text, once.
  void CheckLoneValue() const;
  [[noreturn]] static void RefuseKey();
  void Open(char bracket, bool object);
  void Close(char bracket, bool object);

  std::string buffer_;  // the text, then room
  std::size_t length_ = 0;
  JsonLayout layout_;
  int depth_ = 0;
  std::uint64_t objects_ = 0;  // bit d: the container at depth d + 1 is an object
  std::uint64_t filled_ = 0;   // bit d: it holds a member or element
  bool afterKey_ = false;
  bool complete_ = false;
};

inline void JsonWriter::Separate() {
  const std::uint64_t bit = TopBit();
  const bool first = (filled_ & bit) == 0;
  filled_ |= bit;
  if (layout_ == JsonLayout::kLine) {
    if (first) return;
    char* out = Room(2);
    out[0] = ',';
    out[1] = ' ';
    return Commit(out + 2);
  }
  char* out = Room(kPunctuationRoom);
  if (!first) *out++ = ',';
  *out++ = '\n';
  std::memset(out, ' ', static_cast<std::size_t>(2 * depth_));
  Commit(out + 2 * depth_);
}

inline JsonWriter& JsonWriter::Key(std::string_view key) {
  BeginKey();
  Commit(WriteJsonString(Room(JsonStringRoom(key.size())), key));
  EndKey();
  return *this;
}

inline JsonWriter& JsonWriter::Key(const JsonKey& key) {
  BeginKey();
  Write(key.Text());
  EndKey();
  return *this;
}

inline JsonWriter& JsonWriter::String(std::string_view text) {
  BeginValue();
  Commit(WriteJsonString(Room(JsonStringRoom(text.size())), text));
  EndValue();
  return *this;
}

inline JsonWriter& JsonWriter::Integer(std::int64_t value) {
  BeginValue();
  char* out = Room(kPunctuationRoom);
  Commit(std::to_chars(out, out + kPunctuationRoom, value).ptr);
  EndValue();
  return *this;
}

}  // namespace orvanta::common
