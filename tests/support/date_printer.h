// Dates in GoogleTest's failure messages as ISO text instead of raw bytes.
// GoogleTest finds PrintTo by argument-dependent lookup, so every test that
// compares dates includes this header (the test harnesses do).
#pragma once

#include <iosfwd>

#include "orvanta/engine/date.h"

namespace orvanta {

void PrintTo(Date d, std::ostream* os);

}  // namespace orvanta
