// The dispatch table: its order and flags, look-up by name and id, and
// invocation with Variant arguments converted to the declared types.
#include "control/dispatch_table.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/control/control_harness.h"

namespace orvanta::control {
namespace {

using testing::ControlHarness;
using toolkit::Variant;

TEST(DispatchTable, EveryPutComesRightBeforeItsGet) {
  const auto members = Members();
  ASSERT_EQ(members.size(), 102U);  // 31 read-write, 32 read-only, 8 methods
  for (std::size_t i = 0; i < members.size(); ++i) {
    const MemberInfo& m = members[i];
    SCOPED_TRACE(m.name);
    if (m.kind != MemberKind::PropPut) continue;
    ASSERT_LT(i + 1, members.size());
    EXPECT_EQ(members[i + 1].kind, MemberKind::PropGet);
    EXPECT_EQ(members[i + 1].name, m.name);
    EXPECT_EQ(members[i + 1].dispId, m.dispId);
    EXPECT_EQ(members[i + 1].type, m.type);
    // The property browser lists only these of the read-write ones.
    EXPECT_EQ(m.browsable, m.name == "DateSelected" || m.name == "Enabled" ||
                               m.name == "ShowWeekNumbers" || m.name == "ShowToday");
  }
  EXPECT_EQ(members.front().name, "DateSelected");
  EXPECT_EQ(members.back().name, "WorkDays");
}

// The added members follow the original ones, with ids of their own range.
TEST(DispatchTable, AddedMembersFollowNextWorkDay) {
  const struct {
    std::string_view name;
    MemberKind kind;
    std::int32_t dispId;
    std::string_view type;
    std::vector<std::string_view> parameterTypes;
    bool browsable = true;
  } added[] = {
      {"ShowWeekNumbers", MemberKind::PropPut, 0x4F560001, "Boolean", {}},
      {"ShowWeekNumbers", MemberKind::PropGet, 0x4F560001, "Boolean", {}},
      {"ShowToday", MemberKind::PropPut, 0x4F560002, "Boolean", {}},
      {"ShowToday", MemberKind::PropGet, 0x4F560002, "Boolean", {}},
      {"WorkDaysBetween", MemberKind::Method, 0x4F560003, "Long", {"Date", "Date"}},
      {"AddWorkDays", MemberKind::Method, 0x4F560004, "Date", {"Date", "Long"}},
      // Added after the methods, so that every member before keeps its place;
      // the colour page edits it, as it does the colours.
      {"ColorScheme", MemberKind::PropPut, 0x4F560005, "Integer", {}, false},
      {"ColorScheme", MemberKind::PropGet, 0x4F560005, "Integer", {}, false},
      {"Locale", MemberKind::PropPut, 0x4F560006, "String", {}, false},
      {"Locale", MemberKind::PropGet, 0x4F560006, "String", {}, false},
      {"SelectionMode", MemberKind::PropPut, 0x4F560007, "mirtSelectionMode", {}, false},
      {"SelectionMode", MemberKind::PropGet, 0x4F560007, "mirtSelectionMode", {}, false},
      {"SelectionStart", MemberKind::PropGet, 0x4F560008, "Date", {}},
      {"SelectionEnd", MemberKind::PropGet, 0x4F560009, "Date", {}},
      {"SelectionWorkDays", MemberKind::PropGet, 0x4F56000A, "Long", {}},
      {"MinimumDate", MemberKind::PropPut, 0x4F56000B, "Date", {}, false},
      {"MinimumDate", MemberKind::PropGet, 0x4F56000B, "Date", {}, false},
      {"MaximumDate", MemberKind::PropPut, 0x4F56000C, "Date", {}, false},
      {"MaximumDate", MemberKind::PropGet, 0x4F56000C, "Date", {}, false},
      {"HolidayRules", MemberKind::PropPut, 0x4F56000D, "String", {}, false},
      {"HolidayRules", MemberKind::PropGet, 0x4F56000D, "String", {}, false},
      {"WorkDays", MemberKind::PropPut, 0x4F56000E, "String", {}, false},
      {"WorkDays", MemberKind::PropGet, 0x4F56000E, "String", {}, false},
  };
  const auto members = Members();
  const MemberInfo* next = FindMember("NextWorkDay", MemberKind::Method);
  ASSERT_NE(next, nullptr);
  std::size_t at = static_cast<std::size_t>(next - members.data()) + 1;
  ASSERT_EQ(members.size() - at, std::size(added));
  for (const auto& a : added) {
    const MemberInfo& m = members[at++];
    SCOPED_TRACE(m.name);
    EXPECT_EQ(m.name, a.name);
    EXPECT_EQ(m.kind, a.kind);
    EXPECT_EQ(m.dispId, a.dispId);
    EXPECT_EQ(m.type, a.type);
    EXPECT_EQ(m.browsable, a.browsable);
    EXPECT_NE(m.helpString, "");
    std::vector<std::string_view> types;
    for (const ParameterInfo& p : m.parameters) {
      EXPECT_FALSE(p.optional);
      types.push_back(p.type);
    }
    EXPECT_EQ(types, a.parameterTypes);
    EXPECT_EQ(FindMember(a.dispId, a.kind), &m);
  }
}

// Read-write and read-only properties split the gets between them, in
// declared order.
TEST(DispatchTable, PropertiesSortByAccess) {
  const auto names = [](PropertyAccess access) {
    std::vector<std::string> result;
    for (const MemberInfo* member : Properties(access)) {
      EXPECT_EQ(member->kind, MemberKind::PropGet);
      result.emplace_back(member->name);
    }
    return result;
  };
  const std::vector<std::string> readWrite = names(PropertyAccess::ReadWrite);
  const std::vector<std::string> readOnly = names(PropertyAccess::ReadOnly);
  ASSERT_EQ(readWrite.size(), 31U);
  ASSERT_EQ(readOnly.size(), 32U);
  EXPECT_EQ(readWrite.front(), "DateSelected");
  EXPECT_EQ(readWrite.back(), "WorkDays");
  EXPECT_EQ(readOnly.front(), "DaysInYear");
  EXPECT_EQ(readOnly.back(), "SelectionWorkDays");
  for (const std::string& name : readOnly) {
    EXPECT_EQ(FindMember(name, MemberKind::PropPut), nullptr) << name;
  }
}

TEST(DispatchTable, FindsMembersByNameInAnyCaseAndById) {
  const struct {
    std::string_view name;
    MemberKind kind;
    std::int32_t dispId;
    std::string_view type;
  } cases[] = {
      {"dateselected", MemberKind::PropPut, 1745027124, "Date"},
      {"ENABLED", MemberKind::PropGet, -514, "Boolean"},
      {"ShowAboutBox", MemberKind::Method, -552, "void"},
      {"calendartype", MemberKind::PropPut, 0x68030030, "mirtCalendarType"},
      {"WeekNumber", MemberKind::PropGet, 0x6803001B, "Integer"},
      {"priormonths", MemberKind::PropGet, 0x6803000D, "Variant"},
      {"DullBackColor", MemberKind::PropGet, 0x68030022, "OLE_COLOR"},
      {"isdateaholiday", MemberKind::Method, 0x60030041, "Boolean"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MemberInfo* byName = FindMember(c.name, c.kind);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->dispId, c.dispId);
    EXPECT_EQ(byName->type, c.type);
    EXPECT_EQ(FindMember(c.dispId, c.kind), byName);
  }
  EXPECT_EQ(FindMember("WeekNumber", MemberKind::PropPut), nullptr);
  EXPECT_EQ(FindMember("DateSelect", MemberKind::PropGet), nullptr);
  EXPECT_EQ(FindMember(0x6803001B, MemberKind::Method), nullptr);
}

TEST(DispatchTable, HelpStringsAreQuotedExactly) {
  EXPECT_EQ(FindMember("DateSelected", MemberKind::PropGet)->helpString, "The selected date.");
  EXPECT_EQ(FindMember("FirstMonthOfYear", MemberKind::PropPut)->helpString,
            "Applies to Fiscal Calendar only.  Gets/Sets the first month of the Fiscal Year");
  EXPECT_EQ(FindMember("Enabled", MemberKind::PropGet)->helpString, "");
  EXPECT_EQ(FindMember("BeginWeek", MemberKind::PropGet)->helpString, "");
}

void ExpectOverflow(MirtCtl& control, std::string_view property, Variant value) {
  EXPECT_THROW(
      {
        try {
          PutProperty(control, property, value);
        } catch (const OverflowError& e) {
          EXPECT_STREQ(e.what(), "Overflow");
          throw;
        }
      },
      OverflowError);
}

void ExpectTypeMismatch(MirtCtl& control, std::string_view property, Variant value) {
  EXPECT_THROW(
      {
        try {
          PutProperty(control, property, value);
        } catch (const TypeMismatchError& e) {
          EXPECT_STREQ(e.what(), "Type mismatch");
          throw;
        }
      },
      TypeMismatchError);
}

TEST(DispatchInvoke, ConvertsNumbersRoundingHalvesToEven) {
  const struct {
    std::string_view property;
    Variant argument;
    Variant readBack;
  } cases[] = {
      {"YearSpan", Variant(10.5), Variant(std::int16_t{10})},
      {"YearSpan", Variant(11.5), Variant(std::int16_t{12})},
      {"YearSpan", Variant(std::int32_t{7}), Variant(std::int16_t{7})},
      {"MonthRange", Variant(-0.5), Variant(std::int16_t{12})},  // -0 is 0: the default
      {"CalendarType", Variant(1.5), Variant(std::int32_t{2})},
      {"FirstDayOfWeek", Variant(std::int16_t{3}), Variant(std::int32_t{3})},
      {"BriteForeColor", Variant(std::int32_t{255}), Variant(255.0)},
      {"HiliteHolidays", Variant(std::int32_t{5}), Variant(true)},
      {"HiliteHolidays", Variant(0.0), Variant(false)},
      {"DateSelected", Variant(36530.0), Variant(Date::FromCivil(2000, 1, 5))},
      {"DateSelected", Variant(std::int32_t{36557}), Variant(Date::FromCivil(2000, 2, 1))},
      {"DateSelected", Variant(36527.5), Variant(Date::FromSerial(36527, 0.5))},
      {"Holidays", Variant("|7/4,|"), Variant("|7/4,|")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.property));
    ControlHarness h;
    PutProperty(h.control, c.property, c.argument);
    EXPECT_EQ(GetProperty(h.control, c.property), c.readBack);
  }
}

TEST(DispatchInvoke, RefusesWhatDoesNotFitWithoutChangingAnything) {
  const struct {
    std::string_view property;
    Variant argument;
    bool overflow;  // else a type mismatch
  } cases[] = {
      {"YearSpan", Variant(32767.5), true},
      {"YearSpan", Variant(std::int32_t{40000}), true},
      {"CalendarType", Variant(3e9), true},
      {"CalendarType", Variant(std::numeric_limits<double>::quiet_NaN()), true},
      {"BriteForeColor", Variant(std::int32_t{-1}), true},
      {"BriteForeColor", Variant(4294967296.0), true},
      {"DateSelected", Variant(1e7), true},
      {"DateSelected", Variant(-700000.0), true},
      {"YearSpan", Variant("10"), false},
      {"YearSpan", Variant(true), false},
      {"YearSpan", Variant(testing::kFirstOf2000), false},
      {"HiliteHolidays", Variant("true"), false},
      {"Holidays", Variant(std::int32_t{17}), false},
      {"DateSelected", Variant("2000-01-01"), false},
      {"DateSelected", Variant(true), false},
      {"Enabled", Variant(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.property));
    ControlHarness h;
    const Variant before = GetProperty(h.control, c.property);
    if (c.overflow) {
      ExpectOverflow(h.control, c.property, c.argument);
    } else {
      ExpectTypeMismatch(h.control, c.property, c.argument);
    }
    EXPECT_EQ(GetProperty(h.control, c.property), before);
    EXPECT_EQ(h.site.notifications, std::vector<std::string>{});
  }
}

TEST(DispatchInvoke, ReadOnlyPropertiesAndUnknownNamesAreRefused) {
  ControlHarness h;
  EXPECT_THROW(PutProperty(h.control, "WeekNumber", Variant(std::int16_t{3})),
               ReadOnlyPropertyError);
  EXPECT_THROW(PutProperty(h.control, "NoSuchThing", Variant(std::int16_t{3})), UnknownMemberError);
  EXPECT_THROW(PutProperty(h.control, "ShowAboutBox", Variant(std::int16_t{3})),
               UnknownMemberError);
  EXPECT_THROW(GetProperty(h.control, "RefreshGrid"), UnknownMemberError);
  EXPECT_THROW(CallMethod(h.control, "DateSelected", {}), UnknownMemberError);
  EXPECT_EQ(h.site.notifications, std::vector<std::string>{});
}

TEST(DispatchInvoke, ReadsTheStoredStatistics) {
  ControlHarness h;
  h.control.SetCalendarType(2);
  h.control.SetMonthRange(3);
  h.control.SetSkipToSameDayNumber(true);
  h.control.SetDateSelected(Date::FromCivil(2000, 3, 1));
  EXPECT_EQ(GetProperty(h.control, "DayOfYear"), Variant(std::int16_t{61}));
  EXPECT_EQ(GetProperty(h.control, "BeginMonth"), Variant(Date::FromCivil(2000, 3, 1)));
  EXPECT_EQ(GetProperty(h.control, "EndOfQuarter"), Variant(Date::FromCivil(2000, 3, 31)));
  EXPECT_EQ(GetProperty(h.control, "LaterMonths"), Variant(std::vector<std::int16_t>{31, 61, 92}));
  // The host gets a copy, not a view of the control's list.
  EXPECT_EQ(GetProperty(h.control, "PriorMonths").AsIntegerArray().size(), 3U);
}

TEST(DispatchInvoke, CallsMethodsWithTheirArguments) {
  ControlHarness h(true);
  const Date saturday = testing::kFirstOf2000;
  std::vector<Variant> args{Variant(saturday)};
  EXPECT_EQ(CallMethod(h.control, "IsDateAHoliday", args), Variant(true));
  EXPECT_EQ(CallMethod(h.control, "nextworkday", args), Variant(Date::FromCivil(2000, 1, 3)));
  args = {Variant(36526.0)};
  EXPECT_EQ(CallMethod(h.control, "PreviousWorkDay", args), Variant(Date::FromCivil(1999, 12, 31)));
  EXPECT_EQ(args[0], Variant(36526.0));

  EXPECT_TRUE(CallMethod(h.control, "RefreshGrid", {}).IsEmpty());
  args = {Variant(false)};
  CallMethod(h.control, "RefreshGrid", args);
  EXPECT_EQ(h.view.calls, (std::vector<std::string>{"RefreshGrid", "RefreshGrid(recompute)"}));

  EXPECT_THROW(CallMethod(h.control, "IsDateAHoliday", {}), ArgumentCountError);
  args = {Variant(true), Variant(true)};
  EXPECT_THROW(CallMethod(h.control, "RefreshGrid", args), ArgumentCountError);
  EXPECT_THROW(CallMethod(h.control, "ShowAboutBox", args), ArgumentCountError);
}

TEST(DispatchInvoke, ErrorsOfTheControlPassUnchanged) {
  ControlHarness h;
  h.control.SetHolidays("1234567|");  // no work day at all
  std::vector<Variant> args{Variant(testing::kFirstOf2000)};
  EXPECT_THROW(CallMethod(h.control, "NextWorkDay", args), NoWorkDayError);
}

// Dates take serial numbers as other Date arguments do; Days rounds half
// to even and must fit a Long.
TEST(DispatchInvoke, WorkDayArithmetic) {
  const Date friday = Date::FromCivil(2000, 1, 7);
  const struct {
    std::string_view method;
    std::vector<Variant> args;
    Variant result;
  } cases[] = {
      // Monday 3 .. Sunday 9 January 2000 and back.
      {"WorkDaysBetween",
       {Variant(Date::FromCivil(2000, 1, 3)), Variant(Date::FromCivil(2000, 1, 9))},
       Variant(std::int32_t{5})},
      {"workdaysbetween",
       {Variant(Date::FromCivil(2000, 1, 9)), Variant(Date::FromCivil(2000, 1, 3))},
       Variant(std::int32_t{-5})},
      {"WorkDaysBetween",
       {Variant(testing::kFirstOf2000), Variant(testing::kFirstOf2000)},
       Variant(std::int32_t{0})},
      // 36532 is Friday 7 January 2000; the time of day plays no part.
      {"WorkDaysBetween",
       {Variant(std::int32_t{36532}), Variant(36532.75)},
       Variant(std::int32_t{1})},
      {"AddWorkDays",
       {Variant(friday), Variant(std::int32_t{1})},
       Variant(Date::FromCivil(2000, 1, 10))},
      {"AddWorkDays",
       {Variant(Date::FromCivil(2000, 1, 10)), Variant(std::int16_t{-1})},
       Variant(friday)},
      {"AddWorkDays",
       {Variant(testing::kFirstOf2000), Variant(std::int32_t{0})},
       Variant(testing::kFirstOf2000)},
      {"AddWorkDays",
       {Variant(Date::FromSerial(36532, 0.25)), Variant(2.5)},
       Variant(Date::FromSerial(36536, 0.25))},
      {"AddWorkDays", {Variant(friday), Variant(3.5)}, Variant(Date::FromCivil(2000, 1, 13))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.method));
    ControlHarness h;
    std::vector<Variant> args = c.args;
    EXPECT_EQ(CallMethod(h.control, c.method, args), c.result);
    EXPECT_EQ(h.site.notifications, std::vector<std::string>{});
  }
}

TEST(DispatchInvoke, WorkDayArithmeticRefusals) {
  ControlHarness h;
  const auto call = [&](std::string_view method, std::vector<Variant> args) {
    return CallMethod(h.control, method, args);
  };
  const Variant saturday(testing::kFirstOf2000);
  EXPECT_THROW(call("WorkDaysBetween", {saturday}), ArgumentCountError);
  EXPECT_THROW(call("AddWorkDays", {saturday, Variant(std::int32_t{1}), saturday}),
               ArgumentCountError);
  EXPECT_THROW(call("AddWorkDays", {saturday, Variant(3e9)}), OverflowError);
  EXPECT_THROW(call("AddWorkDays", {saturday, Variant("1")}), TypeMismatchError);
  EXPECT_THROW(call("WorkDaysBetween", {saturday, Variant("2000-01-03")}), TypeMismatchError);
  EXPECT_THROW(call("WorkDaysBetween", {saturday, Variant(1e7)}), OverflowError);
  // Past the last valid date, as NextWorkDay fails there.
  const Variant lastDay(Date::FromCivil(9999, 12, 31));
  EXPECT_THROW(call("AddWorkDays", {lastDay, Variant(std::int32_t{1})}), DateRangeError);
  EXPECT_THROW(
      call("AddWorkDays", {Variant(Date::FromCivil(100, 1, 1)), Variant(std::int32_t{-1})}),
      DateRangeError);
  h.control.SetHolidays("1234567|");
  EXPECT_THROW(call("AddWorkDays", {saturday, Variant(std::int32_t{1})}), NoWorkDayError);
  EXPECT_EQ(call("WorkDaysBetween", {saturday, lastDay}), Variant(std::int32_t{0}));
}

TEST(DispatchTable, EventsAndEnumerations) {
  ASSERT_EQ(Events().size(), 4U);
  EXPECT_EQ(Events()[3].name, "SelectionChanged");
  EXPECT_TRUE(Events()[3].arguments.empty());
  EXPECT_EQ(Events()[0].name, "NewDateSelected");
  EXPECT_EQ(Events()[0].arguments[0].name, "bWasClicked");
  EXPECT_TRUE(Events()[1].arguments[0].byRef);
  EXPECT_TRUE(Events()[2].arguments.empty());

  const struct {
    std::string_view name;
    std::size_t count;
    std::string_view last;
  } enums[] = {
      {"mirtCalendarType", 2, "Regular"},       {"mirtFirstDayOfWeek", 7, "Saturday"},
      {"mirtFirstMonthOfYear", 12, "December"}, {"mirtLengthOfFiscalMonth", 4, "Five_Four_Four"},
      {"mirtFirstWeekInYear", 7, "Seven_Days"}, {"mirtContextMenu", 4, "Both"},
      {"mirtSelectionMode", 5, "Quarter"}};
  ASSERT_EQ(Enums().size(), std::size(enums));
  for (std::size_t i = 0; i < std::size(enums); ++i) {
    const EnumInfo& e = Enums()[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(e.name, enums[i].name);
    ASSERT_EQ(e.members.size(), enums[i].count);
    for (std::size_t k = 0; k < e.members.size(); ++k) {
      EXPECT_EQ(e.members[k].value, static_cast<std::int32_t>(k + 1));
    }
    EXPECT_EQ(e.members.back().name, enums[i].last);
  }
}

}  // namespace
}  // namespace orvanta::control
