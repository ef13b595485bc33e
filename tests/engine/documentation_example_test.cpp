// The "Example:" lines of the engine's headers, one test per header, so that
// the documented values stay true.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanta/engine/calendar_functions.h"
#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/clock.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/date_statistics.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_edits.h"
#include "orvanta/engine/holiday_text.h"
#include "orvanta/engine/statistics.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;

TEST(DocumentationExample, Date) {
  // FromSerial and FromCivil are usable in constant expressions.
  static_assert(Date::FromSerial(36526) == Date::FromCivil(2000, 1, 1));
  static_assert(Date::FromCivil(2000, 1, 1).Serial() == 36526);
  EXPECT_EQ(Date::FromSerial(36526), D(2000, 1, 1));
  // -1.25 is 1899-12-29 at a quarter of the day, not 1899-12-28.
  EXPECT_EQ(Date::FromOle(-1.25), Date::FromSerial(test::SerialOf(1899, 12, 29), 0.25));
  try {
    CheckInRange(Date::FromCivil(10000, 1, 1), "EndOfYear");
    ADD_FAILURE() << "no DateRangeError";
  } catch (const DateRangeError& error) {
    EXPECT_STREQ(error.what(),
                 "EndOfYear 10000-01-01 is outside the valid dates 0100-01-01..9999-12-31");
  }
}

TEST(DocumentationExample, DateOperations) {
  static_assert(Weekday(Date::FromCivil(2000, 1, 1), 1) == 7);
  // The same Saturday is day 6 when weeks start on Monday.
  static_assert(Weekday(Date::FromCivil(2000, 1, 1), 2) == 6);
  EXPECT_EQ(DateAdd(DateInterval::Month, 1, D(2000, 1, 31)), D(2000, 2, 29));
  EXPECT_TRUE(IsDate("2-29-2000"));
}

TEST(DocumentationExample, CalendarFunctions) {
  EXPECT_EQ(GetBeginYear(D(2000, 3, 15), test::Regular(FirstMonthOfYear::July)), D(1999, 7, 1));
  // With Sunday weeks and the four-day rule, the year holding 2004-01-02 began on 2002-12-29, so
  // it runs past 364 days.
  EXPECT_EQ(
      GetBeginYear(D(2004, 1, 2),
                   test::Fiscal(FirstDayOfWeek::Sunday, FirstMonthOfYear::January,
                                FirstWeekInYear::Four_Days, LengthOfFiscalMonth::Four_Four_Five)),
      D(2002, 12, 29));
  EXPECT_EQ(WeekdayOrdinal(D(2000, 11, 1), D(2000, 11, 14)), 2);
  // The ordinal and the day are passed as variables because these functions take them as lvalues;
  // MakeValidDate writes the clamped day back.
  int ordinal = 5;
  // The 26th is the last time its weekday occurs in January 2001, so asking for the fifth gives
  // it.
  EXPECT_EQ(NthWeekdayInMonth(ordinal, 6, D(2001, 1, 1)), D(2001, 1, 26));
  int day = 31;
  EXPECT_EQ(MakeValidDate(day, 4, 2000), D(2000, 4, 30));
  EXPECT_EQ(day, 30);
}

TEST(DocumentationExample, DateStatistics) {
  const engine::DateStatistics s =
      ComputeStatistics(D(2000, 11, 14),
                        test::Regular(FirstMonthOfYear::January, false, FirstDayOfWeek::Monday))
          .statistics;
  EXPECT_EQ(s.WeekdayNumberInMonth, 232);
}

TEST(DocumentationExample, Statistics) {
  const CalendarSettings s =
      test::Regular(FirstMonthOfYear::January, true, FirstDayOfWeek::Sunday, 3);
  // From 2000-01-31, the next three months land on Feb 29, Mar 31 and Apr 30, at 29, 60 and 90
  // days on.
  EXPECT_EQ(test::ToVector(ComputeStatistics(D(2000, 1, 31), s).laterMonths),
            (std::vector<int>{29, 60, 90}));
}

TEST(DocumentationExample, Clock) {
  EXPECT_EQ(Today(FixedClock(Date::FromSerial(36526, 0.5))), D(2000, 1, 1));
}

TEST(DocumentationExample, HolidayText) {
  // Splitting and joining the weekend, standard and per-year parts gives back the same text.
  const char* const text = "17|7/4,12/25,|;2000:1/3,;2001:7/5,";
  EXPECT_EQ(HolidayParts::Split(text).Joined(), text);
  EXPECT_EQ(HolidayParts::Split("17|7/4,|;2000:1/3,").standardHolidays, "7/4,");
  // Only the 2000 section is returned, with its entries followed by ";".
  EXPECT_EQ(HolidaysForYear(";2000:7/5,;2001:1/2,", 2000), "7/5,;");
}

TEST(DocumentationExample, HolidayCalendar) {
  const HolidayCalendar independence("17|7/4,|");
  EXPECT_TRUE(independence.IsDateAHoliday(D(2000, 7, 4)));
  // 2000-07-08 counts as a holiday because it is a Saturday, one of the weekend days "17".
  EXPECT_TRUE(independence.IsDateAHoliday(D(2000, 7, 8)));
  EXPECT_FALSE(independence.IsDateAHoliday(D(2000, 7, 5)));
  // Saturday 2000-01-01 skips Sunday and lands on Monday.
  EXPECT_EQ(HolidayCalendar("17|").NextWorkDay(D(2000, 1, 1)), D(2000, 1, 3));
}

TEST(DocumentationExample, HolidayEdits) {
  HolidayParts weekend{"17", "", ""};
  // Toggling Sunday, digit 1, off "17" leaves "7" and returns false; toggling it back on appends
  // the digit rather than restoring the order.
  EXPECT_FALSE(ToggleWeekendDay(weekend, D(2000, 1, 2)));  // a Sunday
  EXPECT_EQ(weekend.weekendDays, "7");
  EXPECT_TRUE(ToggleWeekendDay(weekend, D(2000, 1, 2)));
  EXPECT_EQ(weekend.weekendDays, "71");

  HolidayParts standard{"", "11/1,", ""};
  EXPECT_TRUE(ToggleStandardHoliday(standard, D(2000, 1, 1)));
  EXPECT_EQ(standard.standardHolidays, "11/1,1/1,");

  HolidayParts perYear{"", "", ""};
  // The first holiday of a year creates its ";year:" section.
  EXPECT_TRUE(ToggleYearHoliday(perYear, D(2000, 12, 25)));
  EXPECT_EQ(perYear.yearHolidays, ";2000:12/25,");
}

}  // namespace
}  // namespace orvanta
