// The 4-5-4 and 5-4-4 month layouts beside 4-4-5: the published retail
// calendar, the corresponding day of the neighbouring months where a fifth
// week meets a four-week month, and what the twelve-month layouts share.
#include <gtest/gtest.h>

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

// The retail year: weeks from Sunday, starting on the Sunday nearest
// 1 February.
CalendarSettings Retail(Layout layout, int monthRange = 12) {
  return test::Fiscal(FDW::Sunday, FMY::February, FWY::Four_Days, layout, monthRange);
}

TEST(FiscalLayouts, TheSettingKeepsTheNewValues) {
  struct Row {
    int given;
    Layout used;
  };
  const Row rows[] = {{1, Layout::Four_Four_Five}, {2, Layout::Thirteen_x_Four},
                      {3, Layout::Four_Five_Four}, {4, Layout::Five_Four_Four},
                      {5, Layout::Four_Four_Five}, {0, Layout::Four_Four_Five}};
  for (const Row& row : rows) {
    CalendarSettings s;
    s.lengthOfFiscalMonth = static_cast<Layout>(row.given);
    EXPECT_EQ(s.Validated().lengthOfFiscalMonth, row.used) << row.given;
  }
}

// Fiscal 2023 as the retail industry publishes it: 29 January 2023 to
// 3 February 2024, 53 weeks, the last month taking the fifth week; and the
// first and last month of the 52-week year after it.
TEST(FiscalLayouts, TheRetailCalendarOf2023IsFourFiveFour) {
  struct Month {
    int number;
    Date begin;
    Date end;
    int weeks;
  };
  const Month months[] = {
      {1, D(2023, 1, 29), D(2023, 2, 25), 4},    {2, D(2023, 2, 26), D(2023, 4, 1), 5},
      {3, D(2023, 4, 2), D(2023, 4, 29), 4},     {4, D(2023, 4, 30), D(2023, 5, 27), 4},
      {5, D(2023, 5, 28), D(2023, 7, 1), 5},     {6, D(2023, 7, 2), D(2023, 7, 29), 4},
      {7, D(2023, 7, 30), D(2023, 8, 26), 4},    {8, D(2023, 8, 27), D(2023, 9, 30), 5},
      {9, D(2023, 10, 1), D(2023, 10, 28), 4},   {10, D(2023, 10, 29), D(2023, 11, 25), 4},
      {11, D(2023, 11, 26), D(2023, 12, 30), 5}, {12, D(2023, 12, 31), D(2024, 2, 3), 5},
      {1, D(2024, 2, 4), D(2024, 3, 2), 4},      {12, D(2025, 1, 5), D(2025, 2, 1), 4},
  };
  const CalendarSettings s = Retail(Layout::Four_Five_Four);
  const engine::DateStatistics year2023 = ComputeStatistics(D(2023, 6, 1), s).statistics;
  EXPECT_EQ(year2023.BeginYear, D(2023, 1, 29));
  EXPECT_EQ(year2023.EndOfYear, D(2024, 2, 3));
  EXPECT_EQ(year2023.DaysInYear, 371);
  EXPECT_EQ(year2023.YearNumber, 2023);
  for (const Month& month : months) {
    const Date middle = month.begin + 7 * (month.weeks / 2) + 3;
    for (const Date day : {month.begin, middle, month.end}) {
      SCOPED_TRACE(test::Text(day));
      const engine::DateStatistics r = ComputeStatistics(day, s).statistics;
      EXPECT_EQ(r.MonthNumber, month.number);
      EXPECT_EQ(r.BeginMonth, month.begin);
      EXPECT_EQ(r.EndOfMonth, month.end);
      EXPECT_EQ(r.WeeksInMonth, month.weeks);
      EXPECT_EQ(r.QuarterNumber, (month.number - 1) / 3 + 1);
    }
  }
}

// A week beyond the target month's weeks maps to its last week; a fifth
// week stays the fifth where the target month has five (5-4-4's first
// month after a long year, 4-5-4's eleventh month before week 53).
TEST(FiscalLayouts, NeighbouringMonthsKeepTheWeekdayAndCapTheWeek) {
  struct Case {
    const char* name;
    Layout layout;
    Date date;
    Date next;
    Date previous;
    std::vector<int> later;  // three months
    std::vector<int> prior;
  };
  const Case cases[] = {
      {"4-5-4, fifth Friday of the five-week month 2",
       Layout::Four_Five_Four,
       D(2023, 3, 31),
       D(2023, 4, 28),
       D(2023, 2, 24),
       {28, 56, 91},
       {-35, -63, -91}},
      {"4-5-4, Saturday of week 53",
       Layout::Four_Five_Four,
       D(2024, 2, 3),
       D(2024, 3, 2),
       D(2023, 12, 30),
       {28, 63, 91},
       {-35, -70, -98}},
      {"4-5-4, first Monday of month 4",
       Layout::Four_Five_Four,
       D(2023, 5, 1),
       D(2023, 5, 29),
       D(2023, 4, 3),
       {28, 63, 91},
       {-28, -63, -91}},
      {"5-4-4, Saturday of week 53",
       Layout::Five_Four_Four,
       D(2024, 2, 3),
       D(2024, 3, 9),
       D(2023, 12, 30),
       {35, 63, 91},
       {-35, -63, -98}},
      {"5-4-4, fifth Friday of month 1 after a short year",
       Layout::Five_Four_Four,
       D(2023, 3, 3),
       D(2023, 3, 31),
       D(2023, 1, 27),
       {28, 56, 91},
       {-35, -63, -91}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsResult r = ComputeStatistics(c.date, Retail(c.layout, 3));
    EXPECT_EQ(r.statistics.NextMonth, c.next);
    EXPECT_EQ(r.statistics.PreviousMonth, c.previous);
    EXPECT_EQ(test::ToVector(r.laterMonths), c.later);
    EXPECT_EQ(test::ToVector(r.priorMonths), c.prior);
  }
}

// The twelve-month layouts differ only in where the months begin: weeks,
// quarters and years are the same figures under all three.
TEST(FiscalLayouts, TheTwelveMonthLayoutsShareWeeksQuartersAndYears) {
  auto withoutMonths = [](engine::DateStatistics s) {
    s.BeginMonth = s.EndOfMonth = s.NextMonth = s.PreviousMonth = Date{};
    s.MonthNumber = s.WeekOfMonth = s.WeeksInMonth = s.WeekdayNumberInMonth = 0;
    return s;
  };
  const CalendarSettings settings[] = {
      Retail(Layout::Four_Four_Five),
      test::Fiscal(FDW::Wednesday, FMY::October, FWY::One_Day, Layout::Four_Four_Five),
  };
  const int step = ORVANTA_FULL_SWEEPS ? 1 : 5;
  for (CalendarSettings s : settings) {
    for (int serial = test::SerialOf(2019, 12, 1); serial <= test::SerialOf(2027, 3, 1);
         serial += step) {
      const Date d = Date::FromSerial(serial);
      s.lengthOfFiscalMonth = Layout::Four_Four_Five;
      const engine::DateStatistics fourFourFive = withoutMonths(ComputeStatistics(d, s).statistics);
      for (Layout layout : {Layout::Four_Five_Four, Layout::Five_Four_Four}) {
        s.lengthOfFiscalMonth = layout;
        ASSERT_EQ(withoutMonths(ComputeStatistics(d, s).statistics), fourFourFive)
            << test::Describe(s) << ", " << test::Text(d);
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
