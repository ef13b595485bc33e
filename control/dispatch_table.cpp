#include "control/dispatch_table.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "control/property_table.h"
#include "orvanta/engine/calendar_names.h"
#include "orvanta/engine/statistics_fields.h"
#include "variant_arguments.h"

namespace orvanta::control {
namespace {

using arguments::Argument;
using arguments::Get;
using arguments::Result;
using toolkit::Variant;
using toolkit::VariantType;

// The getter of the figure at index of kStatisticFields.
template <std::size_t Index>
Variant Statistic(MirtCtl& control, std::span<Variant>) {
  constexpr StatisticField field = kStatisticFields[Index];
  if constexpr (field.kind == StatisticKind::Date) {
    return Result(control.Statistics().*field.date);
  } else {
    return Result(control.Statistics().*field.integer);
  }
}

template <std::size_t... Index>
constexpr std::array<MemberCall, sizeof...(Index)> StatisticGetters(std::index_sequence<Index...>) {
  return {Statistic<Index>...};
}

constexpr auto kStatisticGetters =
    StatisticGetters(std::make_index_sequence<kStatisticFields.size()>());

// The dispatch ids of the figures, in the order of kStatisticFields. The
// record's own date has none: it is the selected date.
constexpr std::int32_t kNoDispId = 0;
constexpr std::array<std::int32_t, kStatisticFields.size()> kStatisticDispIds = {
    kNoDispId,  0x68030015, 0x68030014, 0x68030013, 0x68030012, 0x68030011, 0x68030010,
    0x6803000F, 0x6803000E, 0x6803000B, 0x6803000A, 0x68030009, 0x68030008, 0x68030007,
    0x68030006, 0x68030005, 0x68030001, 0x6803001D, 0x6803001C, 0x6803001B, 0x6803001A,
    0x68030019, 0x68030018, 0x68030017, 0x68030016, 0x68030004, 0x68030003, 0x68030002,
};

std::string_view StatisticType(StatisticKind kind) {
  return kind == StatisticKind::Date ? "Date" : "Integer";
}

Variant CallShowAboutBox(MirtCtl& control, std::span<Variant>) {
  control.ShowAboutBox();
  return {};
}

Variant CallRefreshHeading(MirtCtl& control, std::span<Variant>) {
  control.RefreshHeading();
  return {};
}

Variant CallRefreshGrid(MirtCtl& control, std::span<Variant> args) {
  control.RefreshGrid(args.empty() ? Variant() : args[0]);
  return {};
}

Variant CallIsDateAHoliday(MirtCtl& control, std::span<Variant> args) {
  Date d = Argument<Date>(args[0]);
  return Result(control.IsDateAHoliday(d));
}

Variant CallPreviousWorkDay(MirtCtl& control, std::span<Variant> args) {
  Date d = Argument<Date>(args[0]);
  return Result(control.PreviousWorkDay(d));
}

Variant CallNextWorkDay(MirtCtl& control, std::span<Variant> args) {
  Date d = Argument<Date>(args[0]);
  return Result(control.NextWorkDay(d));
}

Variant CallWorkDaysBetween(MirtCtl& control, std::span<Variant> args) {
  Date d1 = Argument<Date>(args[0]);
  Date d2 = Argument<Date>(args[1]);
  return Result(control.WorkDaysBetween(d1, d2));
}

Variant CallAddWorkDays(MirtCtl& control, std::span<Variant> args) {
  Date d = Argument<Date>(args[0]);
  const auto days = Argument<std::int32_t>(args[1]);
  return Result(control.AddWorkDays(d, days));
}

constexpr ParameterInfo kRefreshGridParameters[] = {{"bDS", "Variant", true, true}};
constexpr ParameterInfo kDateParameter[] = {{"d", "Date", true, false}};
constexpr ParameterInfo kTwoDateParameters[] = {{"Date1", "Date", true, false},
                                                {"Date2", "Date", true, false}};
constexpr ParameterInfo kAddWorkDaysParameters[] = {{"Date", "Date", true, false},
                                                    {"Days", "Long", true, false}};

// --- The interface in declared order: methods and the month lists one
// entry each; the read-write properties as runs of the property table,
// taken in its order; the figures as runs of descending dispatch ids.

enum class EntryKind { Method, ReadOnly, ReadWriteRun, StatisticRun };

struct Entry {
  EntryKind kind = EntryKind::Method;
  std::string_view name;
  std::int32_t dispId = 0;  // a run's first id
  std::string_view type;
  MemberCall call = nullptr;
  std::span<const ParameterInfo> parameters;
  std::string_view helpString;
  std::size_t count = 1;  // a run's length
};

constexpr Entry ReadWriteRun(std::size_t count) {
  return {EntryKind::ReadWriteRun, {}, 0, {}, nullptr, {}, {}, count};
}

constexpr Entry StatisticRun(std::int32_t firstDispId, std::size_t count) {
  return {EntryKind::StatisticRun, {}, firstDispId, {}, nullptr, {}, {}, count};
}

constexpr Entry ReadOnly(std::string_view name, std::int32_t dispId, std::string_view type,
                         MemberCall get, std::string_view helpString = "") {
  return {EntryKind::ReadOnly, name, dispId, type, get, {}, helpString, 1};
}

constexpr Entry Method(std::string_view name, std::int32_t dispId, std::string_view type,
                       MemberCall call, std::span<const ParameterInfo> parameters = {},
                       std::string_view helpString = "") {
  return {EntryKind::Method, name, dispId, type, call, parameters, helpString, 1};
}

// Read-write properties that the table gains later follow these entries.
constexpr Entry kEntries[] = {
    ReadWriteRun(4),
    Method("ShowAboutBox", -552, "void", CallShowAboutBox),
    ReadWriteRun(17),
    StatisticRun(0x6803001D, 8),
    ReadWriteRun(1),
    StatisticRun(0x68030015, 8),
    ReadOnly("PriorMonths", 0x6803000D, "Variant", Get<&MirtCtl::PriorMonths>),
    ReadOnly("LaterMonths", 0x6803000C, "Variant", Get<&MirtCtl::LaterMonths>),
    StatisticRun(0x6803000B, 11),
    Method("RefreshHeading", 0x6003003C, "void", CallRefreshHeading),
    Method("RefreshGrid", 0x6003003F, "void", CallRefreshGrid, kRefreshGridParameters),
    Method("IsDateAHoliday", 0x60030041, "Boolean", CallIsDateAHoliday, kDateParameter),
    Method("PreviousWorkDay", 0x60030042, "Date", CallPreviousWorkDay, kDateParameter),
    Method("NextWorkDay", 0x60030043, "Date", CallNextWorkDay, kDateParameter),
    ReadWriteRun(2),
    Method("WorkDaysBetween", 0x4F560003, "Long", CallWorkDaysBetween, kTwoDateParameters,
           "Returns the number of work days from Date1 to Date2, both included.  Negative when "
           "Date2 is before Date1."),
    Method("AddWorkDays", 0x4F560004, "Date", CallAddWorkDays, kAddWorkDaysParameters,
           "Returns the date Days work days after Date (before it when Days is negative), "
           "keeping the time of day."),
    ReadWriteRun(3),
    ReadOnly("SelectionStart", 0x4F560008, "Date", Get<&MirtCtl::SelectionStart>,
             "Returns the first selected date."),
    ReadOnly("SelectionEnd", 0x4F560009, "Date", Get<&MirtCtl::SelectionEnd>,
             "Returns the last selected date."),
    ReadOnly("SelectionWorkDays", 0x4F56000A, "Long", Get<&MirtCtl::SelectionWorkDays>,
             "Returns the number of work days from SelectionStart to SelectionEnd, both "
             "included."),
};

// A read-write property becomes its put and then its get.
void AddReadWrite(std::vector<MemberInfo>& members, const PropertyInfo& p) {
  members.push_back(
      {p.name, p.dispId, MemberKind::PropPut, p.typeName, p.helpString, p.browsable, {}, p.put});
  members.push_back(
      {p.name, p.dispId, MemberKind::PropGet, p.typeName, p.helpString, p.browsable, {}, p.get});
}

void AddStatistic(std::vector<MemberInfo>& members, std::int32_t dispId) {
  const auto found = std::find(kStatisticDispIds.begin(), kStatisticDispIds.end(), dispId);
  if (found == kStatisticDispIds.end()) throw std::logic_error("no figure has that dispatch id");
  const auto index = static_cast<std::size_t>(found - kStatisticDispIds.begin());
  const StatisticField& field = kStatisticFields[index];
  members.push_back({field.name,
                     dispId,
                     MemberKind::PropGet,
                     StatisticType(field.kind),
                     "",
                     true,
                     {},
                     kStatisticGetters[index]});
}

std::vector<MemberInfo> ExpandEntries() {
  std::vector<MemberInfo> members;
  const std::span<const PropertyInfo> properties = ReadWriteProperties();
  std::size_t nextProperty = 0;
  for (const Entry& e : kEntries) {
    switch (e.kind) {
      case EntryKind::ReadWriteRun:
        for (std::size_t k = 0; k < e.count; ++k) AddReadWrite(members, properties[nextProperty++]);
        break;
      case EntryKind::StatisticRun:
        for (std::size_t k = 0; k < e.count; ++k) {
          AddStatistic(members, e.dispId - static_cast<std::int32_t>(k));
        }
        break;
      case EntryKind::ReadOnly:
        members.push_back(
            {e.name, e.dispId, MemberKind::PropGet, e.type, e.helpString, true, {}, e.call});
        break;
      case EntryKind::Method:
        members.push_back({e.name, e.dispId, MemberKind::Method, e.type, e.helpString, true,
                           e.parameters, e.call});
        break;
    }
  }
  while (nextProperty < properties.size()) AddReadWrite(members, properties[nextProperty++]);
  return members;
}

const std::vector<MemberInfo>& AllMembers() {
  static const std::vector<MemberInfo> members = ExpandEntries();
  return members;
}

// --- Events and enumerations.

constexpr ParameterInfo kNewDateSelectedArguments[] = {{"bWasClicked", "Boolean", true, false}};
constexpr ParameterInfo kNewShowDateStatisticsArguments[] = {{"bShow", "Boolean", true, false}};

constexpr EventInfo kEvents[] = {
    {"NewDateSelected", 1, kNewDateSelectedArguments},
    {"NewShowDateStatistics", 2, kNewShowDateStatisticsArguments},
    {"NewOptions", 3, {}},
    {"SelectionChanged", 4, {}},
};

constexpr EnumMemberInfo kCalendarTypes[] = {{"Fiscal", 1}, {"Regular", 2}};
// Members named after names[k - 1] with the values k from 1.
template <std::size_t N>
constexpr std::array<EnumMemberInfo, N> NumberedMembers(
    const std::array<std::string_view, N>& names) {
  std::array<EnumMemberInfo, N> members{};
  for (std::size_t k = 0; k < N; ++k) {
    members[k] = {names[k], static_cast<std::int32_t>(k + 1)};
  }
  return members;
}

constexpr auto kFirstDaysOfWeek = NumberedMembers(kWeekdayNames);
constexpr auto kFirstMonthsOfYear = NumberedMembers(kMonthNames);
constexpr EnumMemberInfo kLengthsOfFiscalMonth[] = {
    {"Four_Four_Five", 1}, {"Thirteen_x_Four", 2}, {"Four_Five_Four", 3}, {"Five_Four_Four", 4}};
constexpr EnumMemberInfo kFirstWeeksInYear[] = {
    {"One_Day", 1},   {"Two_Days", 2}, {"Three_Days", 3}, {"Four_Days", 4},
    {"Five_Days", 5}, {"Six_Days", 6}, {"Seven_Days", 7}};
constexpr EnumMemberInfo kContextMenus[] = {
    {"None", 1}, {"Holidays_Only", 2}, {"Options_Only", 3}, {"Both", 4}};

constexpr EnumMemberInfo kSelectionModes[] = {
    {"SingleDate", 1}, {"DateRange", 2}, {"Week", 3}, {"Month", 4}, {"Quarter", 5}};

constexpr EnumInfo kEnums[] = {
    {"mirtCalendarType", kCalendarTypes},
    {"mirtFirstDayOfWeek", kFirstDaysOfWeek},
    {"mirtFirstMonthOfYear", kFirstMonthsOfYear},
    {"mirtLengthOfFiscalMonth", kLengthsOfFiscalMonth},
    {"mirtFirstWeekInYear", kFirstWeeksInYear},
    {"mirtContextMenu", kContextMenus},
    {"mirtSelectionMode", kSelectionModes},
};

// --- Look-up.

// Names are ASCII; the locale plays no part.
char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

bool HasMember(std::string_view name) {
  for (const MemberInfo& member : AllMembers()) {
    if (SameNameIgnoringCase(member.name, name)) return true;
  }
  return false;
}

void CheckArgumentCount(const MemberInfo& member, std::size_t count) {
  std::size_t least = 0;
  std::size_t most = 0;
  switch (member.kind) {
    case MemberKind::PropGet:
      break;
    case MemberKind::PropPut:
      least = most = 1;
      break;
    case MemberKind::Method:
      most = member.parameters.size();
      for (const ParameterInfo& parameter : member.parameters) least += parameter.optional ? 0 : 1;
      break;
  }
  if (count < least || count > most) {
    throw ArgumentCountError("Wrong number of arguments for " + std::string(member.name) + ": " +
                             std::to_string(count) + " given");
  }
}

}  // namespace

std::string_view KindName(MemberKind kind) {
  switch (kind) {
    case MemberKind::PropGet:
      return "propget";
    case MemberKind::PropPut:
      return "propput";
    case MemberKind::Method:
      return "method";
  }
  return "";
}

std::span<const MemberInfo> Members() {
  return AllMembers();
}

std::span<const EventInfo> Events() {
  return kEvents;
}

std::span<const EnumInfo> Enums() {
  return kEnums;
}

const MemberInfo* FindMember(std::string_view name, MemberKind kind) {
  for (const MemberInfo& member : AllMembers()) {
    if (member.kind == kind && SameNameIgnoringCase(member.name, name)) return &member;
  }
  return nullptr;
}

const MemberInfo* FindMember(std::int32_t dispId, MemberKind kind) {
  for (const MemberInfo& member : AllMembers()) {
    if (member.kind == kind && member.dispId == dispId) return &member;
  }
  return nullptr;
}

std::vector<const MemberInfo*> Properties(PropertyAccess access) {
  std::vector<const MemberInfo*> properties;
  for (const MemberInfo& member : AllMembers()) {
    if (member.kind != MemberKind::PropGet) continue;
    const bool writable = FindMember(member.name, MemberKind::PropPut) != nullptr;
    if (writable == (access == PropertyAccess::ReadWrite)) properties.push_back(&member);
  }
  return properties;
}

Variant Invoke(MirtCtl& control, const MemberInfo& member, std::span<Variant> args) {
  CheckArgumentCount(member, args.size());
  return member.call(control, args);
}

Variant GetProperty(MirtCtl& control, std::string_view name) {
  const MemberInfo* member = FindMember(name, MemberKind::PropGet);
  if (member == nullptr) throw UnknownMemberError("No property named " + std::string(name));
  return Invoke(control, *member, {});
}

void PutProperty(MirtCtl& control, std::string_view name, Variant value) {
  const MemberInfo* member = FindMember(name, MemberKind::PropPut);
  if (member == nullptr) {
    if (FindMember(name, MemberKind::PropGet) != nullptr) throw ReadOnlyPropertyError(name);
    throw UnknownMemberError("No property named " + std::string(name));
  }
  Invoke(control, *member, std::span<Variant>(&value, 1));
}

Variant CallMethod(MirtCtl& control, std::string_view name, std::span<Variant> args) {
  const MemberInfo* member = FindMember(name, MemberKind::Method);
  if (member == nullptr) {
    throw UnknownMemberError(HasMember(name) ? std::string(name) + " is a property, not a method"
                                             : "No method named " + std::string(name));
  }
  return Invoke(control, *member, args);
}

}  // namespace orvanta::control
