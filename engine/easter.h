// Easter Sunday by the two computi in use. Internal to the engine.
#pragma once

#include "orvanta/engine/date.h"

namespace orvanta {

// Western Easter Sunday by the Gregorian computus, for any year from 1
// (proleptic before 1583).
// Example: WesternEaster(2024) is 2024-03-31.
Date WesternEaster(int year);

// Orthodox Easter Sunday: the Julian computus, its Julian date given as the
// proleptic Gregorian date of the same day.
// Example: OrthodoxEaster(2024) is 2024-05-05.
Date OrthodoxEaster(int year);

}  // namespace orvanta
