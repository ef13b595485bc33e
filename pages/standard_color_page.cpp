#include "pages/standard_color_page.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "control/dispatch_table.h"
#include "toolkit/events.h"
#include "toolkit/variant.h"

namespace orvanta::pages {

std::vector<ColourProperty> ColourProperties(control::MirtCtl& control) {
  std::vector<ColourProperty> properties;
  for (const control::MemberInfo* member :
       control::Properties(control::PropertyAccess::ReadWrite)) {
    if (member->type != "OLE_COLOR") continue;
    const std::string name(member->name);
    properties.push_back({name,
                          [&control, name] {
                            return static_cast<toolkit::Colour>(
                                control::GetProperty(control, name).NumericValue().value_or(0));
                          },
                          [&control, name](toolkit::Colour colour) {
                            control::PutProperty(control, name,
                                                 toolkit::Variant(static_cast<double>(colour)));
                          }});
  }
  return properties;
}

StandardColorPage::StandardColorPage(std::vector<ColourProperty> properties)
    : properties_(std::move(properties)), held_(properties_.size(), 0) {}

void StandardColorPage::Load() {
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    if (properties_[i].get) held_[i] = properties_[i].get();
  }
  changed_ = false;
  toolkit::RaiseEvent(events.change);
}

void StandardColorPage::Apply() {
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    if (properties_[i].set) properties_[i].set(held_[i]);
  }
}

const std::string& StandardColorPage::Name(int index) const {
  return properties_[CheckedIndex(index)].name;
}

toolkit::Colour StandardColorPage::Held(int index) const {
  return held_[CheckedIndex(index)];
}

void StandardColorPage::Choose(int index, toolkit::Colour colour) {
  held_[CheckedIndex(index)] = colour;
  changed_ = true;
  toolkit::RaiseEvent(events.change);
}

std::size_t StandardColorPage::CheckedIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= held_.size()) {
    throw std::out_of_range("colour page: property " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<int>(held_.size()) - 1));
  }
  return static_cast<std::size_t>(index);
}

}  // namespace orvanta::pages
