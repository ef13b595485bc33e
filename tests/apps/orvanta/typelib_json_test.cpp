// orvanta typelib: the automation interface as one line of JSON.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/typelib_command.h"
#include "support/cli_outcome.h"

namespace orvanta::cli {
namespace {

using testing::Outcome;

Outcome Typelib(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunTypelib, args);
}

TEST(TypelibCommand, PrintsOneLineOfJsonInTheDocumentedShape) {
  const Outcome run = Typelib({});
  EXPECT_EQ(run.status, kAllAnswered);
  EXPECT_EQ(run.err, "");
  ASSERT_FALSE(run.out.empty());
  EXPECT_EQ(run.out.find('\n'), run.out.size() - 1);
  EXPECT_EQ(run.out, TypeLibraryJson() + "\n");

  const std::string& json = run.out;
  EXPECT_TRUE(json.starts_with(
      R"({"Library": "OrvantaCalendar", "HelpString": "Orvanta Calendar ActiveX Control", )"
      R"("Members": [{"Name": "DateSelected", "DispId": 1745027124, "Kind": "propput", )"
      R"("Type": "Date", "HelpString": "The selected date.", "Browsable": true}, )"
      R"({"Name": "DateSelected", "DispId": 1745027124, "Kind": "propget", )"));
  for (const std::string_view piece : {
           R"({"Name": "ShowAboutBox", "DispId": -552, "Kind": "method", "Type": "void", )"
           R"("HelpString": "", "Browsable": true})",
           R"({"Name": "Enabled", "DispId": -514, "Kind": "propput", "Type": "Boolean", )"
           R"("HelpString": "", "Browsable": true})",
           R"({"Name": "YearSpan", "DispId": 1745027115, "Kind": "propget", "Type": "Integer", )"
           R"("HelpString": "Gets/Sets the number of years before and after the current year )"
           R"(that will appear in the Year ComboBox.", "Browsable": false})",
           R"x(in the form <monthnumber>/<daynumber> (ex: 17,7/4,12/25)")x",
           R"(], "Events": [{"Name": "NewDateSelected", "DispId": 1, "Arguments": )"
           R"([{"Name": "bWasClicked", "Type": "Boolean", "ByRef": true}]}, )",
           R"({"Name": "NewOptions", "DispId": 3, "Arguments": []}, )"
           R"({"Name": "SelectionChanged", "DispId": 4, "Arguments": []}], "Enums": [)",
           R"({"Name": "mirtLengthOfFiscalMonth", "Members": [{"Name": "Four_Four_Five", )"
           R"("Value": 1}, {"Name": "Thirteen_x_Four", "Value": 2}, {"Name": "Four_Five_Four", )"
           R"("Value": 3}, {"Name": "Five_Four_Four", "Value": 4}]})",
       }) {
    EXPECT_NE(json.find(piece), std::string::npos) << piece;
  }
  EXPECT_TRUE(json.ends_with(R"({"Name": "Month", "Value": 4}, {"Name": "Quarter", "Value": 5}]}]})"
                             "\n"));
}

// The added members come after NextWorkDay, the last original member, and
// before the events.
TEST(TypelibCommand, AddedMembersFollowNextWorkDay) {
  const std::string json = TypeLibraryJson();
  std::size_t at = json.find(R"({"Name": "NextWorkDay", "DispId": 1610809411, "Kind": "method", )");
  ASSERT_NE(at, std::string::npos);
  for (
      const std::string_view next : {
          R"({"Name": "ShowWeekNumbers", "DispId": 1331036161, "Kind": "propput", )"
          R"("Type": "Boolean", "HelpString": "Sets/Gets display of the week numbers)",
          R"({"Name": "ShowWeekNumbers", "DispId": 1331036161, "Kind": "propget", )",
          R"({"Name": "ShowToday", "DispId": 1331036162, "Kind": "propput", "Type": "Boolean", )",
          R"({"Name": "ShowToday", "DispId": 1331036162, "Kind": "propget", )",
          R"({"Name": "WorkDaysBetween", "DispId": 1331036163, "Kind": "method", "Type": "Long", )"
          R"("HelpString": "Returns the number of work days from Date1 to Date2)",
          R"({"Name": "AddWorkDays", "DispId": 1331036164, "Kind": "method", "Type": "Date", )"
          R"("HelpString": "Returns the date Days work days after Date)",
          // Added after the methods, so that every member before keeps its place.
          R"({"Name": "ColorScheme", "DispId": 1331036165, "Kind": "propput", "Type": "Integer", )",
          R"({"Name": "ColorScheme", "DispId": 1331036165, "Kind": "propget", )",
          R"({"Name": "Locale", "DispId": 1331036166, "Kind": "propput", "Type": "String", )",
          R"({"Name": "Locale", "DispId": 1331036166, "Kind": "propget", )",
          R"({"Name": "SelectionMode", "DispId": 1331036167, "Kind": "propput", )"
          R"("Type": "mirtSelectionMode", )",
          R"({"Name": "SelectionMode", "DispId": 1331036167, "Kind": "propget", )",
          R"({"Name": "SelectionStart", "DispId": 1331036168, "Kind": "propget", "Type": "Date", )",
          R"({"Name": "SelectionEnd", "DispId": 1331036169, "Kind": "propget", "Type": "Date", )",
          R"({"Name": "SelectionWorkDays", "DispId": 1331036170, "Kind": "propget", )"
          R"("Type": "Long", )",
          R"({"Name": "MinimumDate", "DispId": 1331036171, "Kind": "propput", "Type": "Date", )",
          R"({"Name": "MinimumDate", "DispId": 1331036171, "Kind": "propget", )",
          R"({"Name": "MaximumDate", "DispId": 1331036172, "Kind": "propput", "Type": "Date", )",
          R"({"Name": "MaximumDate", "DispId": 1331036172, "Kind": "propget", )",
          R"({"Name": "HolidayRules", "DispId": 1331036173, "Kind": "propput", )"
          R"("Type": "String", )",
          R"({"Name": "HolidayRules", "DispId": 1331036173, "Kind": "propget", )",
          R"({"Name": "WorkDays", "DispId": 1331036174, "Kind": "propput", "Type": "String", )",
          R"({"Name": "WorkDays", "DispId": 1331036174, "Kind": "propget", )",
          R"("Browsable": false}], "Events": [)",
      }) {
    SCOPED_TRACE(next);
    const std::size_t found = json.find(next, at + 1);
    ASSERT_NE(found, std::string::npos);
    // No other member lies between.
    EXPECT_GE(json.find(R"({"Name": )", at + 1), found);
    at = found;
  }
}

TEST(TypelibCommand, TakesNoArguments) {
  const Outcome run = Typelib({"--json"});
  EXPECT_EQ(run.status, kBadArguments);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "orvanta typelib: unexpected argument \"--json\" (see --help)\n");
  EXPECT_TRUE(Typelib({"--help"}).out.starts_with("Usage: orvanta typelib\n"));
}

}  // namespace
}  // namespace orvanta::cli
