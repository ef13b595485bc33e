// Option commands: the item's value through the public setter, then
// NewOptions, also when nothing changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/menu/menu_harness.h"

namespace orvanta::menu::test {
namespace {

using Lines = std::vector<std::string>;
using control::MirtCtl;

class OptionCommandTest : public ::testing::Test {
 protected:
  OptionCommandTest() {
    h.control.SetContextMenu(kOptionsOnly);
    h.control.SetCalendarType(kRegular);
    h.ShowOn(D(2000, 1, 19));
    h.ClearLogs();
  }

  MenuHarness h;
};

TEST_F(OptionCommandTest, EveryItemAssignsItsValue) {
  const struct {
    std::string_view submenu;
    std::int32_t (MirtCtl::*getter)() const;
    int items;
  } groups[] = {
      {"mnuCTYP", &MirtCtl::CalendarType, 2},      {"mnuFDOW", &MirtCtl::FirstDayOfWeek, 7},
      {"mnuFMOY", &MirtCtl::FirstMonthOfYear, 12}, {"mnuLOFM", &MirtCtl::LengthOfFiscalMonth, 4},
      {"mnuFWIY", &MirtCtl::FirstWeekInYear, 7},
  };
  for (const auto& group : groups) {
    // Backwards, so that every choice changes the value.
    for (int k = group.items; k >= 1; --k) {
      const std::string item = std::string(group.submenu) + std::to_string(k);
      SCOPED_TRACE(item);
      h.ClearLogs();
      h.Choose(item);
      EXPECT_EQ((h.control.*group.getter)(), k);
      EXPECT_TRUE(h.Item(item).Checked());
      ASSERT_FALSE(h.log.lines.empty());
      EXPECT_EQ(h.log.lines.back(), "NewOptions");
      EXPECT_EQ(std::count(h.log.lines.begin(), h.log.lines.end(), "NewOptions"), 1);
    }
  }
}

TEST_F(OptionCommandTest, ANewValueIsSetAndRedrawnBeforeNewOptions) {
  h.Choose("mnuFDOW2");
  EXPECT_EQ(h.control.FirstDayOfWeek(), 2);
  EXPECT_EQ(h.changed, (Lines{"FirstDayOfWeek"}));
  EXPECT_EQ(h.Heading().CellAt(0, 0).text.substr(0, 1), "M");
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected false", "NewOptions"}));
  // Wednesday 19 January now stands in the third column.
  EXPECT_EQ(h.control.State().selectedCol, 2);
}

TEST_F(OptionCommandTest, TheCheckedItemChangesNothingAndStillRaisesNewOptions) {
  const int paints = h.Days().PaintCount();
  h.Choose("mnuCTYP2");
  EXPECT_EQ(h.control.CalendarType(), kRegular);
  EXPECT_EQ(h.changed, (Lines{"CalendarType"}));
  EXPECT_EQ(h.log.lines, (Lines{"NewOptions"}));
  EXPECT_EQ(h.Days().PaintCount(), paints);
}

TEST_F(OptionCommandTest, SwitchesFlipTheirProperty) {
  h.Choose("mnuHiliteHolidays");
  EXPECT_TRUE(h.control.HiliteHolidays());
  EXPECT_TRUE(h.Item("mnuHiliteHolidays").Checked());
  h.Choose("mnuHiliteHolidays");
  EXPECT_FALSE(h.control.HiliteHolidays());
  EXPECT_EQ(h.log.lines, (Lines{"NewOptions", "NewOptions"}));

  h.ClearLogs();
  h.Choose("mnuShowDateStatistics");
  EXPECT_TRUE(h.control.ShowDateStatistics());
  EXPECT_EQ(h.log.lines, (Lines{"NewShowDateStatistics true", "NewOptions"}));

  h.ClearLogs();
  h.Choose("mnuSkipToSameDayNumber");
  EXPECT_TRUE(h.control.SkipToSameDayNumber());
  EXPECT_TRUE(h.Item("mnuSkipToSameDayNumber").Checked());
  EXPECT_EQ(h.log.lines.back(), "NewOptions");
  EXPECT_EQ(h.changed.front(), "SkipToSameDayNumber");
}

TEST_F(OptionCommandTest, HiliteHolidaysShowsAtTheNextRedraw) {
  h.control.SetHolidays("|1/20,|");
  h.Choose("mnuHiliteHolidays");
  // Thursday 20 January: row 3, column 4.
  EXPECT_FALSE(h.Days().CellAt(3, 4).italic);
  h.control.RefreshGrid();
  EXPECT_TRUE(h.Days().CellAt(3, 4).italic);
}

}  // namespace
}  // namespace orvanta::menu::test
