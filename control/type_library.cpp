#include "control/type_library.h"

namespace orvanta::control {

const TypeLibrary& OrvantaCalendarLibrary() {
  static const TypeLibrary library{
      "OrvantaCalendar", "Orvanta Calendar ActiveX Control",
      "MirtCtl",         "_MirtCtl",
      "__MirtCtl",       Members(),
      Events(),          Enums(),
  };
  return library;
}

}  // namespace orvanta::control
