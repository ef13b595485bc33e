// Saved properties read into and written from a live control.
#include "control/saved_properties.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "control/mirt_ctl.h"
#include "tests/control/control_harness.h"
#include "toolkit/property_bag.h"

namespace orvanta::control::testing {
namespace {

using toolkit::Variant;

// A bag that keeps what is written, as a host's form does.
class MapBag final : public toolkit::PropertyBag {
 public:
  Variant ReadProperty(std::string_view key, const Variant& defaultValue) const override {
    const auto found = values.find(std::string(key));
    return found == values.end() ? defaultValue : found->second;
  }
  void WriteProperty(std::string_view key, const Variant& value,
                     const Variant& defaultValue) override {
    values[std::string(key)] = value;
    defaults[std::string(key)] = defaultValue;
  }
  std::map<std::string, Variant> values;
  std::map<std::string, Variant> defaults;
};

// A new control reads "17|" and answers as the tool's default does; saving
// writes what it holds and changes nothing in it.
TEST(WriteProperties, ANewControlKnowsItsWeekendsAndSavingChangesNothing) {
  FakeSite site;
  FixedClock clock{kToday};
  MirtCtl control{site, clock};
  control.Initialize();
  control.InitProperties();
  Date saturday = Date::FromCivil(2000, 1, 1);
  Date from = Date::FromCivil(2024, 12, 20);
  Date to = Date::FromCivil(2025, 1, 10);
  EXPECT_EQ(control.Holidays(), "17|");
  EXPECT_TRUE(control.IsDateAHoliday(saturday));
  EXPECT_EQ(control.WorkDaysBetween(from, to), 16);

  MapBag bag;
  control.WriteProperties(bag);
  EXPECT_EQ(bag.values.at("Holidays"), Variant("17|"));
  EXPECT_EQ(control.Holidays(), "17|");
  EXPECT_EQ(control.WorkDaysBetween(from, to), 16);
  EXPECT_TRUE(site.notifications.empty());

  // A text emptied on purpose is saved as it is, and so read back.
  control.SetHolidays("");
  site.notifications.clear();
  control.WriteProperties(bag);
  EXPECT_EQ(bag.values.at("Holidays"), Variant(""));
  EXPECT_EQ(control.Holidays(), "");
  EXPECT_FALSE(control.IsDateAHoliday(saturday));
  EXPECT_TRUE(site.notifications.empty());
}

// The year list shows 0102..9998, and a date near either end has figures
// beyond the valid dates: a new control selects the nearest day that has a
// page and figures.
TEST(Initialize, TodayAtTheEndsOfTheDatesSelectsTheNearestDateWithFigures) {
  const struct {
    Date today;
    Date selected;
  } cases[] = {
      {Date::FromCivil(9999, 12, 31), Date::FromCivil(9998, 12, 31)},
      {Date::FromCivil(9999, 1, 1), Date::FromCivil(9998, 12, 31)},
      {Date::FromCivil(100, 1, 1), Date::FromCivil(102, 1, 1)},
      {Date::FromCivil(2010, 6, 15), Date::FromCivil(2010, 6, 15)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToIsoString(c.today));
    FakeSite site;
    FixedClock clock{c.today};
    MirtCtl control{site, clock};
    ASSERT_NO_THROW(control.Initialize());
    EXPECT_EQ(control.DateSelected(), c.selected);
    EXPECT_EQ(control.Statistics().StatsDate, c.selected);
  }
}

TEST(ReadProperties, ASetterThatFailsPartWayChangesNothing) {
  ControlHarness h(true);
  h.control.SetMonthRange(12);
  h.control.SetDateSelected(Date::FromCivil(9998, 6, 15));
  const ControlState before = h.control.State();
  const auto listed = h.view.listed;
  ASSERT_EQ(listed, (std::pair{9990, 9998}));
  // FirstDayOfWeek and the rest are applied first; SkipToSameDayNumber
  // comes last and recomputes with a month range that reaches beyond 9999.
  MapBag bag;
  bag.values["FirstDayOfWeek"] = Variant(std::int16_t{2});
  bag.values["MonthRange"] = Variant(std::int16_t{99});
  bag.values["Holidays"] = Variant("1|");
  bag.values["SkipToSameDayNumber"] = Variant(true);
  EXPECT_THROW(h.control.ReadProperties(bag), DateRangeError);

  const ControlState& after = h.control.State();
  EXPECT_EQ(after.firstDayOfWeek, before.firstDayOfWeek);
  EXPECT_EQ(after.monthRange, before.monthRange);
  EXPECT_EQ(after.holidays, before.holidays);
  EXPECT_EQ(after.dateSelected, before.dateSelected);
  EXPECT_EQ(after.statistics, before.statistics);
  EXPECT_EQ(after.laterMonths, before.laterMonths);
  EXPECT_EQ(after.colours, before.colours);
  EXPECT_EQ(after.ready, before.ready);
  // The year span read meanwhile had moved the list to today's years.
  EXPECT_EQ(h.view.listed, listed);
}

// What a read may change: the options, the selection with its figures,
// the colours and the readiness, and the view's year list.
struct Observed {
  ControlState state;
  std::optional<std::pair<int, int>> listed;

  bool operator==(const Observed& other) const {
    const ControlState& a = state;
    const ControlState& b = other.state;
    return listed == other.listed && a.dateSelected == b.dateSelected &&
           a.calendarType == b.calendarType && a.firstDayOfWeek == b.firstDayOfWeek &&
           a.firstMonthOfYear == b.firstMonthOfYear &&
           a.lengthOfFiscalMonth == b.lengthOfFiscalMonth &&
           a.firstWeekInYear == b.firstWeekInYear && a.yearSpan == b.yearSpan &&
           a.monthRange == b.monthRange && a.contextMenu == b.contextMenu &&
           a.showDateStatistics == b.showDateStatistics &&
           a.skipToSameDayNumber == b.skipToSameDayNumber && a.hiliteHolidays == b.hiliteHolidays &&
           a.showWeekNumbers == b.showWeekNumbers && a.showToday == b.showToday &&
           a.holidays == b.holidays && a.colours == b.colours && a.statistics == b.statistics &&
           a.priorMonths == b.priorMonths && a.laterMonths == b.laterMonths && a.ready == b.ready &&
           a.gridBusy == b.gridBusy;
  }
};

Observed Observe(const ControlHarness& h) {
  return {h.control.State(), h.view.listed};
}

// The message of what call throws; empty when it throws nothing.
template <typename Call>
std::string Outcome(Call&& call) {
  try {
    call();
  } catch (const SavedPropertyError& e) {
    return std::string("SavedPropertyError: ") + e.what();
  } catch (const DateRangeError& e) {
    return std::string("DateRangeError: ") + e.what();
  }
  return {};
}

// The dry run refuses exactly what reading the bag into the shown control,
// and recomputing its page afterwards, refuses; whatever its answer, the
// control, its view, its host and its menu hear of nothing.
TEST(CheckProperties, RefusesWhatTheReadRefusesAndChangesNothing) {
  const auto bag = [](std::initializer_list<std::pair<const std::string, Variant>> values) {
    MapBag b;
    b.values = values;
    return b;
  };
  const struct {
    const char* name;
    Date selected;
    MapBag bag;
    std::string refusal;  // the start of the outcome; empty when accepted
  } cases[] = {
      {"text for a number", kFirstOf2000,
       bag({{"YearSpan", Variant(std::int16_t{8})}, {"CalendarType", Variant("Regular")}}),
       "SavedPropertyError: saved property \"CalendarType\" is not a number"},
      {"beyond an Integer", kFirstOf2000, bag({{"MonthRange", Variant(std::int32_t{100000})}}),
       "SavedPropertyError"},
      // The missing CalendarType reads as Fiscal; 99 periods run past 9999.
      {"figures beyond 9999", Date::FromCivil(9998, 12, 31),
       bag({{"MonthRange", Variant(std::int16_t{99})}}), "DateRangeError"},
      {"figures before 0100", Date::FromCivil(102, 1, 1),
       bag({{"MonthRange", Variant(std::int16_t{99})}}), "DateRangeError"},
      // Refused part way, by the reselection that SkipToSameDayNumber sets
      // off after the other values are in.
      {"reselection part way", Date::FromCivil(9998, 6, 15),
       bag({{"FirstDayOfWeek", Variant(std::int16_t{2})},
            {"MonthRange", Variant(std::int16_t{99})},
            {"SkipToSameDayNumber", Variant(true)}}),
       "DateRangeError"},
      {"a good bag", Date::FromCivil(9998, 12, 31),
       bag({{"CalendarType", Variant(std::int16_t{2})},
            {"MonthRange", Variant(std::int16_t{6})},
            {"YearSpan", Variant(std::int16_t{8})},
            {"Holidays", Variant("1|")},
            {"ShowWeekNumbers", Variant(true)},
            {"SkipToSameDayNumber", Variant(true)}}),
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ControlHarness h(true);
    h.control.SetMonthRange(12);
    h.control.SetDateSelected(c.selected);
    int menuMarks = 0;
    h.control.SetMenuMarksObserver([&] { ++menuMarks; });
    h.ClearRecords();
    const Observed before = Observe(h);

    const std::string checked = Outcome([&] { h.control.CheckProperties(c.bag); });
    EXPECT_EQ(checked.substr(0, c.refusal.size()), c.refusal);
    EXPECT_EQ(c.refusal.empty(), checked.empty()) << checked;
    EXPECT_TRUE(Observe(h) == before);
    EXPECT_TRUE(h.site.notifications.empty());
    EXPECT_TRUE(h.site.messages.empty());
    EXPECT_TRUE(h.view.calls.empty());
    EXPECT_TRUE(h.events.events.empty());
    EXPECT_EQ(menuMarks, 0);

    const std::string read = Outcome([&] {
      h.control.ReadProperties(c.bag);
      h.control.RefreshGrid(Variant(true));
    });
    EXPECT_EQ(read, checked);
    EXPECT_EQ(Observe(h) == before, !checked.empty());
  }
}

// The colour scheme is saved only when not Classic, and a form from before
// it reads as Classic.
TEST(SavedProperties, TheColorSchemeIsSavedOnlyWhenSystem) {
  ControlHarness h;
  MapBag saved;
  h.control.WriteProperties(saved);
  EXPECT_EQ(saved.defaults.at("ColorScheme"), Variant(std::int16_t{1}));
  EXPECT_EQ(saved.values.at("ColorScheme"), Variant(std::int16_t{1}));

  h.control.SetColorScheme(2);
  saved.values.clear();
  h.control.WriteProperties(saved);
  EXPECT_EQ(saved.values.at("ColorScheme"), Variant(std::int16_t{2}));

  ControlHarness other;
  other.control.ReadProperties(saved);
  EXPECT_EQ(other.control.ColorScheme(), 2);
  MapBag before;  // a form without the key
  other.control.ReadProperties(before);
  EXPECT_EQ(other.control.ColorScheme(), 1);
}

// The two keys added later default to off, so that a form saved before
// them reads back as it was and a control with both off saves nothing new.
TEST(SavedProperties, TheWeekColumnAndTodayMarkDefaultToOff) {
  const struct {
    std::string_view key;
    bool (MirtCtl::*get)() const;
    void (MirtCtl::*set)(bool);
  } switches[] = {
      {"ShowWeekNumbers", &MirtCtl::ShowWeekNumbers, &MirtCtl::SetShowWeekNumbers},
      {"ShowToday", &MirtCtl::ShowToday, &MirtCtl::SetShowToday},
  };
  for (const auto& s : switches) {
    SCOPED_TRACE(std::string(s.key));
    const std::string key(s.key);
    ControlHarness h;
    MapBag saved;
    h.control.WriteProperties(saved);
    EXPECT_EQ(saved.defaults.at(key), Variant(false));
    EXPECT_EQ(saved.values.at(key), Variant(false));

    (h.control.*s.set)(true);
    saved.values.clear();
    h.control.WriteProperties(saved);
    EXPECT_EQ(saved.values.at(key), Variant(true));

    MapBag before;  // a form without the key
    h.control.ReadProperties(before);
    EXPECT_FALSE((h.control.*s.get)());
    h.control.ReadProperties(saved);
    EXPECT_TRUE((h.control.*s.get)());
  }
}

// Every fiscal month layout survives a save and a load (its check mark:
// tests/menu/context_menu_tree_test.cpp); a value beyond them, as a damaged form may hold, is
// refused as the setter refuses it, and the control keeps what it had.
TEST(ReadProperties, FiscalMonthLengthsRoundTripAndAnUnknownOneIsRefused) {
  for (const std::int32_t length : {2, 3, 4}) {
    SCOPED_TRACE(length);
    ControlHarness saved;
    saved.control.SetLengthOfFiscalMonth(length);
    MapBag bag;
    saved.control.WriteProperties(bag);
    ControlHarness loaded;
    loaded.control.ReadProperties(bag);
    EXPECT_EQ(loaded.control.LengthOfFiscalMonth(), length);
  }
  for (const std::int32_t unknown : {0, 5}) {
    SCOPED_TRACE(unknown);
    ControlHarness h;
    h.control.SetLengthOfFiscalMonth(3);
    MapBag bag;
    bag.values["LengthOfFiscalMonth"] = Variant(unknown);
    h.control.ReadProperties(bag);
    EXPECT_EQ(h.control.LengthOfFiscalMonth(), 3);
  }
}

// The selection mode and the date limits are saved only when set, the
// limits as ISO text; a form reads them back, and a limit that excludes the
// date it holds moves that date once the read is done.
TEST(SavedProperties, SelectionModeAndDateLimitsRoundTripWhenSet) {
  ControlHarness h;
  MapBag saved;
  h.control.WriteProperties(saved);
  EXPECT_EQ(saved.values.at("SelectionMode"), Variant(std::int32_t{1}));
  EXPECT_EQ(saved.defaults.at("SelectionMode"), Variant(std::int16_t{1}));
  EXPECT_TRUE(saved.values.at("MinimumDate").IsEmpty());
  EXPECT_TRUE(saved.defaults.at("MaximumDate").IsEmpty());

  h.control.SetSelectionMode(4);
  h.control.SetMinimumDate(Date::FromSerial(Date::FromCivil(2000, 2, 1).Serial(), 0.5));
  h.control.SetMaximumDate(Date::FromCivil(2000, 12, 31));
  h.control.WriteProperties(saved);
  EXPECT_EQ(saved.values.at("MinimumDate"), Variant("2000-02-01"));
  EXPECT_EQ(saved.values.at("MaximumDate"), Variant("2000-12-31"));

  ControlHarness other;  // 1 January 2000 selected
  other.control.ReadProperties(saved);
  EXPECT_EQ(other.control.SelectionMode(), 4);
  EXPECT_EQ(other.control.MinimumDate(), Date::FromCivil(2000, 2, 1));
  EXPECT_EQ(other.control.MaximumDate(), Date::FromCivil(2000, 12, 31));
  EXPECT_EQ(other.control.DateSelected(), Date::FromCivil(2000, 2, 1));
  EXPECT_EQ(other.control.Statistics().StatsDate, Date::FromCivil(2000, 2, 1));
  // The month runs from 23 January: selected from the limit on.
  EXPECT_EQ(other.control.SelectionStart(), Date::FromCivil(2000, 2, 1));
  EXPECT_EQ(other.control.SelectionEnd(), other.control.Statistics().EndOfMonth);

  // An empty text lifts a limit, as no key does.
  MapBag lifted;
  lifted.values["MinimumDate"] = Variant("");
  other.control.ReadProperties(lifted);
  EXPECT_EQ(other.control.MinimumDate(), std::nullopt);
  EXPECT_EQ(other.control.MaximumDate(), std::nullopt);
}

TEST(ReadProperties, ADamagedDateLimitIsRefusedAndChangesNothing) {
  const struct {
    Variant value;
    std::string message;
  } cases[] = {
      {Variant("2000-02-30"),
       "saved property \"MinimumDate\" is not a date from 0100-01-01 to 9999-12-31 "
       "(YYYY-MM-DD)"},
      {Variant("1/2/2000"),
       "saved property \"MinimumDate\" is not a date from 0100-01-01 to 9999-12-31 "
       "(YYYY-MM-DD)"},
      {Variant(std::int32_t{36526}),
       "saved property \"MinimumDate\" is not a date as text (YYYY-MM-DD)"},
  };
  for (const auto& c : cases) {
    ControlHarness h;
    h.control.SetMinimumDate(Date::FromCivil(1999, 1, 1));
    MapBag bag;
    bag.values["MinimumDate"] = c.value;
    bag.values["SelectionMode"] = Variant(std::int16_t{2});
    try {
      h.control.ReadProperties(bag);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const SavedPropertyError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
    EXPECT_EQ(h.control.MinimumDate(), Date::FromCivil(1999, 1, 1));
    EXPECT_EQ(h.control.SelectionMode(), 1);
  }
}

}  // namespace
}  // namespace orvanta::control::testing
