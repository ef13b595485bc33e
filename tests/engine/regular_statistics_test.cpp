// The statistics of the Regular calendar: the figures that matter at their
// edges, a time of day, the range ends, and the whole range against the
// calendar of <chrono>.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "orvanta/engine/statistics.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
using FMY = FirstMonthOfYear;
using FDW = FirstDayOfWeek;

struct Case {
  const char* name;
  Date date;
  CalendarSettings settings;
  std::vector<test::Figure> figures;
};

TEST(RegularStatistics, EdgeCases) {
  const Case cases[] = {
      {"31 December of a leap year",
       D(2000, 12, 31),
       test::Regular(),
       {FIGURE(DayOfYear, 366), FIGURE(DaysInYear, 366), FIGURE(WeekNumber, 53),
        FIGURE(YearNumber, 2000), FIGURE(BeginYear, D(2000, 1, 1)),
        FIGURE(EndOfYear, D(2000, 12, 31)), FIGURE(MonthNumber, 12), FIGURE(QuarterNumber, 4),
        FIGURE(BeginQuarter, D(2000, 10, 1)), FIGURE(EndOfQuarter, D(2000, 12, 31)),
        FIGURE(WeekOfMonth, 0), FIGURE(WeeksInMonth, 0)}},
      {"year from July, in March",
       D(2000, 3, 15),
       test::Regular(FMY::July),
       {FIGURE(BeginYear, D(1999, 7, 1)), FIGURE(EndOfYear, D(2000, 6, 30)),
        FIGURE(DaysInYear, 366), FIGURE(MonthNumber, 9), FIGURE(QuarterNumber, 3),
        FIGURE(BeginQuarter, D(2000, 1, 1)), FIGURE(EndOfQuarter, D(2000, 3, 31)),
        FIGURE(YearNumber, 1999), FIGURE(BeginMonth, D(2000, 3, 1)),
        FIGURE(EndOfMonth, D(2000, 3, 31))}},
      {"year from July, month 10 is in quarter 4",
       D(2000, 4, 15),
       test::Regular(FMY::July),
       {FIGURE(MonthNumber, 10), FIGURE(QuarterNumber, 4), FIGURE(BeginQuarter, D(2000, 4, 1)),
        FIGURE(EndOfQuarter, D(2000, 6, 30)), FIGURE(WeekdayNumberInQuarter, 371)}},
      {"year from August takes the number of its 181st day",
       D(2000, 3, 15),
       test::Regular(FMY::August),
       {FIGURE(BeginYear, D(1999, 8, 1)), FIGURE(YearNumber, 2000), FIGURE(MonthNumber, 8)}},
      {"year from December, in January",
       D(2001, 1, 15),
       test::Regular(FMY::December),
       {FIGURE(BeginYear, D(2000, 12, 1)), FIGURE(EndOfYear, D(2001, 11, 30)),
        FIGURE(DaysInYear, 365), FIGURE(MonthNumber, 2), FIGURE(QuarterNumber, 1),
        FIGURE(BeginQuarter, D(2000, 12, 1)), FIGURE(EndOfQuarter, D(2001, 2, 28)),
        FIGURE(YearNumber, 2001), FIGURE(DayOfYear, 46), FIGURE(WeekNumber, 7)}},
      {"same day number from 31 January",
       D(2000, 1, 31),
       test::Regular(FMY::January, true),
       {FIGURE(NextMonth, D(2000, 2, 29)), FIGURE(PreviousMonth, D(1999, 12, 31)),
        FIGURE(NextQuarter, D(2000, 4, 30)), FIGURE(PreviousQuarter, D(1999, 10, 31)),
        FIGURE(NextYear, D(2001, 1, 31)), FIGURE(PreviousYear, D(1999, 1, 31))}},
      {"same day number from a leap day",
       D(2000, 2, 29),
       test::Regular(FMY::January, true),
       {FIGURE(NextYear, D(2001, 2, 28)), FIGURE(PreviousYear, D(1999, 2, 28)),
        FIGURE(NextMonth, D(2000, 3, 29)), FIGURE(PreviousMonth, D(2000, 1, 29))}},
      {"same weekday from a fifth Friday",
       D(2000, 12, 29),
       test::Regular(),
       {FIGURE(NextMonth, D(2001, 1, 26)), FIGURE(PreviousMonth, D(2000, 11, 24)),
        FIGURE(PreviousQuarter, D(2000, 9, 29)), FIGURE(NextQuarter, D(2001, 3, 30)),
        FIGURE(NextYear, D(2001, 12, 28)), FIGURE(PreviousYear, D(1999, 12, 31)),
        FIGURE(WeekdayNumberInMonth, 561)}},
      {"weekday ordinal with weeks from Monday",
       D(2000, 11, 14),
       test::Regular(FMY::January, false, FDW::Monday),
       {FIGURE(WeekdayNumberInMonth, 232), FIGURE(WeekdayNumberInQuarter, 732),
        FIGURE(WeekdayNumberInYear, 4632), FIGURE(BeginWeek, D(2000, 11, 13)),
        FIGURE(EndOfWeek, D(2000, 11, 19))}},
      {"weekday ordinal with weeks from Sunday",
       D(2000, 11, 14),
       test::Regular(),
       {FIGURE(WeekdayNumberInMonth, 231), FIGURE(BeginWeek, D(2000, 11, 12)),
        FIGURE(EndOfWeek, D(2000, 11, 18)), FIGURE(NextWeek, D(2000, 11, 21)),
        FIGURE(PreviousWeek, D(2000, 11, 7))}},
      {"weeks from Saturday on a Saturday",
       D(2000, 1, 1),
       test::Regular(FMY::January, false, FDW::Saturday),
       {FIGURE(BeginWeek, D(2000, 1, 1)), FIGURE(EndOfWeek, D(2000, 1, 7)),
        FIGURE(WeekdayNumberInYear, 177), FIGURE(WeekNumber, 1), FIGURE(DayOfYear, 1)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsResult r = ComputeStatistics(c.date, c.settings);
    EXPECT_EQ(r.statistics.StatsDate, c.date);
    test::ExpectFigures(r.statistics, c.figures);
  }
}

TEST(RegularStatistics, TimeOfDayStaysOnlyOnFiguresCountedFromTheDate) {
  const Date evening = Date::FromSerial(test::SerialOf(2000, 3, 15), 0.75);
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip);
    const engine::DateStatistics s =
        ComputeStatistics(evening, test::Regular(FMY::July, skip)).statistics;
    EXPECT_EQ(s.StatsDate, evening);
    EXPECT_EQ(s.BeginWeek, Date::FromSerial(test::SerialOf(2000, 3, 12), 0.75));
    EXPECT_EQ(s.EndOfWeek, Date::FromSerial(test::SerialOf(2000, 3, 18), 0.75));
    EXPECT_EQ(s.NextWeek, Date::FromSerial(test::SerialOf(2000, 3, 22), 0.75));
    EXPECT_EQ(s.PreviousWeek, Date::FromSerial(test::SerialOf(2000, 3, 8), 0.75));
    const Date midnight[] = {s.BeginMonth,   s.EndOfMonth,   s.NextMonth,   s.PreviousMonth,
                             s.BeginQuarter, s.EndOfQuarter, s.NextQuarter, s.PreviousQuarter,
                             s.BeginYear,    s.EndOfYear,    s.NextYear,    s.PreviousYear};
    for (const Date figure : midnight) EXPECT_EQ(figure.TimeOfDay(), 0.0) << test::Text(figure);
    // The figures themselves are those of the day.
    const engine::DateStatistics day =
        ComputeStatistics(evening.Midnight(), test::Regular(FMY::July, skip)).statistics;
    EXPECT_EQ(s.BeginMonth, day.BeginMonth);
    EXPECT_EQ(s.NextYear, day.NextYear);
    EXPECT_EQ(s.WeekdayNumberInYear, day.WeekdayNumberInYear);
  }
}

TEST(RegularStatistics, ComputesEveryDayOfYears101To9998AndNoDayBeyond) {
  for (FMY first : {FMY::January, FMY::December}) {
    for (bool skip : {false, true}) {
      const CalendarSettings s = test::Regular(first, skip, FDW::Sunday, 99);
      SCOPED_TRACE(test::Describe(s));
      EXPECT_NO_THROW(ComputeStatistics(D(101, 1, 1), s));
      EXPECT_NO_THROW(ComputeStatistics(D(9998, 12, 31), s));
      // One year away leaves the valid dates.
      EXPECT_THROW(ComputeStatistics(D(100, 12, 31), s), DateRangeError);
      EXPECT_THROW(ComputeStatistics(D(9999, 1, 1), s), DateRangeError);
      EXPECT_THROW(ComputeStatistics(D(9999, 12, 31), s), DateRangeError);
      EXPECT_THROW(ComputeStatistics(D(100, 1, 1), s), DateRangeError);
    }
  }
}

TEST(RegularStatistics, IgnoresTheFiscalSettings) {
  for (int serial = test::SerialOf(1999, 12, 1); serial <= test::SerialOf(2001, 2, 1);
       serial += 3) {
    const Date d = Date::FromSerial(serial);
    for (bool skip : {false, true}) {
      CalendarSettings plain = test::Regular(FMY::April, skip, FDW::Thursday);
      const StatisticsResult expected = ComputeStatistics(d, plain);
      plain.lengthOfFiscalMonth = LengthOfFiscalMonth::Thirteen_x_Four;
      plain.firstWeekInYear = FirstWeekInYear::Five_Days;
      ASSERT_EQ(test::Differences(expected, ComputeStatistics(d, plain)), "") << test::Text(d);
    }
  }
}

// The Regular figures straight from <chrono>'s calendar types: months by
// year_month arithmetic, "the same weekday" by year_month_weekday.
class ChronoRegular {
 public:
  ChronoRegular(int serial, const CalendarSettings& s)
      : day_(test::SysDaysOf(serial)), ymd_(day_), ymw_(day_), s_(s) {}

  std::chrono::sys_days BeginMonth() const { return std::chrono::sys_days{YearMonth() / 1}; }
  std::chrono::sys_days EndOfMonth() const {
    return std::chrono::sys_days{YearMonth() / std::chrono::last};
  }
  std::chrono::sys_days BeginYear() const {
    const std::chrono::month first{static_cast<unsigned>(s_.firstMonthOfYear)};
    const std::chrono::year year =
        ymd_.month() >= first ? ymd_.year() : ymd_.year() - std::chrono::years{1};
    return std::chrono::sys_days{year / first / 1};
  }
  std::chrono::sys_days EndOfYear() const {
    const std::chrono::year_month_day begin{BeginYear()};
    return std::chrono::sys_days{begin + std::chrono::years{1}} - std::chrono::days{1};
  }
  std::chrono::sys_days MonthsAway(int n) const {
    const std::chrono::year_month target = YearMonth() + std::chrono::months{n};
    if (s_.skipToSameDayNumber) {
      const std::chrono::year_month_day same{target / ymd_.day()};
      return same.ok() ? std::chrono::sys_days{same}
                       : std::chrono::sys_days{target / std::chrono::last};
    }
    const std::chrono::year_month_weekday same{target / ymw_.weekday_indexed()};
    return same.ok() ? std::chrono::sys_days{same}
                     : std::chrono::sys_days{target / ymw_.weekday()[std::chrono::last]};
  }

 private:
  std::chrono::year_month YearMonth() const { return ymd_.year() / ymd_.month(); }

  std::chrono::sys_days day_;
  std::chrono::year_month_day ymd_;
  std::chrono::year_month_weekday ymw_;
  CalendarSettings s_;
};

TEST(RegularStatistics, AgreesWithChronoOverTheWholeRange) {
  const CalendarSettings settings[] = {
      test::Regular(FMY::January, false), test::Regular(FMY::January, true),
      test::Regular(FMY::July, false, FDW::Monday), test::Regular(FMY::October, true, FDW::Friday)};
  const int step = ORVANTA_FULL_SWEEPS ? 3 : 301;
  for (const CalendarSettings& s : settings) {
    SCOPED_TRACE(test::Describe(s));
    for (int serial = test::SerialOf(101, 1, 1); serial <= test::SerialOf(9998, 12, 31);
         serial += step) {
      const engine::DateStatistics r = ComputeStatistics(Date::FromSerial(serial), s).statistics;
      const ChronoRegular c(serial, s);
      auto is = [](Date figure, std::chrono::sys_days day) {
        return figure == Date::FromSysDays(day);
      };
      ASSERT_TRUE(is(r.BeginMonth, c.BeginMonth()) && is(r.EndOfMonth, c.EndOfMonth()) &&
                  is(r.BeginYear, c.BeginYear()) && is(r.EndOfYear, c.EndOfYear()) &&
                  r.DaysInYear == (c.EndOfYear() - c.BeginYear()).count() + 1 &&
                  r.DayOfYear == serial - Date::FromSysDays(c.BeginYear()).Serial() + 1 &&
                  is(r.NextMonth, c.MonthsAway(1)) && is(r.PreviousMonth, c.MonthsAway(-1)) &&
                  is(r.NextQuarter, c.MonthsAway(3)) && is(r.PreviousQuarter, c.MonthsAway(-3)) &&
                  is(r.NextYear, c.MonthsAway(12)) && is(r.PreviousYear, c.MonthsAway(-12)))
          << test::Text(serial);
    }
  }
}

}  // namespace
}  // namespace orvanta
