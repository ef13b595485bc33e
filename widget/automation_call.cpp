#include "automation_call.h"

#include <span>
#include <string>
#include <vector>

#include "control/dispatch_table.h"
#include "qt_values.h"

namespace orvanta::widget {
namespace {

using control::MemberInfo;
using control::MemberKind;

QVariant CallMethod(control::MirtCtl& control, const MemberInfo& method, const QVariantList& args) {
  std::vector<toolkit::Variant> values;
  values.reserve(static_cast<std::size_t>(args.size()));
  for (qsizetype i = 0; i < args.size(); ++i) {
    const auto index = static_cast<std::size_t>(i);
    const std::string_view type =
        index < method.parameters.size() ? method.parameters[index].type : std::string_view();
    values.push_back(ToArgument(args[i], type));
  }
  return ToQVariant(control::Invoke(control, method, values), method.type);
}

QVariant PutProperty(control::MirtCtl& control, const MemberInfo& get, const QVariant& value) {
  const MemberInfo* put = control::FindMember(get.name, MemberKind::PropPut);
  if (put == nullptr) throw control::ReadOnlyPropertyError(get.name);
  toolkit::Variant argument = ToArgument(value, put->type);
  control::Invoke(control, *put, std::span<toolkit::Variant>(&argument, 1));
  return {};
}

}  // namespace

QVariant CallByName(control::MirtCtl& control, std::string_view name, const QVariantList& args) {
  if (const MemberInfo* method = control::FindMember(name, MemberKind::Method)) {
    return CallMethod(control, *method, args);
  }
  const MemberInfo* get = control::FindMember(name, MemberKind::PropGet);
  if (get == nullptr) throw control::UnknownMemberError("No member named " + std::string(name));
  if (args.isEmpty()) return ToQVariant(control::Invoke(control, *get, {}), get->type);
  if (args.size() > 1) {
    throw control::ArgumentCountError("Wrong number of arguments for " + std::string(get->name) +
                                      ": " + std::to_string(args.size()) + " given");
  }
  return PutProperty(control, *get, args.front());
}

}  // namespace orvanta::widget
