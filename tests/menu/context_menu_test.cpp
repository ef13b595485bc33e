// Opening the context menu: which mouse releases open it, which items it
// shows, the captions and marks it writes, and where it pops up.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/menu/menu_harness.h"

namespace orvanta::menu::test {
namespace {

using Names = std::vector<std::string>;

// Fixture for opening the menu: Open chooses the menu kind and calendar type, shows the control on
// a date, empties the logs and then right-clicks, so each assertion sees only what that one
// opening produced.
class OpeningTest : public ::testing::Test {
 protected:
  void Open(std::int32_t kind, Date d, std::int32_t calendarType = kRegular) {
    h.control.SetContextMenu(kind);
    h.control.SetCalendarType(calendarType);
    h.ShowOn(d);
    // Clearing comes after ShowOn and before the click, so anything logged while showing cannot
    // leak into the test. EachKindOfMenuShowsItsItems relies on this when it expects exactly one
    // popup after each Open.
    h.ClearLogs();
    h.RightClick();
  }

  std::string Caption(std::string_view item) { return h.Item(item).Caption(); }
  bool Checked(std::string_view item) { return h.Item(item).Checked(); }

  MenuHarness h;
};

// Each case opens one kind of menu and compares the visible top-level items in order. The last
// case repeats kHolidaysOnly after kBoth, so items shown by the larger menu must be hidden again
// rather than left over.
TEST_F(OpeningTest, EachKindOfMenuShowsItsItems) {
  const struct {
    std::int32_t kind;
    Names shown;
  } cases[] = {
      {kHolidaysOnly, {"mnuXWeekend", "mnuXStdHDay", "mnuXYrHDay"}},
      {kOptionsOnly,
       {"mnuCTYP", "mnuFDOW", "mnuFMOY", "mnuLOFM", "mnuFWIY", "mnuDummy1", "mnuHiliteHolidays",
        "mnuShowDateStatistics", "mnuSkipToSameDayNumber"}},
      {kBoth,
       {"mnuCTYP", "mnuFDOW", "mnuFMOY", "mnuLOFM", "mnuFWIY", "mnuDummy1", "mnuHiliteHolidays",
        "mnuShowDateStatistics", "mnuSkipToSameDayNumber", "mnuDummy2", "mnuHoliday"}},
      // Back to fewer items after more: each opening sets them all.
      {kHolidaysOnly, {"mnuXWeekend", "mnuXStdHDay", "mnuXYrHDay"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Open(c.kind, D(2000, 1, 1));
    // A missing or extra popup ends the case here, before Shown() is compared.
    ASSERT_EQ(h.popups.size(), 1U);
    EXPECT_EQ(h.Shown(), c.shown);
  }
  // These submenus are checked after the loop's last opening: the holiday submenu lists its three
  // items and the month submenu lists all twelve.
  EXPECT_EQ(h.Shown("mnuHoliday"), (Names{"mnuWeekend", "mnuStdHDay", "mnuYrHDay"}));
  EXPECT_EQ(h.Shown("mnuFMOY").size(), 12U);
}

// Left, middle, 0 and 3 are released over both the day grid and the heading, and none of them pops
// up the menu. After that, kNone blocks the right button too, so no opening runs and the
// placeholder captions survive.
TEST_F(OpeningTest, OnlyTheRightButtonOpensAndNeverWithNone) {
  h.control.SetContextMenu(kBoth);
  h.ShowOn(D(2000, 1, 1));
  for (const int button :
       std::initializer_list<int>{toolkit::kLeftButton, toolkit::kMiddleButton, 0, 3}) {
    h.Days().UserMouseUp(button, 0, 0, 0);
    h.Heading().UserMouseUp(button, 0, 0, 0);
  }
  EXPECT_EQ(h.backend.PopupCount(), 0);

  h.control.SetContextMenu(kNone);
  h.Days().UserMouseUp(toolkit::kRightButton, 0, 0, 0);
  h.Heading().UserMouseUp(toolkit::kRightButton, 0, 0, 0);
  EXPECT_EQ(h.backend.PopupCount(), 0);
  // The placeholders were never replaced.
  EXPECT_EQ(Caption("mnuCTYP"), "Calendar Type");
  EXPECT_EQ(Caption("mnuHoliday"), "<Holiday>");
}

// One right-click pops up at the selected cell's lower-right corner. The popups list then grows
// with each further click, since the logs are not cleared between them.
TEST_F(OpeningTest, PopsUpAtTheLowerRightCornerOfTheSelectedDaysCell) {
  // Saturday 1 January 2000 stands in the last column of the first row.
  Open(kBoth, D(2000, 1, 1));
  ASSERT_EQ(h.popups.size(), 1U);
  EXPECT_EQ(h.popups[0].x, 3345);
  EXPECT_EQ(h.popups[0].y, 1162);

  // Over the heading, with the pointer anywhere, and over another cell:
  // still the selected date's cell.
  h.Heading().UserMouseUp(toolkit::kRightButton, toolkit::kShiftKey, 100, 50);
  h.Days().UserMouseUp(toolkit::kRightButton, 0, 2000, 1500);
  ASSERT_EQ(h.popups.size(), 3U);
  for (const Popup& popup : h.popups) {
    EXPECT_EQ(popup.x, 3345);
    EXPECT_EQ(popup.y, 1162);
  }
  EXPECT_EQ(h.Selected(), D(2000, 1, 1));
}

// Works out the expected corner on its own: the grid's left edge plus the widths of columns 0 to
// 3, and its top plus the heights of rows 0 to 3. Both are rounded with nearbyint to match the
// popup's whole-number point.
TEST_F(OpeningTest, ThePointFollowsTheSelectedCell) {
  // Wednesday 19 January 2000: row 3, column 3 of January's grid.
  Open(kOptionsOnly, D(2000, 1, 19));
  const toolkit::Grid& grid = h.view.CalGrid();
  ASSERT_EQ(h.control.State().selectedRow, 3);
  ASSERT_EQ(h.control.State().selectedCol, 3);
  float right = grid.Left();
  for (int c = 0; c <= 3; ++c) right += grid.ColWidth(c);
  float bottom = grid.Top();
  for (int r = 0; r <= 3; ++r) bottom += grid.RowHeight(r);
  ASSERT_EQ(h.popups.size(), 1U);
  EXPECT_EQ(h.popups[0].x, std::nearbyint(right));
  EXPECT_EQ(h.popups[0].y, std::nearbyint(bottom));
}

TEST(CellCorner, RoundsHalvesToEvenAndHoldsSumsAtTheIntegersEnds) {
  toolkit::headless::HeadlessBackend backend;
  toolkit::headless::HeadlessGrid grid(backend, "CalGrid", 2, 2);  // cells 600 x 240
  const struct {
    toolkit::Twips left, top;
    PopupPoint corner;
  } cases[] = {
      {0.5F, 0.5F, {600, 240}},
      {1.5F, 2.5F, {602, 242}},
      {0.75F, 0.25F, {601, 240}},
      {40000, -40000, {32767, -32768}},
  };
  for (const auto& c : cases) {
    grid.SetBounds({c.left, c.top, 1200, 480});
    EXPECT_EQ(CellCorner(grid, 0, 0), c.corner) << c.left << ", " << c.top;
  }
  grid.SetBounds({0, 0, 1200, 480});
  // From the origin, cell 1,1's corner is the grid's own width and height.
  EXPECT_EQ(CellCorner(grid, 1, 1), (PopupPoint{1200, 480}));
}

// FirstDayOfWeek 2 is Monday, since mnuFDOW1 is Sunday, and LengthOfFiscalMonth 2 is 13x4. Each
// top caption names the value in force in its own words, so "January" and "7 Days" appear without
// the items' extra blanks.
TEST_F(OpeningTest, OptionSubmenusNameTheValuesInForce) {
  h.control.SetFirstWeekInYear(7);
  h.control.SetFirstMonthOfYear(1);
  h.control.SetFirstDayOfWeek(2);
  h.control.SetLengthOfFiscalMonth(2);
  Open(kOptionsOnly, D(2000, 1, 1));
  EXPECT_EQ(Caption("mnuCTYP"), "CalendarType is Regular");
  EXPECT_EQ(Caption("mnuFDOW"), "FirstDayOfWeek is Monday");
  EXPECT_EQ(Caption("mnuFMOY"), "FirstMonthOfYear is January");
  EXPECT_EQ(Caption("mnuLOFM"), "LengthOfFiscalMonth is 13x4");
  EXPECT_EQ(Caption("mnuFWIY"), "FirstWeekInYear is 7 Days");
  // The items keep their own captions, blanks included.
  EXPECT_EQ(Caption("mnuFMOY1"), "January ");
  EXPECT_EQ(Caption("mnuFWIY1"), "1+ Days ");
  EXPECT_EQ(Caption("mnuFWIY7"), "7    Days");

  h.control.SetCalendarType(kFiscal);
  h.control.SetFirstMonthOfYear(12);
  // A second right-click with no new Open rewrites the captions from the changed options.
  h.RightClick();
  EXPECT_EQ(Caption("mnuCTYP"), "CalendarType is Fiscal");
  EXPECT_EQ(Caption("mnuFMOY"), "FirstMonthOfYear is December");
}

// Counts down from 4 to 1, so each opening follows one that had a different length. names is
// indexed by length - 1, and exactly one of the four items is checked each time.
TEST_F(OpeningTest, TheFiscalMonthCaptionNamesEveryLayout) {
  const char* const names[] = {"4-4-5", "13x4", "4-5-4", "5-4-4"};
  for (std::int32_t length = 4; length >= 1; --length) {
    SCOPED_TRACE(length);
    h.control.SetLengthOfFiscalMonth(length);
    Open(kOptionsOnly, D(2000, 1, 1), kFiscal);
    EXPECT_EQ(Caption("mnuLOFM"), std::string("LengthOfFiscalMonth is ") + names[length - 1]);
    EXPECT_EQ(Caption("mnuLOFM" + std::to_string(length)), names[length - 1]);
    for (int item = 1; item <= 4; ++item) {
      EXPECT_EQ(Checked("mnuLOFM" + std::to_string(item)), item == length) << item;
    }
  }
}

// A holidays-only opening writes neither the option captions nor the holiday submenu's
// placeholders.
TEST_F(OpeningTest, HolidaysOnlyLeavesTheOptionCaptionsAlone) {
  Open(kHolidaysOnly, D(2000, 1, 1));
  EXPECT_EQ(Caption("mnuCTYP"), "Calendar Type");
  EXPECT_EQ(Caption("mnuFWIY"), "First Week In Year");
  EXPECT_EQ(Caption("mnuWeekend"), "<Weekend>");
  EXPECT_EQ(Caption("mnuHoliday"), "<Holiday>");
}

// mnuCTYP1 is Fiscal and mnuCTYP2 is Regular. The fiscal-month and first-week submenus are enabled
// only for Fiscal, and skipping to the same day only for Regular.
TEST_F(OpeningTest, CheckMarksAndEnabledStatesFollowTheCalendarType) {
  for (const std::int32_t type : {kRegular, kFiscal}) {
    SCOPED_TRACE(type);
    Open(kOptionsOnly, D(2000, 1, 1), type);
    const bool fiscal = type == kFiscal;
    EXPECT_EQ(h.Item("mnuLOFM").Enabled(), fiscal);
    EXPECT_EQ(h.Item("mnuFWIY").Enabled(), fiscal);
    EXPECT_EQ(h.Item("mnuSkipToSameDayNumber").Enabled(), !fiscal);
    EXPECT_TRUE(h.Item("mnuCTYP").Enabled());
    EXPECT_EQ(Checked("mnuCTYP1"), fiscal);
    EXPECT_EQ(Checked("mnuCTYP2"), !fiscal);
  }
}

// The weekend digits are 1 and 7, the standard list holds 12/25, and the year section names only
// 2001. So for 2000 the Monday is standard, not a weekend, and not a year holiday.
TEST_F(OpeningTest, BothMarksTheSubmenuItemsAndNamesTheDate) {
  // Monday 25 December 2000, a standard holiday only.
  h.control.SetHolidays("17|12/25,|;2001:12/25,");
  Open(kBoth, D(2000, 12, 25));
  EXPECT_EQ(Caption("mnuWeekend"), "Monday is not a Weekend Day");
  EXPECT_EQ(Caption("mnuStdHDay"), "12/25 is a Standard Holiday");
  EXPECT_EQ(Caption("mnuYrHDay"), "12/25 is not a 2000 Holiday");
  EXPECT_EQ(Caption("mnuHoliday"), "Holiday: Monday 12/25/2000");
  EXPECT_FALSE(Checked("mnuWeekend"));
  EXPECT_TRUE(Checked("mnuStdHDay"));
  EXPECT_FALSE(Checked("mnuYrHDay"));
  // The top-level items are Holidays_Only's.
  EXPECT_EQ(Caption("mnuXWeekend"), "<X-Weekend>");
}

TEST_F(OpeningTest, HolidaysOnlyMarksTheTopLevelItems) {
  h.control.SetHolidays("17||;2000:1/1,");
  Open(kHolidaysOnly, D(2000, 1, 1));
  EXPECT_EQ(Caption("mnuXWeekend"), "Saturday is a Weekend Day");
  EXPECT_EQ(Caption("mnuXStdHDay"), "1/1 is not a Standard Holiday");
  EXPECT_EQ(Caption("mnuXYrHDay"), "1/1 is a 2000 Holiday");
  EXPECT_TRUE(Checked("mnuXWeekend"));
  EXPECT_FALSE(Checked("mnuXStdHDay"));
  EXPECT_TRUE(Checked("mnuXYrHDay"));
  EXPECT_EQ(Caption("mnuWeekend"), "<Weekend>");
}

// The stray "x:" does not end the 2000 segment, so 1/3 is found there. The caption has to agree
// with IsDateAHoliday.
TEST_F(OpeningTest, TheYearItemStatesWhatTheHolidayTestFinds) {
  // A stray colon inside the year's segment does not end it.
  h.control.SetHolidays("||;2000:1/3,x:1/4,");
  Open(kHolidaysOnly, D(2000, 1, 3));
  Date d = D(2000, 1, 3);
  ASSERT_TRUE(h.control.IsDateAHoliday(d));
  EXPECT_EQ(Caption("mnuXYrHDay"), "1/3 is a 2000 Holiday");
  EXPECT_TRUE(Checked("mnuXYrHDay"));
}

// Any one source, weekend, standard or year, makes the date a Holiday. In the last case, text
// without '|' yields no holiday for Saturday 1/1.
TEST_F(OpeningTest, TheSubmenuCaptionSaysWhetherTheDayIsAnyHoliday) {
  const struct {
    std::string holidays;
    Date date;
    std::string caption;
  } cases[] = {
      {"17|", D(2000, 1, 1), "Holiday: Saturday 1/1/2000"},
      {"17|", D(2000, 1, 3), "Non-Holiday: Monday 1/3/2000"},
      {"|1/3,|", D(2000, 1, 3), "Holiday: Monday 1/3/2000"},
      {"||;2000:1/3,", D(2000, 1, 3), "Holiday: Monday 1/3/2000"},
      {"17,7/4,12/25", D(2000, 1, 1), "Non-Holiday: Saturday 1/1/2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.holidays);
    h.control.SetHolidays(c.holidays);
    Open(kBoth, c.date);
    EXPECT_EQ(Caption("mnuHoliday"), c.caption);
  }
}

// "1/1," appears inside "11/1," as text, but neither the standard nor the year lookup may match it
// there.
TEST_F(OpeningTest, AKeyIsNeverFoundInsideALongerEntry) {
  h.control.SetHolidays("|11/1,|;2000:11/1,");
  Open(kBoth, D(2000, 1, 1));
  EXPECT_EQ(Caption("mnuStdHDay"), "1/1 is not a Standard Holiday");
  EXPECT_EQ(Caption("mnuYrHDay"), "1/1 is not a 2000 Holiday");
}

// After SetDateSelected the mark still reflects 12/25 until the next right-click recomputes it for
// 12/26.
TEST_F(OpeningTest, MarksAreTakenAfreshForTheDateSelectedAtEachOpening) {
  h.control.SetHolidays("|12/25,|");
  Open(kBoth, D(2000, 12, 25));
  EXPECT_TRUE(Checked("mnuStdHDay"));
  h.control.SetDateSelected(D(2000, 12, 26));
  // Not kept in line between openings.
  EXPECT_TRUE(Checked("mnuStdHDay"));
  h.RightClick();
  EXPECT_FALSE(Checked("mnuStdHDay"));
  EXPECT_EQ(Caption("mnuStdHDay"), "12/26 is not a Standard Holiday");
}

}  // namespace
}  // namespace orvanta::menu::test
