// The type library OrvantaCalendar: the class MirtCtl with its default
// interface _MirtCtl (dual, hidden) and its default source of events
// __MirtCtl, and the enumerations they use.
#pragma once

#include <span>
#include <string_view>

#include "dispatch_table.h"

namespace orvanta::control {

struct TypeLibrary {
  std::string_view name;
  std::string_view helpString;
  std::string_view className;
  std::string_view interfaceName;
  std::string_view eventInterfaceName;
  std::span<const MemberInfo> members;
  std::span<const EventInfo> events;
  std::span<const EnumInfo> enums;
};

// Example: OrvantaCalendarLibrary().name == "OrvantaCalendar".
const TypeLibrary& OrvantaCalendarLibrary();

}  // namespace orvanta::control
