// The marks and captions the holiday items show, from the Holidays parts.
#include "menu/holiday_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta::menu {
namespace {

Date D(int year, unsigned month, unsigned day) {
  return Date::FromCivil(year, month, day);
}

TEST(YearEntries, RunFromTheLabelToTheNextYearLabel) {
  const struct {
    std::string_view yearHolidays;
    int year;
    std::string entries;
  } cases[] = {
      {"", 2000, ""},
      {";2001:1/1,", 2000, ""},
      {";2000:1/1,12/25,", 2000, "1/1,12/25,"},
      {";2000:1/1,;2001:7/4,", 2000, "1/1,;"},
      {";2000:1/1,;2001:7/4,", 2001, "7/4,"},
      {";2000:", 2000, ""},
      // The label counts only where no digit stands before it.
      {";1500:3/3,;500:3/4,", 500, "3/4,"},
      {";1500:3/3,", 500, ""},
      // A ":" ends the entries four characters before it, whatever the
      // length of the year in front of it.
      {";2000:1/1,;999:7/4,", 2000, "1/1,"},
      {";2000:1/1,;99:7/4,", 2000, "1/1"},
      // A ":" among the first five characters does not end them.
      {";2000:1/1:2/2,", 2000, "1/1:2/2,"},
      // Without a following label, the rest of the text belongs to the year.
      {";2000:1/1,;,7/4,", 2000, "1/1,;,7/4,"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(YearEntries(c.yearHolidays, c.year), c.entries) << c.yearHolidays << " " << c.year;
  }
}

TEST(HolidayMarks, FollowTheThreeParts) {
  const Date saturday = D(2000, 1, 1);
  const struct {
    std::string_view text;
    bool weekend, standard, year;
  } cases[] = {
      {"", false, false, false},
      {"17|1/1,|;2000:1/1,", true, true, true},
      {"7", false, false, false},  // no "|": no parts at all
      {"x7x|11/1,|;2000:11/1,", true, false, false},
      {"|01/01,|;2000:1/1", false, false, false},
      {"||;2001:1/1,;2000:1/1,", false, false, true},
      {"||;12000:1/1,", false, false, false},
      // A label of a shorter year cuts the entries before their comma.
      {"||;2000:1/1,;99:", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const HolidayParts parts = HolidayParts::Split(c.text);
    EXPECT_EQ(IsWeekendMarked(parts, saturday), c.weekend);
    EXPECT_EQ(IsStandardMarked(parts, saturday), c.standard);
    EXPECT_EQ(IsYearMarked(parts, saturday), c.year);
  }
}

TEST(HolidayCaptions, ReadAsSentences) {
  const Date d = D(2000, 7, 4);  // a Tuesday
  EXPECT_EQ(DateEntry(d), "7/4");
  EXPECT_EQ(WeekendCaption(d, true), "Tuesday is a Weekend Day");
  EXPECT_EQ(WeekendCaption(d, false), "Tuesday is not a Weekend Day");
  EXPECT_EQ(StandardCaption(d, true), "7/4 is a Standard Holiday");
  EXPECT_EQ(YearCaption(d, false), "7/4 is not a 2000 Holiday");
  EXPECT_EQ(YearCaption(D(102, 12, 31), true), "12/31 is a 102 Holiday");
  EXPECT_EQ(HolidaySubmenuCaption(d, true), "Holiday: Tuesday 7/4/2000");
  EXPECT_EQ(HolidaySubmenuCaption(d, false), "Non-Holiday: Tuesday 7/4/2000");
}

}  // namespace
}  // namespace orvanta::menu
