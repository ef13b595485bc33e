// Invariant sweeps: every day of the whole range for a few settings, every
// day of 1900..2100 for every combination of settings, and the days around
// every year boundary of the whole range. Each record is checked on its own
// and against the day before (see sweep_support.h); a DateRangeError must be
// confirmed by the reference calendar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "tests/engine/sweep_support.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using ::testing::IsEmpty;
using FDW = FirstDayOfWeek;
using FMY = FirstMonthOfYear;
using FWY = FirstWeekInYear;
using Layout = LengthOfFiscalMonth;

constexpr bool kFull = ORVANTA_FULL_SWEEPS != 0;

// Every day of 0102..9998, or in the smaller build two weeks out of every
// 500 days.
void SweepWholeRange(const CalendarSettings& s) {
  test::Findings findings;
  test::SweepChecker checker(s, 101, 9999, findings);
  const int first = test::SerialOf(102, 1, 1);
  const int last = test::SerialOf(9998, 12, 31);
  if (kFull) {
    checker.VisitDays(first, last);
  } else {
    for (int start = first; start <= last; start += 500) {
      checker.VisitDays(start, std::min(start + 13, last));
    }
  }
  EXPECT_THAT(findings.Messages(), IsEmpty()) << test::Describe(s);
  if (findings.Messages().empty()) {
    EXPECT_GT(findings.records, kFull ? 3'000'000 : 90'000);
  }
}

TEST(WholeRangeSweep, RegularFromJanuarySameWeekday) {
  SweepWholeRange(test::Regular(FMY::January, false, FDW::Sunday, 12));
}

TEST(WholeRangeSweep, RegularFromJulySameDayNumber) {
  SweepWholeRange(test::Regular(FMY::July, true, FDW::Monday, 12));
}

TEST(WholeRangeSweep, IsoWeekYearsFourFourFive) {
  SweepWholeRange(test::IsoSettings(Layout::Four_Four_Five, 12));
}

TEST(WholeRangeSweep, IsoWeekYearsThirteenByFour) {
  SweepWholeRange(test::IsoSettings(Layout::Thirteen_x_Four, 12));
}

TEST(WholeRangeSweep, SundayJanuaryTwoDaysFourFourFive) {
  SweepWholeRange(
      test::Fiscal(FDW::Sunday, FMY::January, FWY::Two_Days, Layout::Four_Four_Five, 12));
}

TEST(WholeRangeSweep, SaturdayJulySevenDaysThirteenByFourWithLongLists) {
  SweepWholeRange(
      test::Fiscal(FDW::Saturday, FMY::July, FWY::Seven_Days, Layout::Thirteen_x_Four, 99));
}

TEST(WholeRangeSweep, RetailYearsFourFiveFour) {
  SweepWholeRange(
      test::Fiscal(FDW::Sunday, FMY::February, FWY::Four_Days, Layout::Four_Five_Four, 12));
}

TEST(WholeRangeSweep, WednesdayOctoberOneDayFiveFourFourWithLongLists) {
  SweepWholeRange(
      test::Fiscal(FDW::Wednesday, FMY::October, FWY::One_Day, Layout::Five_Four_Four, 99));
}

// Split by the first month of the year so that the tests run side by side.
class EverySetting : public ::testing::TestWithParam<int> {
 protected:
  static std::vector<CalendarSettings> Settings(int firstMonth) {
    std::vector<CalendarSettings> chosen;
    for (const CalendarSettings& s : test::AllDistinctSettings()) {
      if (static_cast<int>(s.firstMonthOfYear) == firstMonth) chosen.push_back(s);
    }
    return chosen;
  }
};

TEST_P(EverySetting, EveryDayOf1900To2100) {
  const int from = kFull ? test::SerialOf(1900, 1, 1) : test::SerialOf(2003, 11, 15);
  const int to = kFull ? test::SerialOf(2100, 12, 31) : test::SerialOf(2004, 2, 15);
  test::Findings findings;
  for (const CalendarSettings& s : Settings(GetParam())) {
    test::SweepChecker checker(s, 1899, 2101, findings);
    checker.VisitDays(from, to);
    if (findings.Full()) break;
  }
  EXPECT_THAT(findings.Messages(), IsEmpty());
  EXPECT_EQ(findings.rangeErrors, 0);
}

TEST_P(EverySetting, DaysAroundEveryYearBoundary) {
  std::vector<int> years;
  for (int year = 101; year < 9999; year += kFull ? 1 : 97) years.push_back(year);
  years.push_back(9999);
  test::Findings findings;
  for (CalendarSettings s : Settings(GetParam())) {
    // The year figures are the point here; long lists are swept above.
    s.monthRange = 3;
    test::SweepChecker checker(s, 100, 9999, findings);
    for (int year : years) {
      // The last four days of one year and the first four of the next.
      const int start = test::YearStartOf(s, year);
      checker.VisitDays(start - 4, start + 3);
    }
    if (findings.Full()) break;
  }
  EXPECT_THAT(findings.Messages(), IsEmpty());
  EXPECT_GT(findings.rangeErrors, 0);  // the figures of the year 9999 leave the valid dates
}

INSTANTIATE_TEST_SUITE_P(FirstMonths, EverySetting, ::testing::Range(1, 13));

}  // namespace
}  // namespace orvanta
