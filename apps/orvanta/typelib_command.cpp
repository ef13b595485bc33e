#include "typelib_command.h"

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "apps/common/json_writer.h"
#include "argument_scanner.h"
#include "command_preamble.h"
#include "control/type_library.h"

namespace orvanta::cli {
namespace {

using control::EnumInfo;
using control::EnumMemberInfo;
using control::EventInfo;
using control::MemberInfo;
using control::ParameterInfo;

using common::JsonWriter;

// An array of items, each written whole by writeItem.
template <typename T, typename WriteItem>
void WriteArray(JsonWriter& json, std::span<const T> items, WriteItem writeItem) {
  json.BeginArray();
  for (const T& item : items) writeItem(json, item);
  json.EndArray();
}

void WriteMember(JsonWriter& json, const MemberInfo& member) {
  json.BeginObject();
  json.Key("Name").String(member.name);
  json.Key("DispId").Integer(member.dispId);
  json.Key("Kind").String(control::KindName(member.kind));
  json.Key("Type").String(member.type);
  json.Key("HelpString").String(member.helpString);
  json.Key("Browsable").Boolean(member.browsable);
  json.EndObject();
}

void WriteArgument(JsonWriter& json, const ParameterInfo& argument) {
  json.BeginObject();
  json.Key("Name").String(argument.name);
  json.Key("Type").String(argument.type);
  json.Key("ByRef").Boolean(argument.byRef);
  json.EndObject();
}

void WriteEvent(JsonWriter& json, const EventInfo& event) {
  json.BeginObject();
  json.Key("Name").String(event.name);
  json.Key("DispId").Integer(event.dispId);
  json.Key("Arguments");
  WriteArray(json, event.arguments, WriteArgument);
  json.EndObject();
}

void WriteEnumMember(JsonWriter& json, const EnumMemberInfo& member) {
  json.BeginObject();
  json.Key("Name").String(member.name);
  json.Key("Value").Integer(member.value);
  json.EndObject();
}

void WriteEnum(JsonWriter& json, const EnumInfo& enumeration) {
  json.BeginObject();
  json.Key("Name").String(enumeration.name);
  json.Key("Members");
  WriteArray(json, enumeration.members, WriteEnumMember);
  json.EndObject();
}

constexpr std::string_view kCommandName = "typelib";

// The command takes no arguments, not even "--".
struct TypelibRequest {};

TypelibRequest ParseTypelibRequest(CommandArgs args) {
  if (!args.empty()) {
    throw UsageError("unexpected argument " + QuoteArgument(args[0]) + " (see --help)");
  }
  return {};
}

void PrintHelp(std::ostream& out) {
  out << "Usage: orvanta typelib\n"
         "\n"
         "Prints the automation interface of the calendar control as one JSON object:\n"
         "the library's name and help string, the members of _MirtCtl in their declared\n"
         "order (each property's put before its get) with dispatch id, kind, type, help\n"
         "string and browsable flag, the events of __MirtCtl with their arguments, and\n"
         "the enumerations with their values.\n";
}

}  // namespace

std::string TypeLibraryJson() {
  const control::TypeLibrary& library = control::OrvantaCalendarLibrary();
  JsonWriter json;
  json.BeginObject();
  json.Key("Library").String(library.name);
  json.Key("HelpString").String(library.helpString);
  json.Key("Members");
  WriteArray(json, library.members, WriteMember);
  json.Key("Events");
  WriteArray(json, library.events, WriteEvent);
  json.Key("Enums");
  WriteArray(json, library.enums, WriteEnum);
  json.EndObject();
  return std::string(json.Text());
}

int RunTypelib(CommandArgs args, std::ostream& out, std::ostream& err) {
  TypelibRequest request;
  if (const std::optional<int> answered =
          ParseOrAnswer(args, out, err, kCommandName, ParseTypelibRequest, PrintHelp, request)) {
    return *answered;
  }
  out << TypeLibraryJson() << '\n';
  return kAllAnswered;
}

}  // namespace orvanta::cli
