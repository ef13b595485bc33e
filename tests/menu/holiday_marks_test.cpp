// The marks and captions the holiday items show, from the Holidays parts.
#include "menu/holiday_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_edits.h"

namespace orvanta::menu {
namespace {

Date D(int year, unsigned month, unsigned day) {
  return Date::FromCivil(year, month, day);
}

// The year mark, and the command that flips it, agree with the holiday
// look-up on any text: a year's segment runs from its first label to the
// first ";", whatever labels or colons stand in it.
TEST(YearMark, AgreesWithTheHolidayLookUpAndItsCommandFlipsIt) {
  const struct {
    std::string_view yearHolidays;
    Date date;
    bool marked;
  } cases[] = {
      {";2000:1/3,x:1/4,", D(2000, 1, 3), true},     {";2000:1/3,x:1/4,", D(2000, 1, 4), false},
      {";2000:1/1,;99:", D(2000, 1, 1), true},       {";2000:1/1,;2001:7/4,", D(2000, 7, 4), false},
      {";2000:1/1,;2001:7/4,", D(2001, 7, 4), true}, {";2000:1/1,2001:7/4,", D(2000, 7, 4), false},
      {";2000:1/1,2001:7/4,", D(2001, 7, 4), true},  {";1500:3/3,;500:3/4,", D(500, 3, 4), true},
      {";1500:3/3,", D(500, 3, 3), false},           {";2000:11/3,", D(2000, 1, 3), false},
      {";2000:1/3,1/3,x,1/3,", D(2000, 1, 3), true}, {";2000:;2000:1/3,", D(2000, 1, 3), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.yearHolidays) + " " + std::to_string(Year(c.date)));
    HolidayParts parts;
    parts.yearHolidays = c.yearHolidays;
    EXPECT_EQ(IsYearMarked(parts, c.date), c.marked);
    EXPECT_EQ(HolidayCalendar(parts.Joined()).IsDateAHoliday(c.date), c.marked);
    EXPECT_EQ(ToggleYearHoliday(parts, c.date), !c.marked);
    EXPECT_EQ(IsYearMarked(parts, c.date), !c.marked);
    EXPECT_EQ(HolidayCalendar(parts.Joined()).IsDateAHoliday(c.date), !c.marked);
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
      {"||;2000:1/1,;99:", false, false, true},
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
