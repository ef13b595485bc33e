// The small calendar operations: the first day of a year, weekday ordinals,
// the n-th weekday of a month and the day lowered into its month.
#include "orvanta/engine/calendar_functions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date_operations.h"
#include "tests/engine/sweep_support.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
// Integer codes for the int overloads of GetBeginYear. Each is read against its own setting, so
// kFiscal, kSunday and kJanuary share the value 1, the first of their ranges.
constexpr int kFiscal = 1;
constexpr int kRegular = 2;
constexpr int kSunday = 1;
constexpr int kMonday = 2;
constexpr int kJanuary = 1;
constexpr int kJuly = 7;
constexpr int kDecember = 12;

// Each row gives a day and the settings, and expects the first day of the year that holds it. For
// Four_Days with Sunday weeks, 1 January 2003 falls on a Wednesday, and its week, 29 December to 4
// January, has four January days, so that week begins the year. In 2004 the matching week has only
// three, so the year begins on 4 January. That leaves 29 December 2002 to 3 January 2004 as a
// 53-week year.
TEST(GetBeginYear, FindsTheFirstDayOfTheYear) {
  struct Row {
    const char* name;
    Date date;
    int type, firstDay, firstMonth, firstWeek;
    Date expected;
  };
  const Row rows[] = {
      {"Regular, July, in March", D(2000, 3, 15), kRegular, kSunday, kJuly, 1, D(1999, 7, 1)},
      {"Regular, July, on 1 July", D(2000, 7, 1), kRegular, kSunday, kJuly, 1, D(2000, 7, 1)},
      {"Regular, July, on 30 June", D(2000, 6, 30), kRegular, kSunday, kJuly, 1, D(1999, 7, 1)},
      {"Regular, January", D(2000, 12, 31), kRegular, kMonday, kJanuary, 4, D(2000, 1, 1)},
      {"Regular, December, in November", D(2000, 11, 30), kRegular, kSunday, kDecember, 7,
       D(1999, 12, 1)},
      {"Four_Days, last day of a long year", D(2004, 1, 3), kFiscal, kSunday, kJanuary, 4,
       D(2002, 12, 29)},
      {"Four_Days, week 53", D(2004, 1, 2), kFiscal, kSunday, kJanuary, 4, D(2002, 12, 29)},
      {"Four_Days, first day after a long year", D(2004, 1, 4), kFiscal, kSunday, kJanuary, 4,
       D(2004, 1, 4)},
      {"Four_Days, year starting in December", D(2003, 1, 1), kFiscal, kSunday, kJanuary, 4,
       D(2002, 12, 29)},
      {"Four_Days, day before the start", D(2002, 12, 28), kFiscal, kSunday, kJanuary, 4,
       D(2001, 12, 30)},
      {"Seven_Days, full first week", D(2006, 6, 1), kFiscal, kSunday, kJanuary, 7, D(2006, 1, 1)},
      {"Seven_Days, 1 January left to the year before", D(2005, 12, 31), kFiscal, kSunday, kJanuary,
       7, D(2005, 1, 2)},
      {"One_Day, week of 1 January", D(2000, 6, 1), kFiscal, kSunday, kJanuary, 1, D(1999, 12, 26)},
      {"July, Five_Days, day before the next start", D(1993, 7, 3), kFiscal, kSunday, kJuly, 5,
       D(1992, 7, 5)},
      {"July, Five_Days, the next start", D(1993, 7, 4), kFiscal, kSunday, kJuly, 5, D(1993, 7, 4)},
      {"ISO 2009-W01-1", D(2008, 12, 29), kFiscal, kMonday, kJanuary, 4, D(2008, 12, 29)},
      {"ISO 2009-W53-7", D(2010, 1, 3), kFiscal, kMonday, kJanuary, 4, D(2008, 12, 29)},
  };
  // SCOPED_TRACE names the failing row in gtest's output, since all rows share one EXPECT.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetBeginYear(row.date, row.type, row.firstDay, row.firstMonth, row.firstWeek),
              row.expected);
  }
}

// For each setting, a value outside its range must give the same start as the first value of that
// range, 1, whatever the other settings are.
TEST(GetBeginYear, CountsEachInvalidSettingAsOne) {
  // Values just outside each range, and the extremes.
  const std::vector<int> badType = {0, 3, -1, INT_MIN, INT_MAX};
  const std::vector<int> badDay = {0, 8, -1, 32767, INT_MIN};
  const std::vector<int> badMonth = {0, 13, -1, 100, INT_MAX};
  const std::vector<int> badWeek = {0, 8, -7, 32768, INT_MIN};
  // The days include the 53rd week of a long fiscal year and a fiscal year start.
  const Date dates[] = {D(2004, 1, 2), D(2000, 3, 15), D(1992, 12, 29), D(2006, 1, 1)};
  for (const Date d : dates) {
    SCOPED_TRACE(test::Text(d));
    for (std::size_t i = 0; i < badType.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(GetBeginYear(d, badType[i], badDay[i], badMonth[i], badWeek[i]),
                GetBeginYear(d, 1, 1, 1, 1));
      // An invalid type is read as Fiscal, so the other settings still shape the result.
      EXPECT_EQ(GetBeginYear(d, badType[i], kMonday, kJuly, 4),
                GetBeginYear(d, kFiscal, kMonday, kJuly, 4));
      EXPECT_EQ(GetBeginYear(d, kFiscal, badDay[i], kJuly, 4),
                GetBeginYear(d, kFiscal, kSunday, kJuly, 4));
      EXPECT_EQ(GetBeginYear(d, kFiscal, kMonday, badMonth[i], 4),
                GetBeginYear(d, kFiscal, kMonday, kJanuary, 4));
      // An invalid week setting behaves as One_Day, the week setting's code 1.
      EXPECT_EQ(GetBeginYear(d, kFiscal, kMonday, kJuly, badWeek[i]),
                GetBeginYear(d, kFiscal, kMonday, kJuly, 1));
      // The month is validated for Regular years as well, not only for Fiscal ones.
      EXPECT_EQ(GetBeginYear(d, kRegular, kMonday, badMonth[i], 4),
                GetBeginYear(d, kRegular, kMonday, kJanuary, 4));
    }
  }
  // 1 is Fiscal, Sunday, January, One_Day: 2004 starts with the week of 1 January.
  EXPECT_EQ(GetBeginYear(D(2004, 1, 2), 3, 0, 13, 8), D(2003, 12, 28));
}

// Cross-checks GetBeginYear against year starts built by test::YearStartOf for every distinct
// setting, one day at a time.
TEST(GetBeginYear, AgreesWithTheWalkedYearsForEverySetting) {
  for (const CalendarSettings& s : test::AllDistinctSettings()) {
    SCOPED_TRACE(test::Describe(s));
    std::vector<int> starts;
    // The starts run two years past each end of the swept days. So the cursor below always has a
    // next start to look at, and the first start lies before the first day.
    for (int year = 1993; year <= 2014; ++year) starts.push_back(test::YearStartOf(s, year));
    std::size_t year = 0;
    for (int serial = test::SerialOf(1995, 1, 1); serial <= test::SerialOf(2012, 12, 31);
         ++serial) {
      while (starts[year + 1] <= serial) ++year;
      const int start = starts[year];
      // Each day carries half a day of time, yet the result is compared with the start built from
      // the whole serial.
      const Date d = Date::FromSerial(serial, 0.5);
      const Date begin = GetBeginYear(d, s);
      ASSERT_EQ(begin, Date::FromSerial(start)) << test::Text(serial);
      // The int overload, fed the same settings cast to int, must give the same day as the
      // CalendarSettings overload.
      ASSERT_EQ(
          begin,
          GetBeginYear(d, static_cast<int>(s.calendarType), static_cast<int>(s.firstDayOfWeek),
                       static_cast<int>(s.firstMonthOfYear), static_cast<int>(s.firstWeekInYear)));
    }
  }
}

TEST(GetBeginYear, RefusesAStartBeforeTheFirstValidDate) {
  // 0100-01-01 was a Friday: with One_Day, fiscal 100 starts on Sunday 0099-12-27.
  EXPECT_THROW(GetBeginYear(D(100, 1, 5), kFiscal, kSunday, kJanuary, 1), DateRangeError);
  // With Seven_Days it starts on 0100-01-03; the two days before belong to fiscal 99.
  EXPECT_EQ(GetBeginYear(D(100, 1, 3), kFiscal, kSunday, kJanuary, 7), D(100, 1, 3));
  // 2 January 100 belongs to fiscal 99, whose start lies before 0100-01-01, so it throws rather
  // than returning an earlier day.
  EXPECT_THROW(GetBeginYear(D(100, 1, 2), kFiscal, kSunday, kJanuary, 7), DateRangeError);
  // June 100 falls in the Regular year that began on 1 July 99, before the first valid date.
  EXPECT_THROW(GetBeginYear(D(100, 6, 1), kRegular, kSunday, kJuly, 1), DateRangeError);
  EXPECT_EQ(GetBeginYear(D(100, 7, 1), kRegular, kSunday, kJuly, 1), D(100, 7, 1));
  // At the top end nothing throws, because the year's start, 1 December 9999, is itself a valid
  // day.
  EXPECT_EQ(GetBeginYear(D(9999, 12, 31), kRegular, kSunday, kDecember, 1), D(9999, 12, 1));
}

// The ordinal is the whole days from start to date, divided by 7, plus 1. For example, 370 days
// gives 52 + 1 = 53.
TEST(WeekdayOrdinal, CountsSevenDayBlocks) {
  const Date start = D(2000, 11, 1);
  struct Row {
    int days;
    int ordinal;
  };
  const Row rows[] = {{0, 1}, {6, 1}, {7, 2}, {13, 2}, {14, 3}, {27, 4}, {28, 5}, {370, 53}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.days);
    EXPECT_EQ(WeekdayOrdinal(start, start + row.days), row.ordinal);
  }
  // Times of day do not count.
  EXPECT_EQ(WeekdayOrdinal(Date::FromSerial(100, 0.9), Date::FromSerial(107, 0.1)), 2);
  // Below serial zero the whole-day gap, 6, still gives ordinal 1, though the times differ.
  EXPECT_EQ(WeekdayOrdinal(Date::FromSerial(-20, 0.9), Date::FromSerial(-14, 0.1)), 1);
}

// The k-th weekday of a month from <chrono>, or its last one.
Date ChronoNthWeekday(int year, int month, int weekday, int k) {
  using namespace std::chrono;
  // Builds the expected day from std::chrono, independently of the code under test.
  const year_month ym = std::chrono::year{year} / std::chrono::month(static_cast<unsigned>(month));
  // Weekday codes 1 to 7 map to chrono's 0 (Sunday) to 6 (Saturday), so code 1 is Sunday here.
  const std::chrono::weekday wd{static_cast<unsigned>(weekday - 1)};
  const year_month_weekday nth = ym / wd[static_cast<unsigned>(k)];
  // chrono's indexed weekday is not ok for an index of 6, or for a fifth weekday the month lacks.
  // Either case falls back to the last such weekday.
  const sys_days day = nth.ok() ? sys_days{nth} : sys_days{ym / wd[std::chrono::last]};
  return Date::FromSysDays(day);
}

// Sweeps every month from year 100 to 9999, each weekday, and ordinals 1 to 6, where 6 means the
// last one.
TEST(NthWeekdayInMonth, AgreesWithChronoForEveryValidMonth) {
  for (int year = 100; year <= 9999; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int weekday = 1; weekday <= 7; ++weekday) {
        for (int k = 1; k <= 6; ++k) {
          // Any day of the month will do, time of day included.
          const int day = 1 + (year + 5 * month + 3 * k + weekday) % 28;
          const Date any = Date::FromSerial(test::SerialOf(year, month, day), 0.5);
          // The ordinal goes in by reference, and values 1 to 6 must come back unchanged.
          int ordinal = k;
          ASSERT_EQ(NthWeekdayInMonth(ordinal, weekday, any),
                    ChronoNthWeekday(year, month, weekday, k))
              << year << "-" << month << " weekday " << weekday << " ordinal " << k;
          ASSERT_EQ(ordinal, k);
        }
      }
    }
  }
}

// An ordinal outside 1 to 6 is written back as 6 and gives the last weekday. With weekday 6
// (Friday), January 2001 has Fridays on 5, 12, 19 and 26, so the answer is 26.
TEST(NthWeekdayInMonth, ReplacesAnOrdinalOutsideOneToSixBySix) {
  const int replaced[] = {0, -1, 7, 100, INT_MIN};
  for (int bad : replaced) {
    SCOPED_TRACE(bad);
    int ordinal = bad;
    // The last Friday of January 2001.
    EXPECT_EQ(NthWeekdayInMonth(ordinal, 6, D(2001, 1, 1)), D(2001, 1, 26));
    EXPECT_EQ(ordinal, 6);
  }
  // December 2000 has five Fridays (1, 8, 15, 22 and 29), so ordinal 5 gives the 29th, not the
  // last-weekday fallback.
  int five = 5;
  EXPECT_EQ(NthWeekdayInMonth(five, 6, D(2000, 12, 31)), D(2000, 12, 29));
  EXPECT_EQ(five, 5);
}

TEST(NthWeekdayInMonth, WorksInTheFirstAndLastValidMonths) {
  for (int weekday = 1; weekday <= 7; ++weekday) {
    SCOPED_TRACE(weekday);
    int six = 6;
    EXPECT_EQ(NthWeekdayInMonth(six, weekday, D(9999, 12, 31)),
              ChronoNthWeekday(9999, 12, weekday, 6));
    int one = 1;
    EXPECT_EQ(NthWeekdayInMonth(one, weekday, D(100, 1, 1)), ChronoNthWeekday(100, 1, weekday, 1));
  }
  int one = 1;
  // Any day in a month outside years 100 to 9999 is refused, even though a weekday exists in it.
  EXPECT_THROW(NthWeekdayInMonth(one, 1, D(10000, 1, 15)), DateRangeError);
  EXPECT_THROW(NthWeekdayInMonth(one, 1, D(99, 12, 15)), DateRangeError);
  // 64000 years on, where a 16-bit year would wrap into the valid dates.
  EXPECT_THROW(NthWeekdayInMonth(one, 1, D(2000, 1, 15) + 160 * 146097), DateRangeError);
}

// The day is lowered to the month's length and written back through the reference. Century years
// not divisible by 400, 1900 and 2100, have 28 February days.
TEST(MakeValidDate, LowersTheDayIntoTheMonth) {
  struct Row {
    const char* name;
    int day, month, year;
    Date expected;
    int dayUsed;
  };
  const Row rows[] = {
      {"31 April", 31, 4, 2000, D(2000, 4, 30), 30},
      {"30 February, leap year", 30, 2, 2000, D(2000, 2, 29), 29},
      {"29 February 1900", 29, 2, 1900, D(1900, 2, 28), 28},
      {"31 February 2100", 31, 2, 2100, D(2100, 2, 28), 28},
      {"an existing day", 15, 6, 2000, D(2000, 6, 15), 15},
      {"a day far past the month", 1000, 1, 2000, D(2000, 1, 31), 31},
      {"the largest day", INT_MAX, 1, 2000, D(2000, 1, 31), 31},
      {"first valid day", 1, 1, 100, D(100, 1, 1), 1},
      {"last valid day", 31, 12, 9999, D(9999, 12, 31), 31},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int day = row.day;
    // The returned date and the day written back must agree.
    EXPECT_EQ(MakeValidDate(day, row.month, row.year), row.expected);
    EXPECT_EQ(day, row.dayUsed);
  }
}

// The years 1890 to 2110 include 1900, 2000 and 2100, so both century rules of the Gregorian leap
// year are swept.
TEST(MakeValidDate, AgreesWithChrono) {
  for (int year = 1890; year <= 2110; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int length = test::DaysInMonth(year, month);
      for (int day = 1; day <= 31; ++day) {
        int used = day;
        const int wanted = std::min(day, length);
        ASSERT_EQ(MakeValidDate(used, month, year), D(year, month, wanted));
        ASSERT_EQ(used, wanted);
      }
    }
  }
}

// A day below 1 is refused rather than raised to 1. Year 99 is refused even with an existing day.
TEST(MakeValidDate, RefusesWhatNoDayCanMend) {
  struct Row {
    const char* name;
    int day, month, year;
  };
  const Row rows[] = {
      {"month 0", 1, 0, 2000},     {"month 13", 1, 13, 2000},     {"negative month", 1, -1, 2000},
      {"day 0", 0, 1, 2000},       {"negative day", -5, 1, 2000}, {"year 99", 31, 12, 99},
      {"year 10000", 1, 1, 10000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    int day = row.day;
    EXPECT_THROW(MakeValidDate(day, row.month, row.year), DateRangeError);
  }
}

// Validated replaces each out-of-range enum setting with the first value of its range, and leaves
// the flag untouched.
TEST(CalendarSettings, ValidatedReplacesWhatIsOutOfRange) {
  CalendarSettings s;
  s.calendarType = static_cast<CalendarType>(3);
  s.firstDayOfWeek = static_cast<FirstDayOfWeek>(0);
  s.firstMonthOfYear = static_cast<FirstMonthOfYear>(13);
  s.lengthOfFiscalMonth = static_cast<LengthOfFiscalMonth>(-2);
  s.firstWeekInYear = static_cast<FirstWeekInYear>(8);
  s.skipToSameDayNumber = true;
  s.monthRange = 0;
  const CalendarSettings v = s.Validated();
  EXPECT_EQ(v.calendarType, CalendarType::Fiscal);
  EXPECT_EQ(v.firstDayOfWeek, FirstDayOfWeek::Sunday);
  EXPECT_EQ(v.firstMonthOfYear, FirstMonthOfYear::January);
  EXPECT_EQ(v.lengthOfFiscalMonth, LengthOfFiscalMonth::Four_Four_Five);
  EXPECT_EQ(v.firstWeekInYear, FirstWeekInYear::One_Day);
  EXPECT_TRUE(v.skipToSameDayNumber);
  // monthRange does not follow the first-of-range rule: 0 becomes 12.
  EXPECT_EQ(v.monthRange, 12);

  struct Row {
    int given;
    int used;
  };
  // Below zero monthRange becomes 1, and above 99 it becomes 99. Values from 1 to 99 are kept.
  const Row ranges[] = {{0, 12}, {-1, 1}, {INT_MIN, 1}, {1, 1}, {99, 99}, {100, 99}, {INT_MAX, 99}};
  for (const Row& row : ranges) {
    SCOPED_TRACE(row.given);
    EXPECT_EQ(test::WithMonthRange(CalendarSettings{}, row.given).Validated().monthRange, row.used);
  }
  const CalendarSettings valid =
      test::Fiscal(FirstDayOfWeek::Saturday, FirstMonthOfYear::December,
                   FirstWeekInYear::Seven_Days, LengthOfFiscalMonth::Thirteen_x_Four, 99);
  // Settings already in range, including the largest values, come back equal.
  EXPECT_EQ(valid.Validated(), valid);
  // ValidSetting(value, low, high) is constexpr. It returns the value when it lies within low and
  // high, otherwise low, for example (8, 1, 7) gives 1.
  static_assert(ValidSetting(7, 1, 7) == 7 && ValidSetting(8, 1, 7) == 1 &&
                ValidSetting(0, 1, 2) == 1);
}

}  // namespace
}  // namespace orvanta
