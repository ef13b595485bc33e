// The context menu's tree, and its check marks and enabled states, which
// follow the control's options through every setter, and back again when a
// setter puts a refused value back.
#include "menu/context_menu_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "control/dispatch_table.h"
#include "tests/control/control_harness.h"
#include "tests/support/control_state_access.h"

namespace orvanta::menu {
namespace {

using control::ControlState;
using control::MirtCtl;
using control::PutProperty;
using control::TestAccess;
using control::testing::ControlHarness;
using control::testing::FakeSite;
using toolkit::MenuItem;
using toolkit::Variant;

// A bag that keeps what is written, as a host's form does.
class MapBag final : public toolkit::PropertyBag {
 public:
  // A key never written returns the caller's default.
  Variant ReadProperty(std::string_view key, const Variant& defaultValue) const override {
    const auto found = values.find(std::string(key));
    return found == values.end() ? defaultValue : found->second;
  }
  // The third argument is ignored, and writing a key again replaces its value.
  void WriteProperty(std::string_view key, const Variant& value, const Variant&) override {
    values[std::string(key)] = value;
  }
  std::map<std::string, Variant> values;
};

// A control of the control tests' harness with its menu tree.
struct TreeHarness : ControlHarness {
  using ControlHarness::ControlHarness;
  // The tree is built on the base's control, which is constructed before this member.
  ContextMenuTree tree{control};
  // Find's result is dereferenced unchecked, so the name must exist in the tree.
  MenuItem& Item(std::string_view name) { return *tree.Root().Find(name); }
};

// One line an item, depth-first: indentation, name, the caption in quotes.
void Dump(const MenuItem& item, int depth, std::string& out) {
  out += std::string(2 * depth, ' ') + item.Name() + " \"" + item.Caption() + "\"\n";
  for (const auto& child : item.Children()) Dump(*child, depth + 1, out);
}

// The tree of a fresh control is dumped before any opening and compared whole: item order, nesting
// and first captions, with the trailing blanks of "January " and "1+ Days ".
TEST(ContextMenuTree, HoldsEveryItemInMenuOrderWithItsFirstCaption) {
  FakeSite site;
  const FixedClock clock(control::testing::kToday);
  MirtCtl control(site, clock);
  const ContextMenuTree menu(control);
  std::string tree;
  Dump(menu.Root(), 0, tree);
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
  // Names are gathered in pre-order: the item itself, then each child's subtree in turn.
  std::vector<std::string> names;
  if (item.Checked()) names.push_back(item.Name());
  for (const auto& child : item.Children()) {
    for (std::string& name : Checked(*child)) names.push_back(std::move(name));
  }
  return names;
}

// Type 1 is Fiscal, so the fiscal-only submenus are enabled and skipping is not. Building the tree
// sends no notification to the site.
TEST(ContextMenuChecks, ANewControlShowsTheValuesItsGettersRead) {
  // Nothing stored yet: every option reads as 1.
  FakeSite site;
  const FixedClock clock(control::testing::kToday);
  MirtCtl control(site, clock);
  ContextMenuTree tree(control);
  MenuItem& menu = tree.Root();
  EXPECT_EQ(Checked(menu),
            (std::vector<std::string>{"mnuCTYP1", "mnuFDOW1", "mnuFMOY1", "mnuLOFM1", "mnuFWIY1"}));
  EXPECT_TRUE(menu.Find("mnuLOFM")->Enabled());
  EXPECT_TRUE(menu.Find("mnuFWIY")->Enabled());
  EXPECT_FALSE(menu.Find("mnuSkipToSameDayNumber")->Enabled());
  EXPECT_EQ(site.notifications, std::vector<std::string>{});
}

// Each group gets a fresh harness and goes through the dispatch path with values 1 to count,
// expecting exactly one checked item each time. For example, FirstDayOfWeek accepts 7 and refuses
// 8.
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
    TreeHarness h;
    const MenuItem& submenu = h.Item(g.group);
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

// Type 2 is Regular and type 1 is Fiscal, as mnuCTYP2 and mnuCTYP1 show.
TEST(ContextMenuChecks, TheCalendarTypeEnablesItsOwnRules) {
  TreeHarness h;
  MenuItem& menu = h.tree.Root();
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
  TreeHarness h;
  MenuItem& menu = h.tree.Root();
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

// ready is forced on so the setter checks the range. Switching to Fiscal with a 99-month range
// from 9998 throws DateRangeError, and the Regular mark and disabled fiscal submenu return.
TEST(ContextMenuChecks, ARefusedOptionPutsItsMarksBack) {
  TreeHarness h;
  h.control.SetCalendarType(2);
  h.control.SetMonthRange(99);
  h.control.SetDateSelected(Date::FromCivil(9998, 6, 15));  // fine in a Regular calendar
  TestAccess::State(h.control).ready = true;
  EXPECT_THROW(h.control.SetCalendarType(1), DateRangeError);
  EXPECT_TRUE(h.Item("mnuCTYP2").Checked());
  EXPECT_FALSE(h.Item("mnuCTYP1").Checked());
  EXPECT_FALSE(h.Item("mnuLOFM").Enabled());
}

// The handler flips the requested value, so setting true stores false, and the mark follows the
// stored false.
TEST(ContextMenuChecks, WhatTheStatisticsHandlerAssignsIsMarked) {
  TreeHarness h(true);
  h.events.onNewShowDateStatistics = [](bool& bShow) { bShow = !bShow; };
  h.control.SetShowDateStatistics(true);
  EXPECT_FALSE(h.Item("mnuShowDateStatistics").Checked());
}

// Each length is written by one control and read by a fresh one, and the matching item replaces
// the default first item. Length 1 is left out because it would match the default.
TEST(ContextMenuChecks, ReadPropertiesMarksWhatItReadAndAFailedReadPutsTheMarksBack) {
  for (const std::int32_t length : {2, 3, 4}) {
    SCOPED_TRACE(length);
    ControlHarness saved;
    saved.control.SetLengthOfFiscalMonth(length);
    MapBag bag;
    saved.control.WriteProperties(bag);
    TreeHarness loaded;
    loaded.control.ReadProperties(bag);
    EXPECT_TRUE(loaded.Item("mnuLOFM" + std::to_string(length)).Checked());
    EXPECT_FALSE(loaded.Item("mnuLOFM1").Checked());
  }

  // As ReadProperties.ASetterThatFailsPartWayChangesNothing: FirstDayOfWeek
  // is read before the setter that fails.
  TreeHarness h(true);
  h.control.SetMonthRange(12);
  h.control.SetDateSelected(Date::FromCivil(9998, 6, 15));
  MapBag bag;
  bag.values["FirstDayOfWeek"] = Variant(std::int16_t{2});
  bag.values["MonthRange"] = Variant(std::int16_t{99});
  bag.values["Holidays"] = Variant("1|");
  bag.values["SkipToSameDayNumber"] = Variant(true);
  // FirstDayOfWeek 2 is read before the MonthRange setter fails, yet Sunday stays checked.
  EXPECT_THROW(h.control.ReadProperties(bag), DateRangeError);
  EXPECT_TRUE(h.Item("mnuFDOW1").Checked());
  EXPECT_FALSE(h.Item("mnuFDOW2").Checked());
}

}  // namespace
}  // namespace orvanta::menu
