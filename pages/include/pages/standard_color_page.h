// StandardColorPage: the control's colour property page, "StandardColor".
// It lists the colour properties and holds a colour for each: loading
// reads them, choices are kept on the page until Apply, which sets every
// property in the list, in list order, whether it was changed or not.
//
// Like the Options page it talks to the control only by property names;
// the backend draws it (toolkit::ColourChoices).
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "control/mirt_ctl.h"
#include "toolkit/colour_choices.h"
#include "toolkit/geometry.h"
#include "toolkit/language.h"

namespace orvanta::pages {

// One colour property, read and written through its get and set.
struct ColourProperty {
  std::string name;
  std::function<toolkit::Colour()> get;
  std::function<void(toolkit::Colour)> set;  // may throw std::exception
};

// The colour properties of the control's interface, in declared order: the
// members of type OLE_COLOR that can be both read and written. The
// control outlives the properties.
std::vector<ColourProperty> ColourProperties(control::MirtCtl& control);

// The colour scheme as a switch: on for the system's colours.
struct SchemeSwitch {
  std::function<bool()> get;
  std::function<void(bool)> set;  // may throw std::exception
};

// The control's ColorScheme; the control outlives the switch.
SchemeSwitch ColorSchemeSwitch(control::MirtCtl& control);

class StandardColorPage final : public toolkit::ColourChoices {
 public:
  // The page's title, and the catalogue context of its captions.
  static constexpr std::string_view kCaption = ORVANTA_TRANSLATABLE("ColorPage", "Color");
  static constexpr std::string_view kContext = "ColorPage";

  // Without a scheme switch the page offers the colours alone.
  explicit StandardColorPage(std::vector<ColourProperty> properties, SchemeSwitch scheme = {});

  // Reloads every colour from its property; nothing is changed afterwards.
  void Load();
  // Sets every property to the colour held for it, then the scheme when the
  // switch differs from it. An error of a setter stops the apply there and
  // passes on.
  void Apply();

  // Whether there is something to apply: set by every choice. The page
  // never clears it; its host does.
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  int Count() const override { return static_cast<int>(properties_.size()); }
  const std::string& Name(int index) const override;
  toolkit::Colour Held(int index) const override;
  // Holds colour for property index, as the person's pick does.
  void Choose(int index, toolkit::Colour colour) override;
  bool OffersSystemColours() const override { return static_cast<bool>(scheme_.get); }
  bool SystemColoursHeld() const override { return systemHeld_; }
  void ChooseSystemColours(bool on) override;

 private:
  std::size_t CheckedIndex(int index) const;

  std::vector<ColourProperty> properties_;
  std::vector<toolkit::Colour> held_;
  SchemeSwitch scheme_;
  bool systemHeld_ = false;
  bool changed_ = false;
};

}  // namespace orvanta::pages
