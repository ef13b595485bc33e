// HolidayRules and WorkDays as a host sets them: the grid marks what the
// rules give and not the make-up work days, the selection counts the same
// days, a malformed text changes nothing, and a form keeps both.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "control/saved_properties.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "tests/view/calendar_harness.h"
#include "toolkit/property_bag.h"

namespace orvanta::view::test {
namespace {

class HolidayRules : public ::testing::Test {
 protected:
  void SetUp() override {
    h.control.SetCalendarType(kRegular);
    h.control.SetHiliteHolidays(true);
    h.control.SetHolidays("17|");
  }

  CalendarHarness h;
};

// November 2026: Thanksgiving is Thursday the 26th (row 4, column 4 of the
// page from 1 November); Saturday the 14th is made a work day.
TEST_F(HolidayRules, TheGridMarksRuleDaysAndNotMakeUpWorkDays) {
  h.ShowOn(D(2026, 11, 2));
  ASSERT_EQ(h.FirstCellDate(), D(2026, 11, 1));
  EXPECT_FALSE(h.Days().CellAt(3, 4).italic);
  EXPECT_TRUE(h.Days().CellAt(1, 6).italic);  // Saturday 14 November

  h.control.SetHolidayRules("11/4Thu=Thanksgiving Day");
  h.control.SetWorkDays("2026-11-14=Make-up day");
  EXPECT_TRUE(h.Days().CellAt(3, 4).italic);
  EXPECT_FALSE(h.Days().CellAt(1, 6).italic);
  Date thanksgiving = D(2026, 11, 26);
  EXPECT_TRUE(h.control.IsDateAHoliday(thanksgiving));
  EXPECT_EQ(h.control.State().holidayCalendar.HolidayName(thanksgiving), "Thanksgiving Day");

  // The month's work days: 21 weekdays, less Thanksgiving, plus the 14th.
  h.control.SetSelectionMode(4);
  EXPECT_EQ(h.control.SelectionWorkDays(), 21);
  Date first = D(2026, 11, 1);
  Date last = D(2026, 11, 30);
  EXPECT_EQ(h.control.WorkDaysBetween(first, last), 21);
}

TEST_F(HolidayRules, AMalformedEntryIsRefusedAndChangesNothing) {
  h.ShowOn(D(2026, 11, 2));
  h.control.SetHolidayRules("11/4Thu=Thanksgiving Day");
  int notices = h.backend.PropertyChangedCount();
  try {
    h.control.SetHolidayRules("1/1=New Year; 11/4Thx");
    ADD_FAILURE() << "accepted";
  } catch (const HolidayEntryError& e) {
    EXPECT_EQ(e.Entry(), 2);
    EXPECT_NE(std::string(e.what()).find("\"11/4Thx\""), std::string::npos) << e.what();
  }
  EXPECT_THROW(h.control.SetWorkDays("2026-11-31"), HolidayEntryError);
  EXPECT_EQ(h.control.HolidayRules(), "11/4Thu=Thanksgiving Day");
  EXPECT_EQ(h.control.WorkDays(), "");
  EXPECT_EQ(h.backend.PropertyChangedCount(), notices);
  EXPECT_TRUE(h.Days().CellAt(3, 4).italic);
}

// A bag that keeps what is written.
class MapBag final : public toolkit::PropertyBag {
 public:
  toolkit::Variant ReadProperty(std::string_view key,
                                const toolkit::Variant& defaultValue) const override {
    const auto found = values.find(std::string(key));
    return found == values.end() ? defaultValue : found->second;
  }
  void WriteProperty(std::string_view key, const toolkit::Variant& value,
                     const toolkit::Variant&) override {
    values[std::string(key)] = value;
  }
  std::map<std::string, toolkit::Variant> values;
};

TEST_F(HolidayRules, AFormKeepsBothAndAnOlderFormHasNeither) {
  h.control.SetHolidayRules("Easter-2=Good Friday");
  h.control.SetWorkDays("2026-01-04");
  MapBag bag;
  h.control.WriteProperties(bag);
  EXPECT_EQ(bag.values.at("HolidayRules"), toolkit::Variant("Easter-2=Good Friday"));
  EXPECT_EQ(bag.values.at("WorkDays"), toolkit::Variant("2026-01-04"));

  CalendarHarness other;
  other.control.ReadProperties(bag);
  Date goodFriday = D(2026, 4, 3);
  EXPECT_TRUE(other.control.IsDateAHoliday(goodFriday));
  EXPECT_EQ(other.control.WorkDays(), "2026-01-04");

  bag.values.erase("HolidayRules");
  bag.values.erase("WorkDays");
  other.control.ReadProperties(bag);
  EXPECT_EQ(other.control.HolidayRules(), "");
  EXPECT_FALSE(other.control.IsDateAHoliday(goodFriday));

  // A damaged form is refused whole, naming the key and the entry.
  bag.values["HolidayRules"] = toolkit::Variant("Easter+x");
  try {
    other.control.ReadProperties(bag);
    ADD_FAILURE() << "accepted";
  } catch (const control::SavedPropertyError& e) {
    EXPECT_EQ(e.Key(), "HolidayRules");
    EXPECT_NE(std::string(e.what()).find("\"Easter+x\""), std::string::npos) << e.what();
  }
  EXPECT_EQ(other.control.HolidayRules(), "");
}

}  // namespace
}  // namespace orvanta::view::test
