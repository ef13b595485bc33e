// The whole result, record and both lists, against the slow walked reference
// calendar: a sample of days for every combination of settings, with times
// of day, all month ranges and the ends of the valid dates.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "orvanta/engine/statistics.h"
#include "tests/engine/reference_calendar.h"
#include "tests/engine/sweep_support.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;

// Fails with the differing fields, or with the figure that should have made
// the computation fail.
void ExpectLikeReference(Date d, const CalendarSettings& s) {
  const test::ReferenceOutcome expected = test::ReferenceStatistics(d, s.Validated());
  StatisticsResult actual;
  try {
    actual = ComputeStatistics(d, s);
  } catch (const DateRangeError& error) {
    EXPECT_NE(expected.outOfRange, "")
        << test::Describe(s) << ", " << test::Text(d) << ": unexpected " << error.what();
    return;
  }
  EXPECT_EQ(expected.outOfRange, "")
      << test::Describe(s) << ", " << test::Text(d) << ": no DateRangeError although "
      << expected.outOfRange << " is outside the valid dates";
  if (expected.outOfRange.empty()) {
    EXPECT_EQ(test::Differences(expected.result, actual), "")
        << test::Describe(s) << ", " << test::Text(d);
  }
}

class ReferenceSample : public ::testing::TestWithParam<int> {};

TEST_P(ReferenceSample, EverySettingWithYearsFrom) {
  const int firstMonth = GetParam();
  std::mt19937 random(20040102u + static_cast<unsigned>(firstMonth));
  auto uniform = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const int ranges[] = {1, 2, 3, 12, 13, 40, 99};
  const double times[] = {0.0, 0.0, 0.0, 0.25, 0.75, 0.999};
  const int perKind = ORVANTA_FULL_SWEEPS ? 6 : 1;

  for (CalendarSettings s : test::AllDistinctSettings()) {
    if (static_cast<int>(s.firstMonthOfYear) != firstMonth) continue;
    std::vector<int> days;
    for (int i = 0; i < perKind; ++i) {
      days.push_back(uniform(test::kFirstValidSerial, test::kLastValidSerial));
      days.push_back(uniform(test::SerialOf(1900, 1, 1), test::SerialOf(2100, 12, 31)));
      days.push_back(test::YearStartOf(s, uniform(101, 9998)) + uniform(-10, 10));
      days.push_back(test::YearStartOf(s, uniform(1990, 2030)) + uniform(-10, 10));
      days.push_back(test::kFirstValidSerial + uniform(0, 900));
      days.push_back(test::kLastValidSerial - uniform(0, 900));
    }
    for (int serial : days) {
      s.monthRange = ranges[uniform(0, 6)];
      ExpectLikeReference(Date::FromSerial(serial, times[uniform(0, 5)]), s);
      if (HasFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(FirstMonths, ReferenceSample, ::testing::Range(1, 13));

TEST(Reference, EveryDayAroundLongYearsWithFullLists) {
  using FDW = FirstDayOfWeek;
  using FMY = FirstMonthOfYear;
  using FWY = FirstWeekInYear;
  using Layout = LengthOfFiscalMonth;
  const CalendarSettings settings[] = {
      test::Fiscal(FDW::Sunday, FMY::January, FWY::Four_Days, Layout::Four_Four_Five, 99),
      test::Fiscal(FDW::Sunday, FMY::January, FWY::Four_Days, Layout::Thirteen_x_Four, 99),
      test::Fiscal(FDW::Sunday, FMY::July, FWY::Five_Days, Layout::Four_Four_Five, 99),
      test::Regular(FMY::January, false, FDW::Sunday, 99),
      test::Regular(FMY::January, true, FDW::Sunday, 99),
  };
  const int step = ORVANTA_FULL_SWEEPS ? 1 : 11;
  for (const CalendarSettings& s : settings) {
    for (int serial = test::SerialOf(2002, 11, 1); serial <= test::SerialOf(2004, 3, 1);
         serial += step) {
      ExpectLikeReference(Date::FromSerial(serial), s);
      if (HasFailure()) return;
    }
  }
}

TEST(Reference, SettingsOutOfRangeReadAsTheFirstValue) {
  CalendarSettings s;
  s.calendarType = static_cast<CalendarType>(0);
  s.firstDayOfWeek = static_cast<FirstDayOfWeek>(9);
  s.firstMonthOfYear = static_cast<FirstMonthOfYear>(-1);
  s.lengthOfFiscalMonth = static_cast<LengthOfFiscalMonth>(5);
  s.firstWeekInYear = static_cast<FirstWeekInYear>(0);
  for (int monthRange : {0, -7, 150}) {
    s.monthRange = monthRange;
    ExpectLikeReference(D(2004, 1, 2), s);
    ExpectLikeReference(D(1999, 12, 26), s);
  }
}

TEST(Reference, TheEdgeCasesOfTheCalendarAgree) {
  // The reference is held to the same hand-checked values as the engine.
  using FDW = FirstDayOfWeek;
  using FMY = FirstMonthOfYear;
  using FWY = FirstWeekInYear;
  using Layout = LengthOfFiscalMonth;
  const test::ReferenceOutcome week53 = test::ReferenceStatistics(
      D(2004, 1, 2),
      test::Fiscal(FDW::Sunday, FMY::January, FWY::Four_Days, Layout::Four_Four_Five, 4));
  EXPECT_EQ(week53.result.statistics.NextQuarter, D(2004, 4, 2));
  EXPECT_EQ(week53.result.statistics.PreviousQuarter, D(2003, 9, 26));
  EXPECT_EQ(week53.result.statistics.PreviousMonth, D(2003, 11, 21));
  const test::ReferenceOutcome july = test::ReferenceStatistics(
      D(2004, 7, 4),
      test::Fiscal(FDW::Sunday, FMY::January, FWY::Four_Days, Layout::Four_Four_Five, 4));
  EXPECT_EQ(test::ToVector(july.result.priorMonths), (std::vector<int>{-35, -63, -91, -126}));
  const test::ReferenceOutcome fifthFriday = test::ReferenceStatistics(
      D(2000, 12, 29), test::Regular(FMY::January, false, FDW::Sunday, 2));
  EXPECT_EQ(fifthFriday.result.statistics.PreviousQuarter, D(2000, 9, 29));
  EXPECT_EQ(test::ToVector(fifthFriday.result.laterMonths), (std::vector<int>{28, 56}));
  EXPECT_EQ(test::ReferenceStatistics(
                D(9998, 12, 27),
                test::Fiscal(FDW::Sunday, FMY::January, FWY::Two_Days, Layout::Four_Four_Five))
                .outOfRange,
            "EndOfYear");
}

}  // namespace
}  // namespace orvanta
