// Ownership of libical's components: a parsed or built iCalendar object is
// freed with the one call libical provides, whatever way the code leaves.
#pragma once

#include <libical/ical.h>

#include <memory>

namespace orvanta::cli {

struct IcalComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

using IcalComponentPtr = std::unique_ptr<icalcomponent, IcalComponentFree>;

}  // namespace orvanta::cli
