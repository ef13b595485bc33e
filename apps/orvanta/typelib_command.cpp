#include "apps/orvanta/typelib_command.h"

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "apps/orvanta/argument_scanner.h"
#include "apps/orvanta/command_preamble.h"
#include "apps/orvanta/text_format.h"
#include "control/type_library.h"

namespace orvanta::cli {
namespace {

using control::EnumInfo;
using control::EventInfo;
using control::MemberInfo;
using control::ParameterInfo;

// ", " between the elements that each item appends.
template <typename T, typename AppendItem>
void AppendArray(std::string& out, std::span<const T> items, AppendItem appendItem) {
  out += '[';
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i != 0) out += ", ";
    appendItem(out, items[i]);
  }
  out += ']';
}

// The key, quoted, and ": "; the first key of an object has no ", " before it.
void AppendKey(std::string& out, std::string_view key, bool first = false) {
  if (!first) out += ", ";
  AppendJsonString(out, key);
  out += ": ";
}

void AppendBoolean(std::string& out, bool value) {
  out += value ? "true" : "false";
}

void AppendMember(std::string& out, const MemberInfo& member) {
  out += '{';
  AppendKey(out, "Name", true);
  AppendJsonString(out, member.name);
  AppendKey(out, "DispId");
  out += std::to_string(member.dispId);
  AppendKey(out, "Kind");
  AppendJsonString(out, control::KindName(member.kind));
  AppendKey(out, "Type");
  AppendJsonString(out, member.type);
  AppendKey(out, "HelpString");
  AppendJsonString(out, member.helpString);
  AppendKey(out, "Browsable");
  AppendBoolean(out, member.browsable);
  out += '}';
}

void AppendArgument(std::string& out, const ParameterInfo& argument) {
  out += '{';
  AppendKey(out, "Name", true);
  AppendJsonString(out, argument.name);
  AppendKey(out, "Type");
  AppendJsonString(out, argument.type);
  AppendKey(out, "ByRef");
  AppendBoolean(out, argument.byRef);
  out += '}';
}

void AppendEvent(std::string& out, const EventInfo& event) {
  out += '{';
  AppendKey(out, "Name", true);
  AppendJsonString(out, event.name);
  AppendKey(out, "DispId");
  out += std::to_string(event.dispId);
  AppendKey(out, "Arguments");
  AppendArray(out, event.arguments, AppendArgument);
  out += '}';
}

void AppendEnum(std::string& out, const EnumInfo& enumeration) {
  out += '{';
  AppendKey(out, "Name", true);
  AppendJsonString(out, enumeration.name);
  AppendKey(out, "Members");
  AppendArray(out, enumeration.members, [](std::string& text, const control::EnumMemberInfo& m) {
    text += '{';
    AppendKey(text, "Name", true);
    AppendJsonString(text, m.name);
    AppendKey(text, "Value");
    text += std::to_string(m.value);
    text += '}';
  });
  out += '}';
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
  std::string out = "{";
  AppendKey(out, "Library", true);
  AppendJsonString(out, library.name);
  AppendKey(out, "HelpString");
  AppendJsonString(out, library.helpString);
  AppendKey(out, "Members");
  AppendArray(out, library.members, AppendMember);
  AppendKey(out, "Events");
  AppendArray(out, library.events, AppendEvent);
  AppendKey(out, "Enums");
  AppendArray(out, library.enums, AppendEnum);
  out += '}';
  return out;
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
