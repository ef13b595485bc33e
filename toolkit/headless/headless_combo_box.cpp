#include <stdexcept>
#include <string>

#include "toolkit/events.h"
#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

namespace {

// The text without its last character (a whole UTF-8 sequence).
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
    text.pop_back();
  }
  if (!text.empty()) text.pop_back();
  return text;
}

// A typed character code as UTF-8; codes of Latin-1 and beyond are Unicode
// code points.
std::string Utf8(int code) {
  const auto c = static_cast<unsigned>(code);
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// What an edit box shows: no control characters (a KeyPress handler may
// also have turned the key into anything).
bool IsPrintable(int code) {
  return code >= 0x20 && code != 0x7F && code <= 0x10FFFF;
}

}  // namespace

HeadlessComboBox::HeadlessComboBox(HeadlessBackend& backend, std::string name, ComboStyle style)
    : HeadlessWidget(backend, std::move(name)), style_(style) {
  bounds_.height = kHeight;
}

void HeadlessComboBox::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  bounds_.height = kHeight;
}

void HeadlessComboBox::CheckIndex(int index) const {
  if (index < 0 || index >= ListCount()) {
    throw std::out_of_range(name_ + ": entry " + std::to_string(index) + " is outside 0.." +
                            std::to_string(ListCount() - 1));
  }
}

void HeadlessComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  if (style_ == ComboStyle::DropDownList) text_.clear();
  textSelected_ = false;
}

void HeadlessComboBox::AddItem(std::string text, int itemData) {
  items_.push_back({std::move(text), itemData});
}

const std::string& HeadlessComboBox::List(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].text;
}

int HeadlessComboBox::ItemData(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].itemData;
}

void HeadlessComboBox::SetListIndex(int index) {
  if (index == -1) {
    listIndex_ = -1;
    if (style_ == ComboStyle::DropDownList) text_.clear();
    textSelected_ = false;
    return;
  }
  CheckIndex(index);
  listIndex_ = index;
  text_ = items_[static_cast<std::size_t>(index)].text;
  textSelected_ = false;
  // Every assignment, even of the entry already selected.
  Raise(events.click);
}

void HeadlessComboBox::SetText(std::string text) {
  text_ = std::move(text);
  textSelected_ = false;
}

void HeadlessComboBox::UserChoose(int index) {
  CheckIndex(index);
  SetListIndex(index);
}

void HeadlessComboBox::UserSelectAll() {
  textSelected_ = true;
}

void HeadlessComboBox::UserTypeKey(int keyAscii) {
  if (style_ != ComboStyle::Editable) {
    throw std::logic_error(name_ + ": a drop-down list takes no typed text");
  }
  if (keyAscii < 0 || keyAscii > 0x10FFFF) {
    throw std::invalid_argument(name_ + ": " + std::to_string(keyAscii) +
                                " is not a character code");
  }
  int key = keyAscii;
  Raise(events.keyPress, key);
  if (key == 0 || key == kAsciiEnter) return;
  if (key == kAsciiBackspace) {
    ChangeText(textSelected_ ? std::string() : WithoutLastCharacter(text_));
  } else if (IsPrintable(key)) {
    ChangeText(textSelected_ ? Utf8(key) : text_ + Utf8(key));
  }
}

void HeadlessComboBox::ChangeText(std::string text) {
  textSelected_ = false;
  if (text == text_) return;
  text_ = std::move(text);
  Raise(events.change);
}

}  // namespace orvanta::toolkit::headless
