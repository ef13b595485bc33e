// The setters' rules: validate, store, notify once, keep the menu in line,
// and redraw only when Ready and the value changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/dispatch_table.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/statistics.h"
#include "tests/control/control_harness.h"

namespace orvanta::control {
namespace {

using testing::ControlHarness;
using testing::kFirstOf2000;
using toolkit::Variant;
using Calls = std::vector<std::string>;

Variant L(std::int32_t value) {
  return Variant(value);
}
Variant I(std::int16_t value) {
  return Variant(value);
}
Variant C(double colour) {
  return Variant(colour);
}

struct SetterRule {
  std::string_view property;
  Variant value;
  Variant readBack;
  // The view's calls once Ready, and before.
  Calls whenReady;
  Calls beforeShown;
};

// Starting from ControlHarness's state.
const SetterRule kSetterRules[] = {
    {"CalendarType", L(2), L(2), {"RefreshGrid(recompute)"}, {}},
    {"CalendarType", L(3), L(1), {}, {}},
    {"CalendarType", L(1), L(1), {}, {}},
    {"FirstDayOfWeek", L(2), L(2), {"RefreshHeading", "RefreshGrid(recompute)"}, {}},
    {"FirstDayOfWeek", L(8), L(1), {}, {}},
    {"FirstDayOfWeek", L(1), L(1), {}, {}},
    {"FirstMonthOfYear", L(12), L(12), {"RefreshGrid(recompute)"}, {}},
    {"FirstMonthOfYear", L(13), L(1), {}, {}},
    {"LengthOfFiscalMonth", L(2), L(2), {"RefreshGrid(recompute)"}, {}},
    {"LengthOfFiscalMonth", L(0), L(1), {}, {}},
    {"LengthOfFiscalMonth", L(3), L(3), {"RefreshGrid(recompute)"}, {}},
    {"LengthOfFiscalMonth", L(4), L(4), {"RefreshGrid(recompute)"}, {}},
    {"LengthOfFiscalMonth", L(5), L(1), {}, {}},
    {"FirstWeekInYear", L(7), L(7), {"RefreshGrid(recompute)"}, {}},
    {"FirstWeekInYear", L(-1), L(1), {}, {}},
    {"ContextMenu", L(4), L(4), {}, {}},
    {"ContextMenu", L(0), L(1), {}, {}},
    {"ContextMenu", L(5), L(1), {}, {}},
    // The year list is reloaded whatever the value, around today until the
    // control is shown.
    {"YearSpan", I(10), I(10), {"LoadYearList(2000, 10)"}, {"LoadYearList(2010, 10)"}},
    {"YearSpan", I(0), I(4), {"LoadYearList(2000, 4)"}, {"LoadYearList(2010, 4)"}},
    {"YearSpan", I(100), I(4), {"LoadYearList(2000, 4)"}, {"LoadYearList(2010, 4)"}},
    {"MonthRange", I(30), I(30), {}, {}},
    {"MonthRange", I(0), I(12), {}, {}},
    {"MonthRange", I(-5), I(1), {}, {}},
    {"MonthRange", I(250), I(99), {}, {}},
    {"BriteForeColor", C(0x123456), C(0x123456), {}, {}},
    {"HeadForeColor", C(0x010203), C(0x010203), {}, {}},
    {"HeadBackColor", C(0x040506), C(0x040506), {}, {}},
    {"DullForeColor", C(0x070809), C(0x070809), {}, {}},
    {"EvenForeColor", C(0x0A0B0C), C(0x0A0B0C), {}, {}},
    {"OddForeColor", C(0x0D0E0F), C(0x0D0E0F), {}, {}},
    {"BriteBackColor", C(0x101112), C(0x101112), {}, {}},
    {"DullBackColor", C(4294967295.0), C(4294967295.0), {}, {}},
    {"HiliteHolidays", Variant(true), Variant(true), {}, {}},
    {"Holidays", Variant("17|7/4,|"), Variant("17|7/4,|"), {}, {}},
    {"Enabled", Variant(false), Variant(false), {}, {}},
    // The view lays itself out again and redraws once it is shown.
    {"ShowWeekNumbers",
     Variant(true),
     Variant(true),
     {"SetShowWeekNumbers(true)"},
     {"SetShowWeekNumbers(true)"}},
    {"ShowWeekNumbers", Variant(false), Variant(false), {}, {}},
    {"ShowToday", Variant(true), Variant(true), {"SetShowToday(true)"}, {"SetShowToday(true)"}},
    {"ShowToday", Variant(false), Variant(false), {}, {}},
    // The view takes the scheme's colours at once, shown or not.
    {"ColorScheme", I(2), I(2), {"ApplyColorScheme"}, {"ApplyColorScheme"}},
    {"ColorScheme", I(3), I(1), {}, {}},
    {"ColorScheme", I(0), I(1), {}, {}},
};

TEST(SetterRules, StoreOrRefuseNotifyOnceAndRedrawOnlyWhenReadyAndChanged) {
  for (const SetterRule& rule : kSetterRules) {
    for (const bool ready : {false, true}) {
      SCOPED_TRACE(std::string(rule.property) + (ready ? " (Ready)" : " (not Ready)"));
      ControlHarness h(ready);
      PutProperty(h.control, rule.property, rule.value);
      EXPECT_EQ(GetProperty(h.control, rule.property), rule.readBack);
      EXPECT_EQ(h.site.notifications, Calls{std::string(rule.property)});
      EXPECT_EQ(h.view.calls, ready ? rule.whenReady : rule.beforeShown);
      EXPECT_EQ(h.site.messages, Calls{});
    }
  }
}

TEST(SetterRules, HolidaysAreParsedOnAssignment) {
  ControlHarness h;
  Date july4 = Date::FromCivil(2000, 7, 4);  // a Tuesday
  EXPECT_FALSE(h.control.IsDateAHoliday(july4));
  h.control.SetHolidays("17|7/4,|");
  EXPECT_TRUE(h.control.IsDateAHoliday(july4));
  EXPECT_EQ(h.control.State().holidayCalendar.Parts().standardHolidays, "7/4,");
}

// --- DateSelected

TEST(DateSelectedSetter, StoresRecomputesRedrawsAndNotifiesLast) {
  ControlHarness h(true);
  const Date march4 = Date::FromSerial(Date::FromCivil(2001, 3, 4).Serial(), 0.25);
  h.control.SetDateSelected(march4);
  EXPECT_EQ(h.control.DateSelected(), march4);  // the time of day is kept
  EXPECT_EQ(h.control.Statistics().StatsDate.Midnight(), march4.Midnight());
  EXPECT_EQ(h.view.calls, (Calls{"RefreshGrid"}));
  EXPECT_EQ(h.events.events, (Calls{"NewDateSelected false"}));
  EXPECT_EQ(h.site.notifications, (Calls{"DateSelected"}));
}

TEST(DateSelectedSetter, DrawsNothingBeforeShownOrWhileTheGridIsBusy) {
  ControlHarness h;
  h.control.SetDateSelected(Date::FromCivil(2001, 3, 4));
  EXPECT_EQ(h.view.calls, Calls{});
  EXPECT_EQ(h.events.events, Calls{});

  orvanta::control::TestAccess::State(h.control).ready = true;
  {
    const MirtCtl::GridBusyGuard busy(h.control);
    h.control.SetDateSelected(Date::FromCivil(2001, 3, 5));
  }
  EXPECT_EQ(h.view.calls, Calls{});
  EXPECT_EQ(h.control.DateSelected(), Date::FromCivil(2001, 3, 5));
  EXPECT_FALSE(h.control.State().gridBusy);
}

TEST(DateSelectedSetter, AYearOutsideTheListReloadsItFirst) {
  const struct {
    Date date;
    Calls calls;
  } cases[] = {
      {Date::FromCivil(2150, 5, 5), {"LoadYearList(2150, 4)", "RefreshGrid"}},
      {Date::FromCivil(102, 1, 1), {"LoadYearList(102, 4)", "RefreshGrid"}},
      {Date::FromCivil(9998, 12, 31), {"LoadYearList(9998, 4)", "RefreshGrid"}},
      {Date::FromCivil(2004, 12, 31), {"RefreshGrid"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToIsoString(c.date));
    ControlHarness h(true);
    h.control.SetCalendarType(2);  // Regular: its month lists stop at the end of the dates
    h.ClearRecords();
    h.control.SetDateSelected(c.date);
    EXPECT_EQ(h.control.DateSelected(), c.date);
    EXPECT_EQ(h.view.calls, c.calls);
    EXPECT_EQ(h.site.notifications, (Calls{"DateSelected"}));
  }
}

TEST(DateSelectedSetter, AYearOutside102To9998ShowsTheMessageAndChangesNothing) {
  for (const Date refused : {Date::FromCivil(101, 12, 31), Date::FromCivil(100, 1, 1),
                             Date::FromCivil(9999, 1, 1), Date::FromCivil(20000, 1, 1)}) {
    SCOPED_TRACE(ToIsoString(refused));
    ControlHarness h(true);
    const engine::DateStatistics before = h.control.Statistics();
    h.control.SetDateSelected(refused);
    EXPECT_EQ(h.site.messages, Calls{"Date selected is out of range for Orvanta Calendar"});
    EXPECT_EQ(h.control.DateSelected(), kFirstOf2000);
    EXPECT_EQ(h.control.Statistics(), before);
    EXPECT_EQ(h.site.notifications, (Calls{"DateSelected"}));
    EXPECT_EQ(h.view.calls, Calls{});
    EXPECT_EQ(h.events.events, Calls{});
  }
}

TEST(DateSelectedSetter, ARangeErrorChangesNothingButStillNotifies) {
  // A Fiscal month list of 99 periods from mid-9998 runs past 9999.
  const Date late = Date::FromCivil(9998, 6, 15);
  const struct {
    const char* name;
    std::pair<int, int> listed;
  } cases[] = {{"year not listed", {1996, 2004}}, {"year listed", {9990, 9998}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControlHarness h(true);
    h.control.SetMonthRange(99);
    h.view.listed = c.listed;
    const ControlState before = h.control.State();
    h.ClearRecords();
    EXPECT_THROW(h.control.SetDateSelected(late), DateRangeError);
    EXPECT_EQ(h.control.DateSelected(), before.dateSelected);
    EXPECT_EQ(h.control.Statistics(), before.statistics);
    EXPECT_EQ(h.control.State().laterMonths, before.laterMonths);
    EXPECT_EQ(h.view.listed, c.listed);
    EXPECT_EQ(h.view.calls, Calls{});
    EXPECT_EQ(h.site.notifications, (Calls{"DateSelected"}));
    EXPECT_EQ(h.events.events, Calls{});
  }
}

TEST(DateSelectedSetter, ARangeErrorAfterTheYearListMovedPutsTheListBack) {
  ControlHarness h(true);
  // A handler run by the reload widens the month range, so that the date
  // checked before the reload fails after it.
  h.view.onLoadYearList = [&] {
    h.view.onLoadYearList = nullptr;
    orvanta::control::TestAccess::State(h.control).monthRange = 99;
  };
  const ControlState before = h.control.State();
  EXPECT_THROW(h.control.SetDateSelected(Date::FromCivil(9995, 6, 15)), DateRangeError);
  EXPECT_EQ(h.control.DateSelected(), before.dateSelected);
  EXPECT_EQ(h.control.Statistics(), before.statistics);
  EXPECT_EQ(h.view.listed, (std::pair{1996, 2004}));
  EXPECT_EQ(h.view.calls, (Calls{"LoadYearList(9995, 4)", "LoadYearList(2000, 4)", "RefreshGrid"}));
  EXPECT_FALSE(h.control.State().gridBusy);
  EXPECT_EQ(h.site.notifications, (Calls{"DateSelected"}));
}

TEST(DateSelectedSetter, AHandlerThatSelectsAnotherDateWins) {
  ControlHarness h(true);
  const Date handlers = Date::FromCivil(2000, 2, 2);
  h.events.onNewDateSelected = [&](bool&) {
    if (h.control.DateSelected() != handlers) h.control.SetDateSelected(handlers);
  };
  h.control.SetDateSelected(Date::FromCivil(2000, 1, 10));
  EXPECT_EQ(h.control.DateSelected(), handlers);
  EXPECT_EQ(h.control.Statistics().StatsDate, handlers);
  EXPECT_EQ(h.events.events, (Calls{"NewDateSelected false", "NewDateSelected false"}));
  EXPECT_EQ(h.site.notifications, (Calls{"DateSelected", "DateSelected"}));
  // Both draws come after the handler's date was stored.
  EXPECT_EQ(h.view.calls, (Calls{"RefreshGrid", "RefreshGrid"}));
}

// --- An option whose recomputation fails is put back.

// Not shown yet, nothing is drawn, but the figures follow every option.
TEST(OptionSetters, BeforeShownTheFiguresFollowTheOptions) {
  ControlHarness h;
  h.control.SetDateSelected(Date::FromCivil(2024, 5, 15));  // a Wednesday
  h.ClearRecords();

  h.control.SetCalendarType(2);
  h.control.SetFirstDayOfWeek(2);
  EXPECT_EQ(h.control.Statistics().BeginMonth, Date::FromCivil(2024, 5, 1));
  EXPECT_EQ(h.control.Statistics().BeginWeek, Date::FromCivil(2024, 5, 13));
  h.control.SetMonthRange(3);
  EXPECT_EQ(h.control.PriorMonths().size(), 3U);
  EXPECT_TRUE(h.view.calls.empty());
  EXPECT_TRUE(h.events.events.empty());

  // Refused as a shown control refuses: the option stays as it was.
  h.control.SetDateSelected(Date::FromCivil(9998, 6, 15));
  h.control.SetMonthRange(99);
  const engine::DateStatistics before = h.control.Statistics();
  EXPECT_THROW(h.control.SetCalendarType(1), DateRangeError);
  EXPECT_EQ(h.control.CalendarType(), 2);
  EXPECT_EQ(h.control.Statistics(), before);
}

TEST(OptionSetters, ARangeErrorOnRedrawPutsTheOldValueBack) {
  ControlHarness h;
  h.control.SetCalendarType(2);
  h.control.SetMonthRange(99);
  h.control.SetDateSelected(Date::FromCivil(9998, 6, 15));  // fine in a Regular calendar
  orvanta::control::TestAccess::State(h.control).ready = true;
  const ControlState before = h.control.State();
  h.ClearRecords();

  EXPECT_THROW(h.control.SetCalendarType(1), DateRangeError);
  EXPECT_EQ(h.control.CalendarType(), 2);
  EXPECT_EQ(h.control.DateSelected(), before.dateSelected);
  EXPECT_EQ(h.control.Statistics(), before.statistics);
  EXPECT_EQ(h.site.notifications, (Calls{"CalendarType"}));
  EXPECT_EQ(h.view.calls, (Calls{"RefreshGrid(recompute)", "LoadMonthList", "RefreshGrid"}));
  EXPECT_FALSE(h.control.State().gridBusy);
}

// --- The switches

TEST(ShowDateStatisticsSetter, RaisesItsEventOnlyOnceShownEvenWithoutAChange) {
  ControlHarness h;
  h.control.SetShowDateStatistics(true);
  EXPECT_TRUE(h.control.ShowDateStatistics());
  EXPECT_EQ(h.events.events, Calls{});

  orvanta::control::TestAccess::State(h.control).ready = true;
  h.control.SetShowDateStatistics(true);
  EXPECT_EQ(h.events.events, (Calls{"NewShowDateStatistics true"}));
  EXPECT_EQ(h.site.notifications, (Calls{"ShowDateStatistics", "ShowDateStatistics"}));
  EXPECT_EQ(h.view.calls, Calls{});
}

TEST(ShowDateStatisticsSetter, WhatTheHandlerAssignsIsKept) {
  ControlHarness h(true);
  h.events.onNewShowDateStatistics = [](bool& bShow) { bShow = !bShow; };
  h.control.SetShowDateStatistics(true);
  EXPECT_FALSE(h.control.ShowDateStatistics());
}

TEST(SkipToSameDayNumberSetter, ReselectsTheDateOnlyWhenItChanges) {
  ControlHarness h;
  h.control.SetCalendarType(2);
  const Date jan31 = Date::FromCivil(2000, 1, 31);
  h.control.SetDateSelected(jan31);
  h.ClearRecords();

  h.control.SetSkipToSameDayNumber(false);
  EXPECT_EQ(h.site.notifications, (Calls{"SkipToSameDayNumber"}));

  h.ClearRecords();
  h.control.SetSkipToSameDayNumber(true);
  EXPECT_EQ(h.site.notifications, (Calls{"SkipToSameDayNumber", "DateSelected"}));
  EXPECT_EQ(h.control.DateSelected(), jan31);
  EXPECT_EQ(h.control.Statistics().NextMonth, Date::FromCivil(2000, 2, 29));
  EXPECT_EQ(h.control.Statistics(), ComputeStatistics(jan31, h.control.Settings()).statistics);
}

TEST(Methods, RefreshGridRecomputesWheneverItsArgumentIsGiven) {
  ControlHarness h(true);
  h.control.RefreshGrid();
  h.control.RefreshGrid(Variant(false));
  h.control.RefreshHeading();
  EXPECT_EQ(h.view.calls, (Calls{"RefreshGrid", "RefreshGrid(recompute)", "RefreshHeading"}));
  EXPECT_EQ(h.events.events, (Calls{"NewDateSelected false"}));
}

}  // namespace
}  // namespace orvanta::control
