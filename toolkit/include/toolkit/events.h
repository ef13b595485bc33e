// Input events as plain values.
#pragma once

#include <utility>

#include "geometry.h"

namespace orvanta::toolkit {

// Modifier sums of key and mouse events.
enum ShiftMask : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

// Key codes the control reacts to. A backend reports the main keyboard's
// plus and minus (and the '=' beneath plus) as the keypad's codes.
enum KeyCode : int {
  kKeyPageUp = 33,
  kKeyPageDown = 34,
  kKeyEnd = 35,
  kKeyHome = 36,
  kKeyLeft = 37,
  kKeyUp = 38,
  kKeyRight = 39,
  kKeyDown = 40,
  kKeyAdd = 107,       // keypad plus
  kKeySubtract = 109,  // keypad minus
};

// Character codes of KeyPress.
enum KeyAscii : int { kAsciiBackspace = 8, kAsciiEnter = 13 };

struct KeyEvent {
  int keyCode = 0;
  int shift = 0;  // sum of ShiftMask
};

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };

struct MouseEvent {
  int button = 0;  // a MouseButton
  int shift = 0;   // sum of ShiftMask
  Twips x = 0;     // from the widget's left edge
  Twips y = 0;     // from the widget's top edge
};

// A turn of the mouse wheel in whole notches: positive away from the user
// (the wheel rolled up), negative towards the user.
struct WheelEvent {
  int notches = 0;
  int shift = 0;  // sum of ShiftMask
};

// Calls a copy of the handler, if it is set: a handler that replaces itself
// must not destroy the function it runs in.
template <class Handler, class... Args>
void RaiseEvent(const Handler& handler, Args&&... args) {
  if (Handler copy = handler) copy(std::forward<Args>(args)...);
}

}  // namespace orvanta::toolkit
