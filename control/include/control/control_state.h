// The value types of the control's state that its users share: the
// context menu's kinds and the colours.
#pragma once

#include <cstdint>

#include "toolkit/geometry.h"

namespace orvanta::control {

using toolkit::Colour;

// mirtContextMenu: what the context menu offers.
enum class ContextMenuKind : std::int16_t {
  None = 1,
  Holidays_Only = 2,
  Options_Only = 3,
  Both = 4
};

// ColorScheme: where the face's colours come from.
enum class ColorSchemeKind : std::int16_t {
  Classic = 1,  // the eight colour properties
  System = 2    // the host's palette, read when painting
};

// The colours, which start at their design defaults (property_table.cpp).
struct Colours {
  Colour headFore = 0;
  Colour headBack = 0;
  Colour dullFore = 0;
  Colour briteFore = 0;
  Colour oddFore = 0;
  Colour evenFore = 0;
  Colour dullBack = 0;
  Colour briteBack = 0;

  bool operator==(const Colours&) const = default;
};

}  // namespace orvanta::control
