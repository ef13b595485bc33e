/*
 * Builds a colour property page over a control. ColourProperties makes one getter and setter pair
 * for each read-write property whose type is OLE_COLOR, and ColorSchemeSwitch wraps the control's
 * choice between system and classic colours. StandardColorPage keeps its own copies of those
 * values: Load reads them into held_ and systemHeld_, Choose and ChooseSystemColours change only
 * the copies, and Apply writes them back to the control. Load and both choosers raise the change
 * event. The closures keep the control by reference, so the control must outlive the page.
 */
#include "pages/standard_color_page.h"

#include <cstdint>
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
    // Each closure captures its own std::string copy of the name.
    const std::string name(member->name);
    properties.push_back({name,
                          [&control, name] {
                            // A property that gives no numeric value reads as colour 0.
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

SchemeSwitch ColorSchemeSwitch(control::MirtCtl& control) {
  constexpr auto kSystem = static_cast<std::int16_t>(control::ColorSchemeKind::System);
  constexpr auto kClassic = static_cast<std::int16_t>(control::ColorSchemeKind::Classic);
  return {[&control] { return control.SystemColoursInForce(); },
          [&control](bool on) { control.SetColorScheme(on ? kSystem : kClassic); }};
}

// held_ starts with one zero per property, so one index reaches both a property and its held
// colour.
StandardColorPage::StandardColorPage(std::vector<ColourProperty> properties, SchemeSwitch scheme)
    : properties_(std::move(properties)),
      held_(properties_.size(), 0),
      scheme_(std::move(scheme)) {}

void StandardColorPage::Load() {
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    // A property without a getter keeps the colour it already held: 0 before the first Load.
    if (properties_[i].get) held_[i] = properties_[i].get();
  }
  // Without a getter, the scheme counts as not system.
  systemHeld_ = scheme_.get && scheme_.get();
  changed_ = false;
  toolkit::RaiseEvent(events.change);
}

// Every held colour is written, changed or not, and changed_ is left as it is.
void StandardColorPage::Apply() {
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    if (properties_[i].set) properties_[i].set(held_[i]);
  }
  // Put only when switched, so that an Apply of the colours alone tells the
  // host what it told before.
  if (scheme_.get && scheme_.set && scheme_.get() != systemHeld_) scheme_.set(systemHeld_);
}

void StandardColorPage::ChooseSystemColours(bool on) {
  systemHeld_ = on;
  changed_ = true;
  toolkit::RaiseEvent(events.change);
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

// Checks against held_, which is as long as properties_. With three properties, index 3 throws
// "outside 0..2"; with none, every index throws and the message reads "0..-1".
std::size_t StandardColorPage::CheckedIndex(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= held_.size()) {
    throw std::out_of_range("colour page: property " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<int>(held_.size()) - 1));
  }
  return static_cast<std::size_t>(index);
}

}  // namespace orvanta::pages
