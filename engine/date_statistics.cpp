#include "orvanta/engine/date_statistics.h"

#include <algorithm>

namespace orvanta {

bool MonthOffsets::operator==(const MonthOffsets& other) const {
  return std::equal(begin(), end(), other.begin(), other.end());
}

}  // namespace orvanta
