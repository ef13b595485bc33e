// ColourChoices: named colours that a person changes one at a time, as a
// colour property page offers them. A backend draws them: the names in a
// list, the colour of the one chosen, and a way to pick another, which
// comes back as Choose.
#pragma once

#include <functional>
#include <string>

#include "geometry.h"

namespace orvanta::toolkit {

// Change comes after every change of a held colour, chosen or loaded.
struct ColourChoicesEvents {
  std::function<void()> change;
};

class ColourChoices {
 public:
  virtual ~ColourChoices() = default;

  virtual int Count() const = 0;
  // Index is 0 .. Count() - 1, else std::out_of_range.
  virtual const std::string& Name(int index) const = 0;
  virtual Colour Held(int index) const = 0;
  virtual void Choose(int index, Colour colour) = 0;

  // A switch to the system's colours, which stand for all of the named
  // ones while it is on; choices without one say so.
  virtual bool OffersSystemColours() const { return false; }
  virtual bool SystemColoursHeld() const { return false; }
  virtual void ChooseSystemColours(bool /*on*/) {}

  ColourChoicesEvents events;
};

}  // namespace orvanta::toolkit
