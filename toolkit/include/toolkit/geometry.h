// Places and sizes of child controls, in twips (1440 to the inch), in the
// single precision that the layout arithmetic uses.
#pragma once

#include <cstdint>

namespace orvanta::toolkit {

using Twips = float;

// A 32-bit colour value 0x00BBGGRR.
using Colour = std::uint32_t;

// System colours: 0x800000NN names the platform's colour number NN, which a
// backend paints in its own colour for it (on Qt, the palette's). The ones
// the control's System colour scheme paints with; AlternateBase, which the
// platform has no number for, takes one past the platform's.
namespace system_colour {
inline constexpr Colour kWindow = 0x80000005;  // documents and lists
inline constexpr Colour kWindowText = 0x80000008;
inline constexpr Colour kButtonFace = 0x8000000F;
inline constexpr Colour kGreyText = 0x80000011;  // disabled text
inline constexpr Colour kButtonText = 0x80000012;
inline constexpr Colour kHotTrack = 0x8000001A;         // links
inline constexpr Colour kAlternateWindow = 0x80000040;  // alternate rows
}  // namespace system_colour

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
