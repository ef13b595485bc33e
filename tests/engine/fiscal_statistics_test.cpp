// The statistics of the Fiscal calendar: long years and week 53 under both
// layouts, the year numbers of mid-year anchors, the range ends, and the ISO
// 8601 week-numbering year as an outside reference.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "orvanta/engine/statistics.h"
#include "support/iso_week_date.h"
#include "tests/engine/reference_calendar.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
using FDW = FirstDayOfWeek;
using FMY = FirstMonthOfYear;
using FWY = FirstWeekInYear;
using Layout = LengthOfFiscalMonth;

CalendarSettings SundayJanuary(FWY firstWeek, Layout layout = Layout::Four_Four_Five) {
  return test::Fiscal(FDW::Sunday, FMY::January, firstWeek, layout);
}

struct Case {
  const char* name;
  Date date;
  CalendarSettings settings;
  std::vector<test::Figure> figures;
};

TEST(FiscalStatistics, EdgeCases) {
  const Date zero{};
  const Case cases[] = {
      {"Four_Days: 1 January 2003 is a Wednesday, so 2003 starts in December 2002",
       D(2003, 1, 1),
       SundayJanuary(FWY::Four_Days),
       {FIGURE(BeginYear, D(2002, 12, 29)), FIGURE(WeekNumber, 1), FIGURE(DayOfYear, 4),
        FIGURE(YearNumber, 2003)}},
      {"Four_Days: 1 January 2004 is a Thursday, so 2004 starts on 4 January",
       D(2004, 1, 4),
       SundayJanuary(FWY::Four_Days),
       {FIGURE(BeginYear, D(2004, 1, 4)), FIGURE(DayOfYear, 1), FIGURE(WeekNumber, 1),
        FIGURE(MonthNumber, 1), FIGURE(YearNumber, 2004), FIGURE(DaysInYear, 364),
        // The previous year is long: back into its six-week month 12.
        FIGURE(PreviousMonth, D(2003, 11, 23)), FIGURE(PreviousQuarter, D(2003, 9, 28)),
        FIGURE(PreviousYear, D(2002, 12, 29))}},
      {"4-4-5, week 53 of a long year",
       D(2004, 1, 2),
       SundayJanuary(FWY::Four_Days),
       {FIGURE(BeginYear, D(2002, 12, 29)), FIGURE(EndOfYear, D(2004, 1, 3)),
        FIGURE(DaysInYear, 371), FIGURE(DayOfYear, 370), FIGURE(WeekNumber, 53),
        FIGURE(YearNumber, 2003), FIGURE(MonthNumber, 12), FIGURE(WeeksInMonth, 6),
        FIGURE(WeekOfMonth, 6), FIGURE(BeginMonth, D(2003, 11, 23)),
        FIGURE(EndOfMonth, D(2004, 1, 3)), FIGURE(NextMonth, D(2004, 1, 30)),
        FIGURE(PreviousMonth, D(2003, 11, 21)), FIGURE(QuarterNumber, 4),
        FIGURE(BeginQuarter, D(2003, 9, 28)), FIGURE(EndOfQuarter, D(2004, 1, 3)),
        // Week 14 of the quarter maps to week 13 of the next and previous one.
        FIGURE(NextQuarter, D(2004, 4, 2)), FIGURE(PreviousQuarter, D(2003, 9, 26)),
        FIGURE(NextYear, D(2004, 12, 31)), FIGURE(PreviousYear, D(2002, 12, 27)),
        FIGURE(WeekdayNumberInMonth, 661), FIGURE(WeekdayNumberInQuarter, 1461),
        FIGURE(WeekdayNumberInYear, 5361)}},
      {"13x4, week 53 of a long year",
       D(2004, 1, 2),
       SundayJanuary(FWY::Four_Days, Layout::Thirteen_x_Four),
       {FIGURE(DaysInYear, 371), FIGURE(WeekNumber, 53), FIGURE(MonthNumber, 13),
        FIGURE(WeeksInMonth, 5), FIGURE(WeekOfMonth, 5), FIGURE(BeginMonth, D(2003, 11, 30)),
        FIGURE(EndOfMonth, D(2004, 1, 3)), FIGURE(NextMonth, D(2004, 1, 30)),
        FIGURE(PreviousMonth, D(2003, 11, 28)), FIGURE(QuarterNumber, 0),
        FIGURE(BeginQuarter, zero), FIGURE(EndOfQuarter, zero), FIGURE(NextQuarter, zero),
        FIGURE(PreviousQuarter, zero), FIGURE(WeekdayNumberInQuarter, 61),
        FIGURE(NextYear, D(2004, 12, 31)), FIGURE(PreviousYear, D(2002, 12, 27))}},
      {"13x4, first period after a long year",
       D(2004, 1, 14),
       SundayJanuary(FWY::Four_Days, Layout::Thirteen_x_Four),
       {FIGURE(MonthNumber, 1), FIGURE(WeekOfMonth, 2), FIGURE(WeeksInMonth, 4),
        FIGURE(PreviousMonth, D(2003, 12, 10)), FIGURE(NextMonth, D(2004, 2, 11)),
        FIGURE(PreviousYear, D(2003, 1, 8))}},
      {"4-4-5, a five-week month maps its fifth week to week 4",
       D(2004, 3, 31),
       SundayJanuary(FWY::Four_Days),
       {FIGURE(MonthNumber, 3), FIGURE(WeekOfMonth, 5), FIGURE(WeeksInMonth, 5),
        FIGURE(BeginMonth, D(2004, 2, 29)), FIGURE(EndOfMonth, D(2004, 4, 3)),
        FIGURE(NextMonth, D(2004, 4, 28)), FIGURE(PreviousMonth, D(2004, 2, 25)),
        FIGURE(QuarterNumber, 1), FIGURE(EndOfQuarter, D(2004, 4, 3)),
        FIGURE(NextQuarter, D(2004, 6, 30)), FIGURE(PreviousQuarter, D(2003, 12, 24))}},
      {"Seven_Days: 2006 starts on Sunday 1 January and is long",
       D(2006, 1, 1),
       SundayJanuary(FWY::Seven_Days),
       {FIGURE(BeginYear, D(2006, 1, 1)), FIGURE(DaysInYear, 371), FIGURE(EndOfYear, D(2007, 1, 6)),
        FIGURE(YearNumber, 2006)}},
      {"One_Day: 2000 starts on 26 December 1999 and is long",
       D(2000, 6, 1),
       SundayJanuary(FWY::One_Day),
       {FIGURE(BeginYear, D(1999, 12, 26)), FIGURE(DaysInYear, 371),
        FIGURE(EndOfYear, D(2000, 12, 30)), FIGURE(YearNumber, 2000)}},
      {"July, Five_Days: the year from 5 July 1992 is 1992",
       D(1992, 7, 5),
       test::Fiscal(FDW::Sunday, FMY::July, FWY::Five_Days, Layout::Four_Four_Five),
       {FIGURE(BeginYear, D(1992, 7, 5)), FIGURE(YearNumber, 1992), FIGURE(DaysInYear, 364)}},
      {"July, Five_Days: its last day is still 1992",
       D(1993, 7, 3),
       test::Fiscal(FDW::Sunday, FMY::July, FWY::Five_Days, Layout::Thirteen_x_Four),
       {FIGURE(BeginYear, D(1992, 7, 5)), FIGURE(YearNumber, 1992), FIGURE(DayOfYear, 364)}},
      {"July, Five_Days: the year from 4 July 1993 is 1993",
       D(1993, 7, 4),
       test::Fiscal(FDW::Sunday, FMY::July, FWY::Five_Days, Layout::Four_Four_Five),
       {FIGURE(BeginYear, D(1993, 7, 4)), FIGURE(YearNumber, 1993)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StatisticsResult r = ComputeStatistics(c.date, c.settings);
    EXPECT_EQ(r.statistics.StatsDate, c.date);
    test::ExpectFigures(r.statistics, c.figures);
  }
}

TEST(FiscalStatistics, YearNumbersOfMidYearAnchorsFollowOneAnother) {
  // Year(BeginYear + 180) would give the years from 5 July 1992 and
  // 4 July 1993 the same number; each year is named after its anchor instead.
  const CalendarSettings s =
      test::Fiscal(FDW::Sunday, FMY::July, FWY::Five_Days, Layout::Four_Four_Five);
  int expected = 1985;
  for (Date d = D(1985, 8, 1); d < D(2030, 8, 1); ++expected) {
    const engine::DateStatistics r = ComputeStatistics(d, s).statistics;
    SCOPED_TRACE(test::Text(r.BeginYear));
    EXPECT_EQ(r.YearNumber, expected);
    d = r.EndOfYear + 30;  // a day of the next year
  }
}

TEST(FiscalStatistics, SkipToSameDayNumberChangesNothing) {
  for (Layout layout : {Layout::Four_Four_Five, Layout::Thirteen_x_Four}) {
    CalendarSettings s = test::Fiscal(FDW::Wednesday, FMY::March, FWY::Three_Days, layout, 30);
    for (int serial = test::SerialOf(2003, 1, 1); serial <= test::SerialOf(2006, 1, 1);
         serial += 2) {
      const Date d = Date::FromSerial(serial);
      s.skipToSameDayNumber = false;
      const StatisticsResult weekday = ComputeStatistics(d, s);
      s.skipToSameDayNumber = true;
      ASSERT_EQ(test::Differences(weekday, ComputeStatistics(d, s)), "") << test::Text(d);
    }
  }
}

TEST(FiscalStatistics, TimeOfDayStaysOnTheWeekFigures) {
  const Date evening = Date::FromSerial(test::SerialOf(2004, 1, 2), 0.75);
  for (Layout layout : {Layout::Four_Four_Five, Layout::Thirteen_x_Four}) {
    const engine::DateStatistics s =
        ComputeStatistics(evening, SundayJanuary(FWY::Four_Days, layout)).statistics;
    EXPECT_EQ(s.StatsDate, evening);
    EXPECT_EQ(s.BeginWeek, Date::FromSerial(test::SerialOf(2003, 12, 28), 0.75));
    EXPECT_EQ(s.EndOfWeek, Date::FromSerial(test::SerialOf(2004, 1, 3), 0.75));
    EXPECT_EQ(s.NextWeek, Date::FromSerial(test::SerialOf(2004, 1, 9), 0.75));
    EXPECT_EQ(s.PreviousWeek, Date::FromSerial(test::SerialOf(2003, 12, 26), 0.75));
    const Date midnight[] = {s.BeginMonth,   s.EndOfMonth, s.BeginQuarter,
                             s.EndOfQuarter, s.BeginYear,  s.EndOfYear};
    for (const Date figure : midnight) EXPECT_EQ(figure.TimeOfDay(), 0.0) << test::Text(figure);
  }
}

// The ends of the valid dates: only a figure or list element outside them
// makes the computation fail, never a value on the way.
TEST(FiscalStatistics, FailsExactlyWhenAFigureLeavesTheValidDates) {
  for (Layout layout : {Layout::Four_Four_Five, Layout::Thirteen_x_Four}) {
    SCOPED_TRACE(static_cast<int>(layout));
    // Fiscal 9999 from 9998-12-27 would end on 10000-01-01.
    try {
      ComputeStatistics(D(9998, 12, 27), SundayJanuary(FWY::Two_Days, layout));
      ADD_FAILURE() << "no DateRangeError for an EndOfYear of 10000-01-01";
    } catch (const DateRangeError& error) {
      EXPECT_NE(std::string(error.what()).find("is outside the valid dates 0100-01-01..9999-12-31"),
                std::string::npos)
          << error.what();
    }
    // With One_Day it ends on 9999-12-25; only the look-ahead behind
    // EndOfYear passes the last valid date.
    const int units = layout == Layout::Four_Four_Five ? 12 : 13;
    CalendarSettings oneDaySettings = SundayJanuary(FWY::One_Day, layout);
    oneDaySettings.monthRange = units;
    const StatisticsResult oneDay = ComputeStatistics(D(9998, 12, 27), oneDaySettings);
    EXPECT_EQ(oneDay.statistics.EndOfYear, D(9999, 12, 25));
    EXPECT_EQ(oneDay.statistics.NextYear, D(9999, 12, 26));
    // The first month of the next year starts on 9999-12-26; its second
    // month or period would lie in 10000.
    EXPECT_EQ(oneDay.laterMonths[static_cast<std::size_t>(units - 1)], 364);
    oneDaySettings.monthRange = units + 1;
    EXPECT_THROW(ComputeStatistics(D(9998, 12, 27), oneDaySettings), DateRangeError);
    // 0102-01-01 is in week 53 of a year whose predecessor starts on
    // 0099-12-28; only that start leaves the valid dates.
    const CalendarSettings monday = test::Fiscal(FDW::Monday, FMY::January, FWY::Two_Days, layout);
    const StatisticsResult early = ComputeStatistics(D(102, 1, 1), monday);
    EXPECT_EQ(early.statistics.BeginYear, D(100, 12, 27));
    EXPECT_EQ(early.statistics.WeekNumber, 53);
    EXPECT_EQ(early.statistics.PreviousYear, D(100, 12, 26));  // week 52 of fiscal 100
  }
}

using testing::IsoWeekDate;
using testing::IsoWeeksInYear;
using testing::IsoYearStart;
using testing::ToIsoWeekDate;

TEST(IsoWeekDates, TheTestsOwnWeekDatesMatchPublishedOnes) {
  using namespace std::chrono;
  struct Row {
    int y, m, d;
    IsoWeekDate iso;
  };
  const Row rows[] = {
      {2005, 1, 1, {2004, 53, 6}},   {2005, 1, 2, {2004, 53, 7}},   {2005, 12, 31, {2005, 52, 6}},
      {2007, 1, 1, {2007, 1, 1}},    {2007, 12, 30, {2007, 52, 7}}, {2007, 12, 31, {2008, 1, 1}},
      {2008, 12, 29, {2009, 1, 1}},  {2010, 1, 3, {2009, 53, 7}},   {2010, 1, 4, {2010, 1, 1}},
      {2020, 12, 31, {2020, 53, 4}}, {2021, 1, 3, {2020, 53, 7}},
  };
  for (const Row& row : rows) {
    const IsoWeekDate iso = ToIsoWeekDate(sys_days{year{row.y} / row.m / row.d});
    EXPECT_EQ(iso.year, row.iso.year);
    EXPECT_EQ(iso.week, row.iso.week);
    EXPECT_EQ(iso.weekday, row.iso.weekday);
  }
  for (int y : {2004, 2009, 2015, 2020, 2026}) EXPECT_EQ(IsoWeeksInYear(y), 53) << y;
  for (int y : {2005, 2008, 2010, 2021}) EXPECT_EQ(IsoWeeksInYear(y), 52) << y;
}

// Weeks from Monday, year from January, four days in the first week: the
// fiscal year is the ISO week-numbering year.
TEST(IsoWeekDates, FiscalMondayJanuaryFourDaysIsTheIsoYearOverTheWholeRange) {
  const int step = ORVANTA_FULL_SWEEPS ? 1 : 97;
  for (Layout layout : {Layout::Four_Four_Five, Layout::Thirteen_x_Four}) {
    const CalendarSettings s = test::IsoSettings(layout, 1);
    SCOPED_TRACE(test::Describe(s));
    const int from = test::SerialOf(102, 1, 1);
    const int to = test::SerialOf(9998, 12, 31);
    int rangeErrors = 0;
    for (int serial = from; serial <= to;
         serial += layout == Layout::Four_Four_Five ? step : 5 * step) {
      const auto day = test::SysDaysOf(serial);
      const IsoWeekDate iso = ToIsoWeekDate(day);
      engine::DateStatistics r;
      try {
        r = ComputeStatistics(Date::FromSerial(serial), s).statistics;
      } catch (const DateRangeError&) {
        // Near the ends a neighbouring year's figure may leave the valid dates.
        ASSERT_NE(test::ReferenceStatistics(Date::FromSerial(serial), s).outOfRange, "")
            << test::Text(serial);
        ++rangeErrors;
        continue;
      }
      ASSERT_TRUE(r.BeginYear == Date::FromSysDays(IsoYearStart(iso.year)) &&
                  r.EndOfYear == Date::FromSysDays(IsoYearStart(iso.year + 1)) - 1 &&
                  r.WeekNumber == iso.week && r.DaysInYear == 7 * IsoWeeksInYear(iso.year) &&
                  r.YearNumber == iso.year && r.DayOfYear == 7 * (iso.week - 1) + iso.weekday)
          << test::Text(serial) << " is " << iso.year << "-W" << iso.week << "-" << iso.weekday
          << "; the engine says year " << r.YearNumber << " from " << test::Text(r.BeginYear)
          << ", week " << r.WeekNumber << ", " << r.DaysInYear << " days";
    }
    // 9998 has 53 ISO weeks: from its week 52 on, NextYear lands in 10000.
    EXPECT_LE(rangeErrors, 14);
  }
}

}  // namespace
}  // namespace orvanta
