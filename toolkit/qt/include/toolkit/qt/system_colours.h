// System colours: a colour value 0x800000NN names the platform's colour
// number NN (5 a window's background, 8 its text, 13 the selection, 15 a
// button's face, ...) instead of giving red, green and blue. On Qt they are
// the colours of the palette the control is painted with, so that a host's
// palette shows through.
#pragma once

#include <QColor>
#include <QPalette>

#include "toolkit/geometry.h"

namespace orvanta::toolkit::qt {

constexpr bool IsSystemColour(Colour colour) {
  return (colour >> 24) == 0x80;
}

// The colour painted for a colour value: 0x00BBGGRR as it stands, a system
// colour as the palette's colour for its number (black for a number that
// names no colour).
// Example: PaintedColour(0x8000000D, palette) == palette.color(QPalette::Highlight).
QColor PaintedColour(Colour colour, const QPalette& palette);

}  // namespace orvanta::toolkit::qt
