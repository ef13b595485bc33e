#include "pages/options_page.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/view/calendar_harness.h"
#include "toolkit/headless/headless_backend.h"

namespace orvanta::pages {
namespace {

using toolkit::Rect;
using Names = std::vector<std::string>;

// The Options page on a placed control with its view; the control's
// property-changed notifications are recorded by name.
class OptionsPageTest : public ::testing::Test {
 protected:
  OptionsPageTest() {
    h.backend.onPropertyChanged = [this](std::string_view name) { changed.emplace_back(name); };
  }

  // Opens the page on the control; the record starts empty.
  void Open() {
    page.SelectionChanged(h.control);
    changed.clear();
  }

  toolkit::headless::HeadlessComboBox& List(int i) {
    return *h.backend.FindComboBox("cboOptions(" + std::to_string(i) + ")");
  }
  toolkit::headless::HeadlessTextBox& Text(std::string_view name) {
    return *h.backend.FindTextBox(name);
  }
  toolkit::headless::HeadlessCheckBox& Check(std::string_view name) {
    return *h.backend.FindCheckBox(name);
  }

  view::test::CalendarHarness h;
  OptionsPage page{h.backend};
  Names changed;
};

TEST_F(OptionsPageTest, HasTheControlsWithTheirPlacesAndTexts) {
  EXPECT_EQ(page.Page().Caption(), "Options");
  EXPECT_EQ(page.Page().Bounds(), (Rect{0, 0, 5805, 3390}));

  const struct {
    std::string_view name;
    std::string_view caption;
    Rect place;
  } labels[] = {
      {"Label1(12)", "Type of Calendar:", {60, 120, 2055, 255}},
      {"Label1(11)", "First Day of the Week:", {60, 783, 2055, 240}},
      {"Label1(10)", "First Month of the Year:", {60, 1431, 2055, 240}},
      {"Label1(9)", "Length of Fiscal Months:", {60, 2079, 2055, 240}},
      {"Label1(8)", "First Week minimum days:", {60, 2730, 2055, 240}},
      {"Label1(3)", "Context Menu", {2370, 1170, 2055, 240}},
      {"Label1(0)", "YearSpan", {2370, 840, 825, 240}},
      {"Label1(1)", "Month Range", {3990, 840, 1035, 240}},
      {"Label1(2)", "Holidays:", {2340, 1800, 645, 240}},
  };
  EXPECT_EQ(page.Labels().size(), std::size(labels));
  for (const auto& expected : labels) {
    const auto* label = h.backend.FindLabel(expected.name);
    ASSERT_NE(label, nullptr) << expected.name;
    EXPECT_EQ(label->Caption(), expected.caption);
    EXPECT_EQ(label->Bounds(), expected.place) << expected.name;
  }

  const struct {
    std::string_view caption;
    Rect place;
  } checks[] = {
      {"Hilite Holidays", {2370, 210, 1305, 195}},
      {"Show Date Statistics", {3810, 210, 1785, 195}},
      {"Skip To Same Day Number", {2370, 510, 3225, 195}},
      {"Show Week Numbers", {2370, 3060, 1875, 195}},
      {"Show Today", {4350, 3060, 1305, 195}},
  };
  const toolkit::CheckBox* boxes[] = {&page.ChkHilite(), &page.ChkStats(), &page.ChkSkip(),
                                      &page.ChkWeekNumbers(), &page.ChkToday()};
  for (std::size_t i = 0; i < std::size(checks); ++i) {
    EXPECT_EQ(boxes[i]->Caption(), checks[i].caption);
    EXPECT_EQ(boxes[i]->Bounds(), checks[i].place);
  }

  EXPECT_EQ(Text("txtYearSpan").Bounds(), (Rect{3210, 810, 465, 285}));
  EXPECT_EQ(Text("txtMonthRange").Bounds(), (Rect{5070, 810, 465, 285}));
  EXPECT_EQ(Text("txtHolidays").Bounds(), (Rect{2340, 2070, 3360, 915}));
  EXPECT_FALSE(Text("txtYearSpan").Style().multiLine);
  EXPECT_EQ(Text("txtHolidays").Style(), (toolkit::TextBoxStyle{true, toolkit::ScrollBars::Both}));
}

TEST_F(OptionsPageTest, ListsHoldTheirEntriesWithTheValuesAsItemData) {
  const std::vector<std::vector<std::string>> entries = {
      {"Fiscal (Default)", "Regular"},
      {"Sunday (Default)", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      {"January (Default)", "February", "March", "April", "May", "June", "July", "August",
       "September", "October", "November", "December"},
      {"4-4-5 (Default)", "13x4", "4-5-4", "5-4-4"},
      {"1+ days (Default)", "2+ days", "3+ days ", "4+ days", "5+ days ", "6+ days ", "7   days "},
      {"None", "Holidays Only", "Options Only", "Both "},
  };
  const Rect places[] = {{90, 360, 2055, 315},  {60, 982, 2055, 315},  {60, 1634, 2055, 315},
                         {60, 2286, 2055, 315}, {60, 2940, 2055, 315}, {2370, 1380, 2055, 315}};
  for (int i = 0; i < OptionsPage::kListCount; ++i) {
    auto& list = List(i);
    EXPECT_EQ(&list, &page.Options(i));
    EXPECT_EQ(list.Style(), toolkit::ComboStyle::DropDownList);
    EXPECT_EQ(list.Bounds(), places[i]) << i;
    std::vector<std::string> texts;
    for (int e = 0; e < list.ListCount(); ++e) {
      texts.push_back(list.List(e));
      EXPECT_EQ(list.ItemData(e), e + 1);
    }
    EXPECT_EQ(texts, entries[static_cast<std::size_t>(i)]) << i;
  }
}

TEST_F(OptionsPageTest, LoadsTheControlsValues) {
  h.control.SetCalendarType(2);
  h.control.SetFirstDayOfWeek(3);
  h.control.SetFirstMonthOfYear(12);
  h.control.SetLengthOfFiscalMonth(2);
  h.control.SetFirstWeekInYear(7);
  h.control.SetContextMenu(4);
  h.control.SetHolidays("1,7|7/4,|");
  h.control.SetMonthRange(24);
  h.control.SetYearSpan(9);
  h.control.SetHiliteHolidays(true);
  h.control.SetShowDateStatistics(true);
  Open();
  EXPECT_TRUE(changed.empty());  // loading reads only
  const int positions[] = {1, 2, 11, 1, 6, 3};
  for (int i = 0; i < OptionsPage::kListCount; ++i) EXPECT_EQ(List(i).ListIndex(), positions[i]);
  EXPECT_EQ(List(4).Text(), "7   days ");
  EXPECT_EQ(Text("txtHolidays").Text(), "1,7|7/4,|");
  EXPECT_EQ(Text("txtMonthRange").Text(), "24");
  EXPECT_EQ(Text("txtYearSpan").Text(), "9");
  EXPECT_EQ(Check("chkHilite").Value(), 1);
  EXPECT_EQ(Check("chkStats").Value(), 1);
  EXPECT_EQ(Check("chkSkip").Value(), 0);

  // Loading again follows the control, a switch turned off included.
  h.control.SetHiliteHolidays(false);
  h.control.SetCalendarType(1);
  Open();
  EXPECT_EQ(Check("chkHilite").Value(), 0);
  EXPECT_EQ(List(0).ListIndex(), 0);
}

// Each fiscal month layout loads into its own entry, and choosing an entry
// applies its layout to the control.
TEST_F(OptionsPageTest, EveryFiscalMonthLayoutLoadsAndApplies) {
  const struct {
    std::int32_t length;
    const char* entry;
  } layouts[] = {{3, "4-5-4"}, {4, "5-4-4"}, {2, "13x4"}, {1, "4-4-5 (Default)"}};
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.entry);
    h.control.SetLengthOfFiscalMonth(layout.length);
    Open();
    EXPECT_EQ(List(3).ListIndex(), layout.length - 1);
    EXPECT_EQ(List(3).Text(), layout.entry);
  }
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.entry);
    List(3).UserChoose(layout.length - 1);
    page.ApplyChanges();
    EXPECT_EQ(h.control.LengthOfFiscalMonth(), layout.length);
  }
}

TEST_F(OptionsPageTest, EveryEditMarksThePageChangedAndNothingOnThePageClearsIt) {
  EXPECT_FALSE(page.Changed());
  Open();
  const std::pair<std::string_view, std::function<void()>> edits[] = {
      {"a list", [&] { List(5).UserChoose(2); }},
      {"the same entry again", [&] { List(5).UserChoose(2); }},
      {"chkHilite", [&] { Check("chkHilite").UserClick(); }},
      {"chkStats", [&] { Check("chkStats").UserClick(); }},
      {"chkSkip", [&] { Check("chkSkip").UserClick(); }},
      {"chkWeekNumbers", [&] { Check("chkWeekNumbers").UserClick(); }},
      {"chkToday", [&] { Check("chkToday").UserClick(); }},
      {"txtYearSpan", [&] { Text("txtYearSpan").UserReplaceText("5"); }},
      {"txtMonthRange", [&] { Text("txtMonthRange").UserReplaceText("6"); }},
      {"txtHolidays", [&] { Text("txtHolidays").UserReplaceText("1|"); }},
  };
  for (const auto& [what, edit] : edits) {
    page.SetChanged(false);  // as the host does after an apply
    edit();
    EXPECT_TRUE(page.Changed()) << what;
  }
  page.ApplyChanges();
  EXPECT_TRUE(page.Changed());
  page.SelectionChanged(h.control);
  EXPECT_TRUE(page.Changed());
}

TEST_F(OptionsPageTest, ApplyWritesAllTwelvePropertiesByNameEvenUnchanged) {
  h.ShowOn(view::test::D(2000, 1, 1));
  Open();
  page.ApplyChanges();
  EXPECT_EQ(changed,
            (Names{"CalendarType", "FirstDayOfWeek", "FirstMonthOfYear", "LengthOfFiscalMonth",
                   "FirstWeekInYear", "ContextMenu", "Holidays", "MonthRange", "YearSpan",
                   "HiliteHolidays", "SkipToSameDayNumber", "ShowDateStatistics"}));
  // Nothing changed: the control shows what it showed.
  EXPECT_EQ(h.Selected(), view::test::D(2000, 1, 1));
  EXPECT_EQ(h.view.ListedYears(), (std::pair{1996, 2004}));
}

// The week column and the today mark load from the control and go back to
// it; they are put only when they differ, so that an Apply of an unedited
// page tells the host what it told before they were offered.
TEST_F(OptionsPageTest, TheWeekColumnAndTodayMarkAreOfferedAndPutWhenChanged) {
  h.control.SetShowToday(true);
  Open();
  EXPECT_EQ(Check("chkWeekNumbers").Value(), 0);
  EXPECT_EQ(Check("chkToday").Value(), 1);

  Check("chkWeekNumbers").UserClick();
  Check("chkToday").UserClick();
  page.ApplyChanges();
  EXPECT_TRUE(h.control.ShowWeekNumbers());
  EXPECT_FALSE(h.control.ShowToday());
  EXPECT_EQ(Names(changed.end() - 2, changed.end()), (Names{"ShowWeekNumbers", "ShowToday"}));
}

TEST_F(OptionsPageTest, ApplyWritesWhatTheUserEdited) {
  Open();
  List(0).UserChoose(1);
  List(1).UserChoose(1);
  List(2).UserChoose(3);
  List(3).UserChoose(1);
  List(4).UserChoose(3);
  List(5).UserChoose(3);
  Text("txtHolidays").UserReplaceText("1,7|12/25,|");  // stored as typed
  Text("txtMonthRange").UserReplaceText("18");
  Text("txtYearSpan").UserReplaceText("6 years");
  Check("chkHilite").UserClick();
  Check("chkSkip").UserClick();
  Check("chkStats").UserClick();
  page.ApplyChanges();
  EXPECT_EQ(h.control.CalendarType(), 2);
  EXPECT_EQ(h.control.FirstDayOfWeek(), 2);
  EXPECT_EQ(h.control.FirstMonthOfYear(), 4);
  EXPECT_EQ(h.control.LengthOfFiscalMonth(), 2);
  EXPECT_EQ(h.control.FirstWeekInYear(), 4);
  EXPECT_EQ(h.control.ContextMenu(), 4);
  EXPECT_EQ(h.control.Holidays(), "1,7|12/25,|");
  EXPECT_EQ(h.control.MonthRange(), 18);
  EXPECT_EQ(h.control.YearSpan(), 6);
  EXPECT_TRUE(h.control.HiliteHolidays());
  EXPECT_TRUE(h.control.SkipToSameDayNumber());
  EXPECT_TRUE(h.control.ShowDateStatistics());
}

TEST_F(OptionsPageTest, NumbersAreReadAsTheirLeadingNumberAndTheSettersValidate) {
  const struct {
    std::string_view text;
    std::int16_t yearSpan;    // from 4
    std::int16_t monthRange;  // from 12
  } cases[] = {
      {"6 years", 6, 6}, {"12.5", 12, 12}, {"13.5", 14, 14}, {" 7 ", 7, 7},
      {"0", 4, 12},  // a YearSpan outside 1..99 is ignored; a MonthRange of 0 is 12
      {"abc", 4, 12},    {"", 4, 12},      {"-5", 4, 1},     {"150", 4, 99},
      {"99.5", 4, 99},   {"0.5", 4, 12},   {"1.5", 2, 2},
  };
  for (const auto& c : cases) {
    h.control.SetYearSpan(4);
    h.control.SetMonthRange(12);
    Open();
    Text("txtYearSpan").UserReplaceText(std::string(c.text));
    Text("txtMonthRange").UserReplaceText(std::string(c.text));
    page.ApplyChanges();
    EXPECT_EQ(h.control.YearSpan(), c.yearSpan) << '"' << c.text << '"';
    EXPECT_EQ(h.control.MonthRange(), c.monthRange) << '"' << c.text << '"';
  }
}

TEST_F(OptionsPageTest, ANumberTooLargeForAnIntegerStopsTheApplyBeforeAnyAssignment) {
  const struct {
    std::string_view yearSpan;
    std::string_view monthRange;
    std::string_view property;
  } cases[] = {
      {"5", "40000", "MonthRange"},
      {"32768", "6", "YearSpan"},  // MonthRange comes first and still stays
      {"5", "-32769", "MonthRange"},
      {"1e400", "6", "YearSpan"},
  };
  for (const auto& c : cases) {
    Open();
    List(0).UserChoose(1);
    Check("chkHilite").UserClick();
    Text("txtYearSpan").UserReplaceText(std::string(c.yearSpan));
    Text("txtMonthRange").UserReplaceText(std::string(c.monthRange));
    try {
      page.ApplyChanges();
      ADD_FAILURE() << "no error for " << c.property;
    } catch (const PageApplyError& e) {
      EXPECT_TRUE(std::string_view(e.what()).starts_with(c.property)) << e.what();
      EXPECT_TRUE(std::string_view(e.what()).ends_with("nothing was applied")) << e.what();
    }
    EXPECT_TRUE(changed.empty()) << c.property;
    EXPECT_EQ(h.control.CalendarType(), 1);
    EXPECT_FALSE(h.control.HiliteHolidays());
    EXPECT_EQ(h.control.YearSpan(), 4);
    EXPECT_EQ(h.control.MonthRange(), 12);
  }
}

TEST_F(OptionsPageTest, ApplyNeedsASelectedControl) {
  EXPECT_THROW(page.ApplyChanges(), std::logic_error);
}

TEST_F(OptionsPageTest, AppliesToTheLastSelectedControlOnly) {
  view::test::CalendarHarness other;
  other.control.SetCalendarType(2);
  page.SelectionChanged(other.control);
  EXPECT_EQ(List(0).ListIndex(), 1);
  Open();  // the first control again
  EXPECT_EQ(List(0).ListIndex(), 0);
  List(1).UserChoose(6);
  page.ApplyChanges();
  EXPECT_EQ(h.control.FirstDayOfWeek(), 7);
  EXPECT_EQ(other.control.FirstDayOfWeek(), 1);
  EXPECT_EQ(other.control.CalendarType(), 2);
}

}  // namespace
}  // namespace orvanta::pages
