#include <stdexcept>
#include <string>
#include <string_view>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

HeadlessTextBox::HeadlessTextBox(HeadlessBackend& backend, std::string name,
                                 const HeadlessForm* parent, TextBoxStyle style)
    : HeadlessFormWidget(backend, std::move(name), parent), style_(style) {}

void HeadlessTextBox::SetText(std::string text) {
  if (std::string_view(text) == text_) return;
  text_.swap(text);
  Raise(events.change);
}

void HeadlessTextBox::UserReplaceText(std::string text) {
  SetText(std::move(text));
}

void HeadlessCheckBox::SetValue(int value) {
  if (value != kUnchecked && value != kChecked) {
    throw std::out_of_range(name_ + ": " + std::to_string(value) + " is not 0 or 1");
  }
  if (value == value_) return;
  value_ = value;
  Raise(events.click);
}

void HeadlessCheckBox::UserClick() {
  SetValue(value_ == kChecked ? kUnchecked : kChecked);
}

void HeadlessCommandButton::UserClick() {
  if (!visible_) throw std::logic_error(name_ + ": a hidden button takes no click");
  Raise(events.click);
}

}  // namespace orvanta::toolkit::headless
