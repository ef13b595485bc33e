// The month-range lists: the corresponding day in each of the next and
// previous MonthRange months or periods, as offsets from the date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvanta/engine/statistics.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
using FDW = FirstDayOfWeek;
using FMY = FirstMonthOfYear;
using FWY = FirstWeekInYear;
using Layout = LengthOfFiscalMonth;

// A Sunday-based fiscal calendar starting in January under the Four_Days first-week rule, with the
// layout and month range left open for each case.
CalendarSettings SundayJanuaryFourDays(Layout layout, int monthRange) {
  return test::Fiscal(FDW::Sunday, FMY::January, FWY::Four_Days, layout, monthRange);
}

// Each case lists day offsets from the date, nearest month first. From 31 January 2000 with the
// same day number: 29 reaches 29 February, 60 reaches 31 March and 90 reaches 30 April. From the
// fifth Friday, 29 December 2000, the Friday number is capped at the last Friday a month has: 26
// January 2001 is +28, and 24 November 2000 is -35.
TEST(MonthRanges, EdgeCases) {
  struct Case {
    const char* name;
    Date date;
    CalendarSettings settings;
    std::vector<int> prior;
    std::vector<int> later;
  };
  const Case cases[] = {
      {"Regular, same day number from 31 January",
       D(2000, 1, 31),
       test::Regular(FMY::January, true, FDW::Sunday, 3),
       {-31, -62, -92},
       {29, 60, 90}},
      {"Regular, same weekday from a fifth Friday",
       D(2000, 12, 29),
       test::Regular(FMY::January, false, FDW::Sunday, 2),
       {-35, -63},
       {28, 56}},
      {"4-4-5, month 2 after a long year",
       D(2004, 2, 15),
       SundayJanuaryFourDays(Layout::Four_Four_Five, 4),
       {-28, -70, -98, -126},
       {28, 63, 91, 119}},
      {"13x4, period 2 after a long year",
       D(2004, 2, 15),
       SundayJanuaryFourDays(Layout::Thirteen_x_Four, 4),
       {-28, -63, -91, -119},
       {28, 56, 84, 112}},
      {"4-4-5, week 2 of month 5",
       D(2004, 5, 12),
       SundayJanuaryFourDays(Layout::Four_Four_Five, 3),
       {-28, -63, -91},
       {28, 63, 91}},
      {"4-4-5, week 1 of month 7",
       D(2004, 7, 4),
       SundayJanuaryFourDays(Layout::Four_Four_Five, 4),
       {-35, -63, -91, -126},
       {28, 56, 91, 119}},
      {"4-4-5, week 6 of month 12",
       D(2004, 1, 2),
       SundayJanuaryFourDays(Layout::Four_Four_Five, 3),
       {-42, -70, -98},
       {28, 56, 91}},
      {"13x4, week 5 of period 13",
       D(2004, 1, 2),
       SundayJanuaryFourDays(Layout::Thirteen_x_Four, 3),
       {-35, -63, -91},
       {28, 56, 84}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsResult r = ComputeStatistics(c.date, c.settings);
    EXPECT_EQ(test::ToVector(r.priorMonths), c.prior);
    EXPECT_EQ(test::ToVector(r.laterMonths), c.later);
  }
}

// With a range of one, each list holds a single offset equal to NextMonth or PreviousMonth minus
// the date. This is checked for every day from November 2003 to March 2004, across a year end, for
// regular and fiscal settings alike.
TEST(MonthRanges, ASingleMonthIsTheNextOrPreviousMonth) {
  const CalendarSettings settings[] = {
      test::Regular(FMY::January, true, FDW::Sunday, 1),
      test::Regular(FMY::March, false, FDW::Monday, 1),
      SundayJanuaryFourDays(Layout::Four_Four_Five, 1),
      SundayJanuaryFourDays(Layout::Thirteen_x_Four, 1),
  };
  for (const CalendarSettings& s : settings) {
    SCOPED_TRACE(test::Describe(s));
    for (int serial = test::SerialOf(2003, 11, 1); serial <= test::SerialOf(2004, 3, 1); ++serial) {
      const StatisticsResult r = ComputeStatistics(Date::FromSerial(serial), s);
      ASSERT_EQ(r.priorMonths.size(), 1u);
      ASSERT_EQ(r.laterMonths.size(), 1u);
      ASSERT_EQ(r.priorMonths[0], r.statistics.PreviousMonth - Date::FromSerial(serial));
      ASSERT_EQ(r.laterMonths[0], r.statistics.NextMonth - Date::FromSerial(serial));
    }
  }
}

// A range of 0 becomes 12, anything below 1 becomes 1 and anything above 99 becomes 99, for both
// calendar types. The other settings keep their defaults.
TEST(MonthRanges, ListsHaveTheValidatedMonthRange) {
  struct Row {
    int given;
    std::size_t size;
  };
  const Row rows[] = {{0, 12}, {-3, 1}, {1, 1}, {12, 12}, {99, 99}, {100, 99}, {5000, 99}};
  for (CalendarType type : {CalendarType::Regular, CalendarType::Fiscal}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " / " + std::to_string(row.given));
      CalendarSettings s;
      s.calendarType = type;
      s.monthRange = row.given;
      const StatisticsResult r = ComputeStatistics(D(2000, 6, 15), s);
      EXPECT_EQ(r.priorMonths.size(), row.size);
      EXPECT_EQ(r.laterMonths.size(), row.size);
    }
  }
}

TEST(MonthRanges, RegularListsEndAtTheFirstMonthOutsideTheValidDates) {
  // 26 months back is January 100; the 27th would be December 99.
  const StatisticsResult early =
      ComputeStatistics(D(102, 3, 15), test::Regular(FMY::January, true, FDW::Sunday, 99));
  // Index 25 is the 26th month back. Every later entry is 0, while the forward list reaches June
  // 110 at index 98.
  EXPECT_EQ(early.priorMonths[25], D(100, 1, 15) - D(102, 3, 15));
  for (std::size_t k = 26; k < 99; ++k) EXPECT_EQ(early.priorMonths[k], 0) << k;
  EXPECT_EQ(early.laterMonths[98], D(110, 6, 15) - D(102, 3, 15));

  // 18 months on is December 9999, then the list ends; the other list is whole.
  const StatisticsResult late =
      ComputeStatistics(D(9998, 6, 30), test::Regular(FMY::January, false, FDW::Sunday, 99));
  // 30 June 9998 is the fifth Tuesday; December 9999 has four.
  EXPECT_EQ(late.laterMonths[17], D(9999, 12, 28) - D(9998, 6, 30));
  // Index 17 is December 9999; after it every entry is 0. Backwards, 99 months reach March 9990,
  // whose fourth Tuesday is the 27th.
  for (std::size_t k = 18; k < 99; ++k) EXPECT_EQ(late.laterMonths[k], 0) << k;
  EXPECT_EQ(late.priorMonths[98], D(9990, 3, 27) - D(9998, 6, 30));
}

// Fiscal lists throw DateRangeError when an entry would leave the valid dates, rather than ending
// early with zeros as regular lists do.
TEST(MonthRanges, FiscalListsLeavingTheValidDatesFail) {
  const CalendarSettings iso = test::IsoSettings(Layout::Four_Four_Five, 99);
  EXPECT_NO_THROW(ComputeStatistics(D(9990, 1, 1), iso));
  EXPECT_THROW(ComputeStatistics(D(9995, 6, 1), iso), DateRangeError);
  EXPECT_THROW(ComputeStatistics(D(105, 6, 1), iso), DateRangeError);
  EXPECT_NO_THROW(ComputeStatistics(D(110, 1, 1), iso));
}

// A day fraction of 0.99 must give the same offsets as midnight, so offsets count whole days only.
TEST(MonthRanges, OffsetsDoNotDependOnTheTimeOfDay) {
  for (const CalendarSettings& s : {test::Regular(FMY::January, false, FDW::Sunday, 24),
                                    SundayJanuaryFourDays(Layout::Thirteen_x_Four, 24)}) {
    SCOPED_TRACE(test::Describe(s));
    const StatisticsResult midnight = ComputeStatistics(D(2004, 1, 2), s);
    const StatisticsResult evening =
        ComputeStatistics(Date::FromSerial(test::SerialOf(2004, 1, 2), 0.99), s);
    EXPECT_EQ(test::ToVector(evening.priorMonths), test::ToVector(midnight.priorMonths));
    EXPECT_EQ(test::ToVector(evening.laterMonths), test::ToVector(midnight.laterMonths));
  }
}

}  // namespace
}  // namespace orvanta
