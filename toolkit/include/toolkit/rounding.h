// The one rounding of a number to a whole number that the control uses:
// automation's conversion of a number to Integer or Long, the saved
// properties, the Options page, the layout and the popup menu's point.
#pragma once

#include <cmath>

namespace orvanta::toolkit {

// x rounded to the nearest whole number, a half to the even neighbour (2.5
// to 2, 3.5 to 4, -2.5 to -2). Built on std::round and std::trunc, which
// ignore the floating-point rounding mode (std::nearbyint and std::rint
// follow it), and the halving of a tie is exact, so the result never
// depends on the mode.
inline double RoundHalfToEven(double x) {
  const double rounded = std::round(x);  // halves away from zero
  if (std::fabs(x - std::trunc(x)) != 0.5) return rounded;
  return 2.0 * std::round(x / 2.0);
}

}  // namespace orvanta::toolkit
