#include "tests/support/date_printer.h"

#include <ostream>

namespace orvanta {

void PrintTo(Date d, std::ostream* os) {
  *os << ToIsoString(d);
}

}  // namespace orvanta
