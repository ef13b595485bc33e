#include "control/dispatch_table.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/calendar_names.h"
#include "engine/date_statistics.h"
#include "toolkit/rounding.h"

namespace orvanta::control {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

// --- Arguments: a Variant converted to the type a member declares.

// A whole number of Int's range from a numeric argument.
template <typename Int>
Int WholeNumber(const Variant& value) {
  const std::optional<double> numeric = value.NumericValue();
  if (!numeric) throw TypeMismatchError();
  const double number = toolkit::RoundHalfToEven(*numeric);
  // Written so that NaN fails too.
  if (!(number >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        number <= static_cast<double>(std::numeric_limits<Int>::max()))) {
    throw OverflowError();
  }
  return static_cast<Int>(number);
}

template <typename T>
T Argument(const Variant& value);

template <>
std::int16_t Argument<std::int16_t>(const Variant& value) {
  return WholeNumber<std::int16_t>(value);
}

template <>
std::int32_t Argument<std::int32_t>(const Variant& value) {
  return WholeNumber<std::int32_t>(value);
}

template <>
Colour Argument<Colour>(const Variant& value) {
  return WholeNumber<Colour>(value);
}

template <>
bool Argument<bool>(const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      return value.AsBoolean();
    case VariantType::Integer:
      return value.AsInteger() != 0;
    case VariantType::Long:
      return value.AsLong() != 0;
    case VariantType::Double:
      return value.AsDouble() != 0;
    default:
      throw TypeMismatchError();
  }
}

template <>
Date Argument<Date>(const Variant& value) {
  double serial = 0;
  switch (value.Type()) {
    case VariantType::Date:
      return value.AsDate();
    case VariantType::Integer:
      serial = value.AsInteger();
      break;
    case VariantType::Long:
      serial = value.AsLong();
      break;
    case VariantType::Double:
      serial = value.AsDouble();
      break;
    default:
      throw TypeMismatchError();
  }
  try {
    return Date::FromOle(serial);
  } catch (const DateRangeError&) {
    throw OverflowError();
  }
}

template <>
std::string Argument<std::string>(const Variant& value) {
  if (value.Type() != VariantType::String) throw TypeMismatchError();
  return value.AsString();
}

// --- Results: a value of the interface as a Variant.

Variant Result(bool value) {
  return Variant(value);
}
Variant Result(std::int16_t value) {
  return Variant(value);
}
Variant Result(std::int32_t value) {
  return Variant(value);
}
Variant Result(Colour value) {
  return Variant(static_cast<double>(value));
}
Variant Result(Date value) {
  return Variant(value);
}
Variant Result(const std::string& value) {
  return Variant(value);
}
Variant Result(std::vector<std::int16_t> value) {
  return Variant(std::move(value));
}

// --- Calls of the members.

template <typename Setter>
struct SetterValue;
template <typename T>
struct SetterValue<void (MirtCtl::*)(T)> {
  using Type = std::remove_cvref_t<T>;
};

template <auto Setter>
Variant Put(MirtCtl& control, std::span<Variant> args) {
  (control.*Setter)(Argument<typename SetterValue<decltype(Setter)>::Type>(args[0]));
  return {};
}

template <auto Getter>
Variant Get(MirtCtl& control, std::span<Variant>) {
  return Result((control.*Getter)());
}

template <auto Field>
Variant Statistic(MirtCtl& control, std::span<Variant>) {
  return Result(control.Statistics().*Field);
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

// --- The interface, one entry a property or method, in declared order.

// Told by a tag rather than by testing the pointers, which not every
// compiler can compare in a constant expression.
enum class EntryKind { ReadWrite, ReadOnly, Method };

struct Entry {
  std::string_view name;
  std::int32_t dispId = 0;
  EntryKind kind = EntryKind::Method;
  std::string_view type;
  MemberCall put = nullptr;  // a read-write property's put
  MemberCall get = nullptr;  // a property's get, or the method
  std::string_view helpString;
  bool browsable = true;
  std::span<const ParameterInfo> parameters;
};

// Only DateSelected, Enabled, ShowWeekNumbers and ShowToday of the
// read-write properties are shown in a host's property browser; the Options
// and colour pages edit the others.
constexpr bool kBrowsable = true;
constexpr bool kHidden = false;

constexpr Entry ReadWrite(std::string_view name, std::int32_t dispId, std::string_view type,
                          MemberCall put, MemberCall get, bool browsable,
                          std::string_view helpString = "") {
  return {name, dispId, EntryKind::ReadWrite, type, put, get, helpString, browsable, {}};
}

constexpr Entry ReadOnly(std::string_view name, std::int32_t dispId, std::string_view type,
                         MemberCall get) {
  return {name, dispId, EntryKind::ReadOnly, type, nullptr, get, "", kBrowsable, {}};
}

constexpr Entry Method(std::string_view name, std::int32_t dispId, std::string_view type,
                       MemberCall call, std::span<const ParameterInfo> parameters = {},
                       std::string_view helpString = "") {
  return {name, dispId, EntryKind::Method, type, nullptr, call, helpString, kBrowsable, parameters};
}

constexpr std::string_view kColour = "OLE_COLOR";

constexpr Entry kEntries[] = {
    ReadWrite("DateSelected", 0x68030034, "Date", Put<&MirtCtl::SetDateSelected>,
              Get<&MirtCtl::DateSelected>, kBrowsable, "The selected date."),
    ReadWrite("ContextMenu", 0x68030033, "mirtContextMenu", Put<&MirtCtl::SetContextMenu>,
              Get<&MirtCtl::ContextMenu>, kHidden,
              "Controls whether the Context Menu appears when the Right Mouse Buttom is clicked "
              "over the control.  Note: The Context Menu allows the user to change Options at "
              "Runtime!"),
    ReadWrite("ShowDateStatistics", 0x68030032, "Boolean", Put<&MirtCtl::SetShowDateStatistics>,
              Get<&MirtCtl::ShowDateStatistics>, kHidden,
              "Controls display of Date Statistics via NewDateSelected event.  Effects speed of "
              "control refresh."),
    ReadWrite("SkipToSameDayNumber", 0x68030031, "Boolean", Put<&MirtCtl::SetSkipToSameDayNumber>,
              Get<&MirtCtl::SkipToSameDayNumber>, kHidden,
              "Applies only for Regular Type calendar.  Controls whether Month-skipping "
              "calculations return the same DayNnumber or the same WeekdayOfTheMonth."),
    Method("ShowAboutBox", -552, "void", CallShowAboutBox),
    ReadWrite("CalendarType", 0x68030030, "mirtCalendarType", Put<&MirtCtl::SetCalendarType>,
              Get<&MirtCtl::CalendarType>, kHidden,
              "Gets/Sets either Regular or Fiscal Type of Calendar."),
    ReadWrite("FirstDayOfWeek", 0x6803002F, "mirtFirstDayOfWeek", Put<&MirtCtl::SetFirstDayOfWeek>,
              Get<&MirtCtl::FirstDayOfWeek>, kHidden,
              "Gets/Sets the Left-most weekday displayed on the calendar heading."),
    ReadWrite("FirstMonthOfYear", 0x6803002E, "mirtFirstMonthOfYear",
              Put<&MirtCtl::SetFirstMonthOfYear>, Get<&MirtCtl::FirstMonthOfYear>, kHidden,
              "Applies to Fiscal Calendar only.  Gets/Sets the first month of the Fiscal Year"),
    ReadWrite("LengthOfFiscalMonth", 0x6803002D, "mirtLengthOfFiscalMonth",
              Put<&MirtCtl::SetLengthOfFiscalMonth>, Get<&MirtCtl::LengthOfFiscalMonth>, kHidden,
              "Gets/Sets the weeks per Fiscal Month: 4-4-5, 4-5-4, 5-4-4 or 13x4."),
    ReadWrite("FirstWeekInYear", 0x6803002C, "mirtFirstWeekInYear",
              Put<&MirtCtl::SetFirstWeekInYear>, Get<&MirtCtl::FirstWeekInYear>, kHidden,
              "Applies to Fiscal Calendar only. Gets/Sets a value that determines how the first "
              "week of Fiscal Years is determined."),
    ReadWrite("YearSpan", 0x6803002B, "Integer", Put<&MirtCtl::SetYearSpan>,
              Get<&MirtCtl::YearSpan>, kHidden,
              "Gets/Sets the number of years before and after the current year that will appear "
              "in the Year ComboBox."),
    ReadWrite("MonthRange", 0x6803002A, "Integer", Put<&MirtCtl::SetMonthRange>,
              Get<&MirtCtl::MonthRange>, kHidden,
              "Controls the range (number of months) forward and backward that will be "
              "calculated and exposed as property PriorMonths and LaterMonths."),
    ReadWrite("BriteForeColor", 0x68030029, kColour, Put<&MirtCtl::SetBriteForeColor>,
              Get<&MirtCtl::BriteForeColor>, kHidden,
              "Foreground color for highlighted month/period."),
    ReadWrite("HeadForeColor", 0x68030028, kColour, Put<&MirtCtl::SetHeadForeColor>,
              Get<&MirtCtl::HeadForeColor>, kHidden, "Foreground color for header."),
    ReadWrite("HeadBackColor", 0x68030027, kColour, Put<&MirtCtl::SetHeadBackColor>,
              Get<&MirtCtl::HeadBackColor>, kHidden, "Background color for header."),
    ReadWrite("DullForeColor", 0x68030026, kColour, Put<&MirtCtl::SetDullForeColor>,
              Get<&MirtCtl::DullForeColor>, kHidden,
              "Foreground color for dates not in the highlighted month/period."),
    ReadWrite("EvenForeColor", 0x68030025, kColour, Put<&MirtCtl::SetEvenForeColor>,
              Get<&MirtCtl::EvenForeColor>, kHidden,
              "Foreground color for even-numbered months/periods in Fiscal calendar."),
    ReadWrite("OddForeColor", 0x68030024, kColour, Put<&MirtCtl::SetOddForeColor>,
              Get<&MirtCtl::OddForeColor>, kHidden,
              "Foreground color for odd-numbered months/periods in Fiscal calendar."),
    ReadWrite("BriteBackColor", 0x68030023, kColour, Put<&MirtCtl::SetBriteBackColor>,
              Get<&MirtCtl::BriteBackColor>, kHidden,
              "Background color for highlighted month/period."),
    ReadWrite("DullBackColor", 0x68030022, kColour, Put<&MirtCtl::SetDullBackColor>,
              Get<&MirtCtl::DullBackColor>, kHidden,
              "Background color for dates not in the highlighted month/period."),
    ReadWrite("HiliteHolidays", 0x68030021, "Boolean", Put<&MirtCtl::SetHiliteHolidays>,
              Get<&MirtCtl::HiliteHolidays>, kHidden,
              "Sets/Gets use of Italic digits in Weekend dates of control."),
    ReadWrite("Holidays", 0x68030020, "String", Put<&MirtCtl::SetHolidays>, Get<&MirtCtl::Holidays>,
              kHidden,
              "Sets/Gets a string defining fixed weekends and holidays.  The first two digits "
              "should be the weekend days, followed by a comma, then a comma-delimited list of "
              "holiday dates in the form <monthnumber>/<daynumber> (ex: 17,7/4,12/25)"),
    ReadOnly("DaysInYear", 0x6803001D, "Integer", Statistic<&DateStatistics::DaysInYear>),
    ReadOnly("DayOfYear", 0x6803001C, "Integer", Statistic<&DateStatistics::DayOfYear>),
    ReadOnly("WeekNumber", 0x6803001B, "Integer", Statistic<&DateStatistics::WeekNumber>),
    ReadOnly("WeekOfMonth", 0x6803001A, "Integer", Statistic<&DateStatistics::WeekOfMonth>),
    ReadOnly("WeeksInMonth", 0x68030019, "Integer", Statistic<&DateStatistics::WeeksInMonth>),
    ReadOnly("MonthNumber", 0x68030018, "Integer", Statistic<&DateStatistics::MonthNumber>),
    ReadOnly("QuarterNumber", 0x68030017, "Integer", Statistic<&DateStatistics::QuarterNumber>),
    ReadOnly("YearNumber", 0x68030016, "Integer", Statistic<&DateStatistics::YearNumber>),
    ReadWrite("Enabled", -514, "Boolean", Put<&MirtCtl::SetEnabled>, Get<&MirtCtl::Enabled>,
              kBrowsable),
    ReadOnly("BeginWeek", 0x68030015, "Date", Statistic<&DateStatistics::BeginWeek>),
    ReadOnly("EndOfWeek", 0x68030014, "Date", Statistic<&DateStatistics::EndOfWeek>),
    ReadOnly("NextWeek", 0x68030013, "Date", Statistic<&DateStatistics::NextWeek>),
    ReadOnly("PreviousWeek", 0x68030012, "Date", Statistic<&DateStatistics::PreviousWeek>),
    ReadOnly("BeginMonth", 0x68030011, "Date", Statistic<&DateStatistics::BeginMonth>),
    ReadOnly("EndOfMonth", 0x68030010, "Date", Statistic<&DateStatistics::EndOfMonth>),
    ReadOnly("NextMonth", 0x6803000F, "Date", Statistic<&DateStatistics::NextMonth>),
    ReadOnly("PreviousMonth", 0x6803000E, "Date", Statistic<&DateStatistics::PreviousMonth>),
    ReadOnly("PriorMonths", 0x6803000D, "Variant", Get<&MirtCtl::PriorMonths>),
    ReadOnly("LaterMonths", 0x6803000C, "Variant", Get<&MirtCtl::LaterMonths>),
    ReadOnly("BeginQuarter", 0x6803000B, "Date", Statistic<&DateStatistics::BeginQuarter>),
    ReadOnly("EndOfQuarter", 0x6803000A, "Date", Statistic<&DateStatistics::EndOfQuarter>),
    ReadOnly("NextQuarter", 0x68030009, "Date", Statistic<&DateStatistics::NextQuarter>),
    ReadOnly("PreviousQuarter", 0x68030008, "Date", Statistic<&DateStatistics::PreviousQuarter>),
    ReadOnly("BeginYear", 0x68030007, "Date", Statistic<&DateStatistics::BeginYear>),
    ReadOnly("EndOfYear", 0x68030006, "Date", Statistic<&DateStatistics::EndOfYear>),
    ReadOnly("NextYear", 0x68030005, "Date", Statistic<&DateStatistics::NextYear>),
    ReadOnly("WeekdayNumberInMonth", 0x68030004, "Integer",
             Statistic<&DateStatistics::WeekdayNumberInMonth>),
    ReadOnly("WeekdayNumberInQuarter", 0x68030003, "Integer",
             Statistic<&DateStatistics::WeekdayNumberInQuarter>),
    ReadOnly("WeekdayNumberInYear", 0x68030002, "Integer",
             Statistic<&DateStatistics::WeekdayNumberInYear>),
    ReadOnly("PreviousYear", 0x68030001, "Date", Statistic<&DateStatistics::PreviousYear>),
    Method("RefreshHeading", 0x6003003C, "void", CallRefreshHeading),
    Method("RefreshGrid", 0x6003003F, "void", CallRefreshGrid, kRefreshGridParameters),
    Method("IsDateAHoliday", 0x60030041, "Boolean", CallIsDateAHoliday, kDateParameter),
    Method("PreviousWorkDay", 0x60030042, "Date", CallPreviousWorkDay, kDateParameter),
    Method("NextWorkDay", 0x60030043, "Date", CallNextWorkDay, kDateParameter),
    // Added members take ids of their own range, clear of the original ones.
    ReadWrite("ShowWeekNumbers", 0x4F560001, "Boolean", Put<&MirtCtl::SetShowWeekNumbers>,
              Get<&MirtCtl::ShowWeekNumbers>, kBrowsable,
              "Sets/Gets display of the week numbers in a narrow column left of the calendar."),
    ReadWrite("ShowToday", 0x4F560002, "Boolean", Put<&MirtCtl::SetShowToday>,
              Get<&MirtCtl::ShowToday>, kBrowsable,
              "Sets/Gets a mark on today's date in the calendar, and the Context Menu item "
              "Go to Today."),
    Method("WorkDaysBetween", 0x4F560003, "Long", CallWorkDaysBetween, kTwoDateParameters,
           "Returns the number of work days from Date1 to Date2, both included.  Negative when "
           "Date2 is before Date1."),
    Method("AddWorkDays", 0x4F560004, "Date", CallAddWorkDays, kAddWorkDaysParameters,
           "Returns the date Days work days after Date (before it when Days is negative), "
           "keeping the time of day."),
};

constexpr std::size_t CountMembers(std::span<const Entry> entries) {
  std::size_t count = 0;
  for (const Entry& entry : entries) count += entry.kind == EntryKind::ReadWrite ? 2 : 1;
  return count;
}

// The entries as members: a read-write property becomes its put and then
// its get.
template <std::size_t Count>
constexpr std::array<MemberInfo, Count> ExpandEntries(std::span<const Entry> entries) {
  std::array<MemberInfo, Count> members{};
  std::size_t next = 0;
  for (const Entry& e : entries) {
    if (e.kind == EntryKind::ReadWrite) {
      members[next++] = {e.name, e.dispId, MemberKind::PropPut, e.type, e.helpString, e.browsable,
                         {},     e.put};
    }
    const MemberKind kind = e.kind == EntryKind::Method ? MemberKind::Method : MemberKind::PropGet;
    members[next++] = {e.name,       e.dispId,    kind,         e.type,
                       e.helpString, e.browsable, e.parameters, e.get};
  }
  return members;
}

constexpr auto kMembers = ExpandEntries<CountMembers(kEntries)>(kEntries);

// --- Events and enumerations.

constexpr ParameterInfo kNewDateSelectedArguments[] = {{"bWasClicked", "Boolean", true, false}};
constexpr ParameterInfo kNewShowDateStatisticsArguments[] = {{"bShow", "Boolean", true, false}};

constexpr EventInfo kEvents[] = {
    {"NewDateSelected", 1, kNewDateSelectedArguments},
    {"NewShowDateStatistics", 2, kNewShowDateStatisticsArguments},
    {"NewOptions", 3, {}},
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

constexpr EnumInfo kEnums[] = {
    {"mirtCalendarType", kCalendarTypes},
    {"mirtFirstDayOfWeek", kFirstDaysOfWeek},
    {"mirtFirstMonthOfYear", kFirstMonthsOfYear},
    {"mirtLengthOfFiscalMonth", kLengthsOfFiscalMonth},
    {"mirtFirstWeekInYear", kFirstWeeksInYear},
    {"mirtContextMenu", kContextMenus},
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
  for (const MemberInfo& member : kMembers) {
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
  return kMembers;
}

std::span<const EventInfo> Events() {
  return kEvents;
}

std::span<const EnumInfo> Enums() {
  return kEnums;
}

const MemberInfo* FindMember(std::string_view name, MemberKind kind) {
  for (const MemberInfo& member : kMembers) {
    if (member.kind == kind && SameNameIgnoringCase(member.name, name)) return &member;
  }
  return nullptr;
}

const MemberInfo* FindMember(std::int32_t dispId, MemberKind kind) {
  for (const MemberInfo& member : kMembers) {
    if (member.kind == kind && member.dispId == dispId) return &member;
  }
  return nullptr;
}

std::vector<const MemberInfo*> Properties(PropertyAccess access) {
  std::vector<const MemberInfo*> properties;
  for (const MemberInfo& member : kMembers) {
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
