#include "toolkit/qt/system_colours.h"

#include <array>
#include <optional>

#include "toolkit/qt/qt_backend.h"

namespace orvanta::toolkit::qt {
namespace {

struct PaletteColour {
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// The palette colour that stands for each system colour number. "Window"
// on the platform is the background of documents and lists, which Qt calls
// Base; Qt's Window is the face of dialogs and buttons.
PaletteColour Current(QPalette::ColorRole role) {
  return {QPalette::Current, role};
}

std::optional<PaletteColour> PaletteColourOf(unsigned number) {
  static const std::array<std::optional<PaletteColour>, 31> kTable = {
      Current(QPalette::Midlight),                              // 0 scroll bar
      Current(QPalette::Dark),                                  // 1 desktop
      Current(QPalette::Highlight),                             // 2 active caption
      Current(QPalette::Mid),                                   // 3 inactive caption
      Current(QPalette::Window),                                // 4 menu
      Current(QPalette::Base),                                  // 5 window
      Current(QPalette::Shadow),                                // 6 window frame
      Current(QPalette::WindowText),                            // 7 menu text
      Current(QPalette::Text),                                  // 8 window text
      Current(QPalette::HighlightedText),                       // 9 caption text
      Current(QPalette::Button),                                // 10 active border
      Current(QPalette::Button),                                // 11 inactive border
      Current(QPalette::Mid),                                   // 12 application workspace
      Current(QPalette::Highlight),                             // 13 highlight
      Current(QPalette::HighlightedText),                       // 14 highlighted text
      Current(QPalette::Button),                                // 15 button face
      Current(QPalette::Dark),                                  // 16 button shadow
      PaletteColour{QPalette::Disabled, QPalette::Text},        // 17 grey text
      Current(QPalette::ButtonText),                            // 18 button text
      PaletteColour{QPalette::Disabled, QPalette::WindowText},  // 19 inactive caption text
      Current(QPalette::Light),                                 // 20 button highlight
      Current(QPalette::Shadow),                                // 21 3-D dark shadow
      Current(QPalette::Midlight),                              // 22 3-D light
      Current(QPalette::ToolTipText),                           // 23 tooltip text
      Current(QPalette::ToolTipBase),                           // 24 tooltip background
      std::nullopt,                                             // 25 not defined
      Current(QPalette::Link),                                  // 26 hot-tracked item
      Current(QPalette::Highlight),                             // 27 active caption gradient
      Current(QPalette::Mid),                                   // 28 inactive caption gradient
      Current(QPalette::Highlight),                             // 29 menu highlight
      Current(QPalette::Window),                                // 30 menu bar
  };
  // Our own number past the platform's, for the alternate background.
  if (number == (system_colour::kAlternateWindow & 0xFFFF)) return Current(QPalette::AlternateBase);
  if (number >= kTable.size()) return std::nullopt;
  return kTable[number];
}

}  // namespace

QColor PaintedColour(Colour colour, const QPalette& palette) {
  if (!IsSystemColour(colour)) return ToQColor(colour);
  const std::optional<PaletteColour> known = PaletteColourOf(colour & 0xFFFF);
  if (!known) return QColor(Qt::black);
  return palette.color(known->group, known->role);
}

}  // namespace orvanta::toolkit::qt
