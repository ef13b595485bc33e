// The context menu's tree, and its check marks and enabled states, which
// the setters keep in line with the options in force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/dispatch_table.h"
#include "tests/control/control_harness.h"

namespace orvanta::control {
namespace {

using testing::ControlHarness;
using testing::FakeSite;
using toolkit::MenuItem;
using toolkit::Variant;

// One line an item, depth-first: indentation, name, the caption in quotes.
void Dump(const MenuItem& item, int depth, std::string& out) {
  out += std::string(2 * depth, ' ') + item.Name() + " \"" + item.Caption() + "\"\n";
  for (const auto& child : item.Children()) Dump(*child, depth + 1, out);
}

TEST(ContextMenuTree, HoldsEveryItemInMenuOrderWithItsFirstCaption) {
  FakeSite site;
  const FixedClock clock(testing::kToday);
  MirtCtl control(site, clock);
  std::string tree;
  Dump(control.ContextMenuTree(), 0, tree);
  EXPECT_EQ(tree,
            "mnuCalOpt \"Options\"\n"
            "  mnuCTYP \"Calendar Type\"\n"
            "    mnuCTYP1 \"Fiscal\"\n"
            "    mnuCTYP2 \"Regular\"\n"
            "  mnuFDOW \"First Day Of Week\"\n"
            "    mnuFDOW1 \"Sunday\"\n"
            "    mnuFDOW2 \"Monday\"\n"
            "    mnuFDOW3 \"Tuesday\"\n"
            "    mnuFDOW4 \"Wednesday\"\n"
            "    mnuFDOW5 \"Thursday\"\n"
            "    mnuFDOW6 \"Friday\"\n"
            "    mnuFDOW7 \"Saturday\"\n"
            "  mnuFMOY \"First Month Of Year\"\n"
            "    mnuFMOY1 \"January \"\n"
            "    mnuFMOY2 \"February\"\n"
            "    mnuFMOY3 \"March\"\n"
            "    mnuFMOY4 \"April\"\n"
            "    mnuFMOY5 \"May\"\n"
            "    mnuFMOY6 \"June\"\n"
            "    mnuFMOY7 \"July\"\n"
            "    mnuFMOY8 \"August\"\n"
            "    mnuFMOY9 \"September\"\n"
            "    mnuFMOY10 \"October\"\n"
            "    mnuFMOY11 \"November\"\n"
            "    mnuFMOY12 \"December\"\n"
            "  mnuLOFM \"Length Of Fiscal Months\"\n"
            "    mnuLOFM1 \"4-4-5\"\n"
            "    mnuLOFM2 \"13x4\"\n"
            "    mnuLOFM3 \"4-5-4\"\n"
            "    mnuLOFM4 \"5-4-4\"\n"
            "  mnuFWIY \"First Week In Year\"\n"
            "    mnuFWIY1 \"1+ Days \"\n"
            "    mnuFWIY2 \"2+ Days\"\n"
            "    mnuFWIY3 \"3+ Days\"\n"
            "    mnuFWIY4 \"4+ Days\"\n"
            "    mnuFWIY5 \"5+ Days\"\n"
            "    mnuFWIY6 \"6+ Days\"\n"
            "    mnuFWIY7 \"7    Days\"\n"
            "  mnuDummy1 \"-\"\n"
            "  mnuHiliteHolidays \"Hilite Holidays\"\n"
            "  mnuShowDateStatistics \"Show Date Statistics\"\n"
            "  mnuSkipToSameDayNumber \"Skip To Same Day #\"\n"
            "  mnuToday \"Go to Today\"\n"
            "  mnuDummy2 \"-\"\n"
            "  mnuHoliday \"<Holiday>\"\n"
            "    mnuWeekend \"<Weekend>\"\n"
            "    mnuStdHDay \"<StdHDay>\"\n"
            "    mnuYrHDay \"<YrHDay>\"\n"
            "  mnuXWeekend \"<X-Weekend>\"\n"
            "  mnuXStdHDay \"<X-StdHDay>\"\n"
            "  mnuXYrHDay \"<X-YrHDay>\"\n");
}

// The names of the items that carry a check mark, depth-first.
std::vector<std::string> Checked(const MenuItem& item) {
  std::vector<std::string> names;
  if (item.Checked()) names.push_back(item.Name());
  for (const auto& child : item.Children()) {
    for (std::string& name : Checked(*child)) names.push_back(std::move(name));
  }
  return names;
}

TEST(ContextMenuChecks, ANewControlShowsTheValuesItsGettersRead) {
  // Nothing stored yet: every option reads as 1.
  FakeSite site;
  const FixedClock clock(testing::kToday);
  MirtCtl control(site, clock);
  MenuItem& menu = control.ContextMenuTree();
  EXPECT_EQ(Checked(menu),
            (std::vector<std::string>{"mnuCTYP1", "mnuFDOW1", "mnuFMOY1", "mnuLOFM1", "mnuFWIY1"}));
  EXPECT_TRUE(menu.Find("mnuLOFM")->Enabled());
  EXPECT_TRUE(menu.Find("mnuFWIY")->Enabled());
  EXPECT_FALSE(menu.Find("mnuSkipToSameDayNumber")->Enabled());
  EXPECT_EQ(site.notifications, std::vector<std::string>{});
}

TEST(ContextMenuChecks, EachOptionGroupMarksTheValueInForce) {
  const struct {
    const char* property;
    const char* group;
    int count;
  } groups[] = {
      {"CalendarType", "mnuCTYP", 2},      {"FirstDayOfWeek", "mnuFDOW", 7},
      {"FirstMonthOfYear", "mnuFMOY", 12}, {"LengthOfFiscalMonth", "mnuLOFM", 4},
      {"FirstWeekInYear", "mnuFWIY", 7},
  };
  for (const auto& g : groups) {
    ControlHarness h;
    const MenuItem& submenu = *h.control.ContextMenuTree().Find(g.group);
    for (int value = 1; value <= g.count; ++value) {
      SCOPED_TRACE(std::string(g.property) + " = " + std::to_string(value));
      PutProperty(h.control, g.property, Variant(std::int32_t{value}));
      const std::string item = g.group + std::to_string(value);
      EXPECT_EQ(Checked(submenu), std::vector<std::string>{item});
      // A refused value leaves the mark where it is.
      PutProperty(h.control, g.property, Variant(std::int32_t{g.count + 1}));
      EXPECT_EQ(Checked(submenu), std::vector<std::string>{item});
    }
  }
}

TEST(ContextMenuChecks, TheCalendarTypeEnablesItsOwnRules) {
  ControlHarness h;
  MenuItem& menu = h.control.ContextMenuTree();
  for (const bool regular : {true, false}) {
    SCOPED_TRACE(regular ? "Regular" : "Fiscal");
    h.control.SetCalendarType(regular ? 2 : 1);
    EXPECT_EQ(menu.Find("mnuLOFM")->Enabled(), !regular);
    EXPECT_EQ(menu.Find("mnuFWIY")->Enabled(), !regular);
    EXPECT_EQ(menu.Find("mnuSkipToSameDayNumber")->Enabled(), regular);
    // Items of the submenus stay enabled; their submenu decides.
    EXPECT_TRUE(menu.Find("mnuLOFM1")->Enabled());
  }
}

TEST(ContextMenuChecks, TheSwitchesShowTheirStoredValues) {
  ControlHarness h;
  MenuItem& menu = h.control.ContextMenuTree();
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    h.control.SetHiliteHolidays(on);
    h.control.SetShowDateStatistics(on);
    h.control.SetSkipToSameDayNumber(on);
    EXPECT_EQ(menu.Find("mnuHiliteHolidays")->Checked(), on);
    EXPECT_EQ(menu.Find("mnuShowDateStatistics")->Checked(), on);
    EXPECT_EQ(menu.Find("mnuSkipToSameDayNumber")->Checked(), on);
  }
}

}  // namespace
}  // namespace orvanta::control
