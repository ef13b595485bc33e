// Places and sizes of child controls, in twips (1440 to the inch), in the
// single precision that the layout arithmetic uses.
#pragma once

#include <cstdint>

namespace orvanta::toolkit {

using Twips = float;

// A 32-bit colour value 0x00BBGGRR.
using Colour = std::uint32_t;

struct Rect {
  Twips left = 0;
  Twips top = 0;
  Twips width = 0;
  Twips height = 0;

  bool operator==(const Rect&) const = default;
};

struct Size {
  Twips width = 0;
  Twips height = 0;

  bool operator==(const Size&) const = default;
};

}  // namespace orvanta::toolkit
