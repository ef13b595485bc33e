// The automation interface of MirtCtl as data: the members of _MirtCtl in
// their declared order (each property's put before its get) with dispatch
// id, kind, type, help string and browsable flag; look-up by name (ignoring
// case) or by id; invocation with Variant arguments; the events of
// __MirtCtl and the six enumerations.
//
// Type names are the interface's: "Date", "Integer" (16-bit), "Long"
// (32-bit), "Boolean", "String", an enumeration's own name, "Variant" for
// the month lists and RefreshGrid's argument, "void" for a method without
// a result, and "OLE_COLOR" for the colours: unsigned 32-bit values
// 0..4294967295, whose getters return a Double (it holds every colour
// exactly, where a Long would turn the upper half negative).
//
// Arguments are converted to the declared type as the automation console
// does: numbers round half to even and must fit the type (else
// OverflowError); a Date takes a Date or a number as a serial date; a
// Boolean takes a Boolean or a number (non-zero is true); a String takes
// only text; anything else is a TypeMismatchError.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "mirt_ctl.h"
#include "toolkit/variant.h"

namespace orvanta::control {

enum class MemberKind { PropGet, PropPut, Method };

// "propget", "propput" or "method".
std::string_view KindName(MemberKind kind);

// An argument of a method or an event.
struct ParameterInfo {
  std::string_view name;
  std::string_view type;
  bool byRef = false;
  bool optional = false;
};

// Runs a member on a control; the arguments have been counted already.
using MemberCall = toolkit::Variant (*)(MirtCtl& control, std::span<toolkit::Variant> args);

struct MemberInfo {
  std::string_view name;
  std::int32_t dispId = 0;
  MemberKind kind = MemberKind::Method;
  // A property's type, or a method's result.
  std::string_view type;
  std::string_view helpString;  // "" when the member has none
  bool browsable = true;
  // A method's arguments; a put takes the property's value alone.
  std::span<const ParameterInfo> parameters;
  MemberCall call = nullptr;
};

struct EventInfo {
  std::string_view name;
  std::int32_t dispId = 0;
  std::span<const ParameterInfo> arguments;
};

// The help string of every enumeration member is its own name.
struct EnumMemberInfo {
  std::string_view name;
  std::int32_t value = 0;
};

struct EnumInfo {
  std::string_view name;
  std::span<const EnumMemberInfo> members;
};

// The members of _MirtCtl, the events of __MirtCtl and the enumerations,
// each in declared order.
std::span<const MemberInfo> Members();
std::span<const EventInfo> Events();
std::span<const EnumInfo> Enums();

// The member of that name (in any case) or dispatch id and kind; nullptr
// when there is none.
// Example: FindMember("dateselected", MemberKind::PropGet)->dispId == 0x68030034.
const MemberInfo* FindMember(std::string_view name, MemberKind kind);
const MemberInfo* FindMember(std::int32_t dispId, MemberKind kind);

// Whether a property can be written (has a put) or only read, as a host's
// property browser and statistics views sort them.
enum class PropertyAccess { ReadOnly, ReadWrite };

// The gets of the properties with that access, in declared order.
std::vector<const MemberInfo*> Properties(PropertyAccess access);

// Every refusal of the dispatch interface.
class DispatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// An argument of a kind its member cannot take.
class TypeMismatchError : public DispatchError {
 public:
  TypeMismatchError() : DispatchError("Type mismatch") {}
};

// A number outside the range of its member's type.
class OverflowError : public DispatchError {
 public:
  OverflowError() : DispatchError("Overflow") {}
};

// An assignment to a property that has no put.
class ReadOnlyPropertyError : public DispatchError {
 public:
  explicit ReadOnlyPropertyError(std::string_view name)
      : DispatchError("Property is read-only: " + std::string(name)) {}
};

// A name that names no member of the wanted kind.
class UnknownMemberError : public DispatchError {
 public:
  using DispatchError::DispatchError;
};

// Too few or too many arguments for the member.
class ArgumentCountError : public DispatchError {
 public:
  using DispatchError::DispatchError;
};

// Runs member on control: a get returns the value, a put stores args[0], a
// method returns its result (Empty when it has none). Arguments are
// converted first, so a refused argument changes nothing. Errors of the
// member itself (a date-range error, for one) pass unchanged.
toolkit::Variant Invoke(MirtCtl& control, const MemberInfo& member,
                        std::span<toolkit::Variant> args);

// The same by name, as a host's script names members.
// GetProperty and CallMethod throw UnknownMemberError for a name without
// such a member; PutProperty throws ReadOnlyPropertyError for a property
// without put, UnknownMemberError for any other name.
toolkit::Variant GetProperty(MirtCtl& control, std::string_view name);
void PutProperty(MirtCtl& control, std::string_view name, toolkit::Variant value);
toolkit::Variant CallMethod(MirtCtl& control, std::string_view name,
                            std::span<toolkit::Variant> args);

}  // namespace orvanta::control
