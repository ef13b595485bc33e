// Date primitives: the serial and automation forms, ISO text, day and month
// arithmetic, the month-day-year texts, weekday names and the clock.
#include "orvanta/engine/date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

#include "orvanta/engine/clock.h"
#include "orvanta/engine/date_operations.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
using test::SerialOf;

// The ends of the valid dates and the automation epoch, from <chrono>.
static_assert(Date::kMinSerial == test::kFirstValidSerial);
// The static asserts run at compile time, so a wrong bound or epoch fails the build rather than a
// test run.
static_assert(Date::kMaxSerial == test::kLastValidSerial);
static_assert(
    Date::kEpochOffset ==
    -(test::kSerialZero - std::chrono::sys_days{std::chrono::year{1970} / 1 / 1}).count());
static_assert(Date::FromCivil(2000, 1, 1).Serial() == 36526);
static_assert(Date::FromCivil(1899, 12, 30).Serial() == 0);
// With the week starting on Sunday (first = 1), Saturday is day 7.
static_assert(Weekday(Date::FromSerial(0), 1) == 7);  // 1899-12-30 was a Saturday

TEST(Date, CivilFormAgreesWithChronoOverTheWholeRange) {
  // The loop runs three days past each end so that dates just outside the valid range are also
  // checked: they must still convert both ways, and InRange must report false.
  for (int serial = test::kFirstValidSerial - 3; serial <= test::kLastValidSerial + 3; ++serial) {
    const Date d = Date::FromSerial(serial);
    const auto ymd = test::CivilOf(serial);
    ASSERT_EQ(d.ToCivil(), ymd) << serial;
    ASSERT_EQ(Date::FromCivil(static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                              static_cast<unsigned>(ymd.day())),
              d);
    ASSERT_EQ(d.InRange(), test::ValidSerial(serial)) << serial;
    ASSERT_EQ(Year(d), static_cast<int>(ymd.year()));
    ASSERT_EQ(Month(d), static_cast<int>(static_cast<unsigned>(ymd.month())));
    ASSERT_EQ(Day(d), static_cast<int>(static_cast<unsigned>(ymd.day())));
    for (int first = 1; first <= 7; ++first) {
      // The expected value shifts the Sunday-based weekday so that `first` becomes day 1; for
      // example, Saturday (7) counted from Monday (2) gives (7 - 2 + 7) % 7 + 1 = 6.
      ASSERT_EQ(Weekday(d, first), (test::SundayWeekdayOf(serial) - first + 7) % 7 + 1)
          << serial << " from " << first;
    }
  }
}

TEST(Date, DayArithmeticKeepsTheTimeOfDay) {
  // A negative serial with a positive fraction is noon on day -3, not a moment earlier than
  // midnight.
  const Date noon = Date::FromSerial(-3, 0.5);
  EXPECT_EQ(noon + 10, Date::FromSerial(7, 0.5));
  EXPECT_EQ(noon - 10, Date::FromSerial(-13, 0.5));
  // Subtracting two dates gives whole days, taken from the serials: the 0.8-day gap between the
  // times does not make the result 3.
  EXPECT_EQ(Date::FromSerial(7, 0.9) - Date::FromSerial(5, 0.1), 2);
  EXPECT_EQ(noon.Midnight(), Date::FromSerial(-3));
  EXPECT_LT(Date::FromSerial(5, 0.1), Date::FromSerial(5, 0.2));
  // Dates order by day first and then by time, also before the epoch.
  EXPECT_LT(Date::FromSerial(-6, 0.9), Date::FromSerial(-5, 0.1));
}

TEST(OleDate, ConvertsBothWaysIncludingDaysBeforeTheEpoch) {
  struct Row {
    const char* name;
    double ole;
    int serial;
    double timeOfDay;
  };
  // Before the epoch the integer part of the automation value is the day and its fraction is the
  // time, counted forward from midnight; so -1.25 is 06:00 and -2.75 is 18:00, not the other way
  // round.
  const Row rows[] = {
      {"epoch", 0.0, 0, 0.0},
      {"2000-01-01 noon", 36526.5, 36526, 0.5},
      {"1899-12-29 06:00", -1.25, -1, 0.25},
      {"1899-12-28 18:00", -2.75, -2, 0.75},
      {"1899-12-29 midnight", -1.0, -1, 0.0},
      {"first valid day, 18:00", -657434.75, test::kFirstValidSerial, 0.75},
      {"last valid day, noon", 2958465.5, test::kLastValidSerial, 0.5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Date d = Date::FromOle(row.ole);
    EXPECT_EQ(d.Serial(), row.serial);
    EXPECT_DOUBLE_EQ(d.TimeOfDay(), row.timeOfDay);
    EXPECT_DOUBLE_EQ(Date::FromSerial(row.serial, row.timeOfDay).ToOle(), row.ole);
  }
  // The integer part of -0.5 is day 0: noon of the epoch, written 0.5 back.
  EXPECT_EQ(Date::FromOle(-0.5), Date::FromSerial(0, 0.5));
  // Around zero the automation form is not unique, since -0.5 and 0.5 name the same moment, and
  // ToOle writes it with the positive sign.
  EXPECT_DOUBLE_EQ(Date::FromOle(-0.5).ToOle(), 0.5);
}

TEST(OleDate, RefusesValuesThatAreNotValidDates) {
  // NaN, the infinities, the days just beyond each end, and a value far past the int range must
  // all raise DateRangeError rather than wrap around or truncate into a valid day.
  const double refused[] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            -657435.0 /* 0099-12-31 */,
                            2958466.0 /* 10000-01-01 */,
                            1e300};
  for (double value : refused) {
    SCOPED_TRACE(value);
    EXPECT_THROW(Date::FromOle(value), DateRangeError);
  }
  // A fraction close to 1 on the last or first valid day stays on that day, because only the
  // integer part picks the day.
  EXPECT_EQ(Date::FromOle(2958465.999).Serial(), test::kLastValidSerial);
  EXPECT_EQ(Date::FromOle(-657434.999).Serial(), test::kFirstValidSerial);
}

TEST(IsoText, PrintsDatesAndTimes) {
  // A date at midnight prints without a time part, and the year is always padded to four digits.
  EXPECT_EQ(ToIsoString(D(2000, 1, 5)), "2000-01-05");
  EXPECT_EQ(ToIsoString(D(100, 1, 1)), "0100-01-01");
  EXPECT_EQ(ToIsoString(D(9999, 12, 31)), "9999-12-31");
  // A nonzero time adds "T" and hh:mm:ss; the pre-epoch value -1.25 prints as 06:00 on the
  // previous day.
  EXPECT_EQ(ToIsoString(Date::FromOle(-1.25)), "1899-12-29T06:00:00");
  EXPECT_EQ(ToIsoString(Date::FromSerial(36526, 0.75)), "2000-01-01T18:00:00");
  // Out-of-range figures can still be named.
  EXPECT_EQ(ToIsoString(Date::FromCivil(10000, 1, 1)), "10000-01-01");
}

TEST(IsoText, ParsesWhatItPrints) {
  // Every third serial across the whole valid range must survive a print-and-parse round trip.
  for (int serial = test::kFirstValidSerial; serial <= test::kLastValidSerial; serial += 3) {
    const Date d = Date::FromSerial(serial);
    ASSERT_EQ(ParseIsoDate(ToIsoString(d)), d) << ToIsoString(d);
  }
  const char* const withTimes[] = {"2000-01-05T13:45:30", "1899-12-29T06:00:00",
                                   "0100-01-01T00:00:01", "9999-12-31T23:59:59"};
  for (const char* text : withTimes) {
    SCOPED_TRACE(text);
    const std::optional<Date> d = ParseIsoDate(text);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(ToIsoString(*d), text);
  }
  // Parsing gives the pre-epoch time as a positive fraction of day -1.
  EXPECT_EQ(ParseIsoDate("1899-12-29T06:00:00"), Date::FromSerial(-1, 0.25));
  EXPECT_EQ(ParseIsoDate("2000-02-29"), D(2000, 2, 29));
  // An explicit midnight parses to the same Date as the date alone.
  EXPECT_EQ(ParseIsoDate("2000-01-05T00:00:00"), D(2000, 1, 5));
}

TEST(IsoText, RefusesImpossibleDatesAndOtherForms) {
  // The accepted form is exact: a four-digit year from 0100 to 9999, a two-digit month and day
  // that exist, an optional "T" followed by a full hh:mm:ss with hours up to 23, and nothing else
  // (no signs, spaces, zone letter or other separators).
  const char* const refused[] = {"2000-02-30",
                                 "1900-02-29",
                                 "2001-04-31",
                                 "2000-13-01",
                                 "2000-00-10",
                                 "2000-01-00",
                                 "0099-12-31",
                                 "10000-01-01",
                                 "-2000-01-01",
                                 "+2000-01-01",
                                 "2000-1-05",
                                 "2000-01-5",
                                 "200-01-05",
                                 "2000/01/05",
                                 "2000-01-05 ",
                                 " 2000-01-05",
                                 "2000-01-05T",
                                 "2000-01-05T12:00",
                                 "2000-01-05T24:00:00",
                                 "2000-01-05T12:60:00",
                                 "2000-01-05T12:00:60",
                                 "2000-01-05 12:00:00",
                                 "2000-01-05T12:00:00Z",
                                 "",
                                 "20000105",
                                 "2000-01-05x"};
  for (const char* text : refused) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ParseIsoDate(text).has_value());
  }
}

TEST(CheckInRange, NamesTheFigureAndTheValidDates) {
  EXPECT_NO_THROW(CheckInRange(D(100, 1, 1), "BeginYear"));
  // A time of day on the last valid day is still in range.
  EXPECT_NO_THROW(CheckInRange(Date::FromSerial(test::kLastValidSerial, 0.99), "EndOfYear"));
  try {
    CheckInRange(Date::FromCivil(10000, 1, 1), "EndOfYear");
    FAIL() << "no DateRangeError";
  } catch (const DateRangeError& error) {
    // The message begins with the figure's name, then gives the date in ISO form and the valid
    // bounds.
    EXPECT_STREQ(error.what(),
                 "EndOfYear 10000-01-01 is outside the valid dates 0100-01-01..9999-12-31");
  }
  EXPECT_THROW(CheckInRange(D(99, 12, 31), "PreviousYear"), DateRangeError);
  // The one exception type is also a std::out_of_range.
  EXPECT_THROW(CheckInRange(D(99, 12, 31), "PreviousYear"), std::out_of_range);
}

TEST(DateAdd, AddsDaysAndMonthsClampingTheDay) {
  struct Row {
    const char* name;
    DateInterval interval;
    int n;
    Date from;
    Date expected;
  };
  // Adding months keeps the day of the month unless the target month is shorter, and then it uses
  // that month's last day. For example, 2000-01-31 plus 99 months is 8 years and 3 months on,
  // which is April 2008, clamped to the 30th.
  const Row rows[] = {
      {"a day into a leap day", DateInterval::Day, 1, D(2000, 2, 28), D(2000, 2, 29)},
      {"days back across a year", DateInterval::Day, -366, D(2000, 12, 31), D(1999, 12, 31)},
      {"no days", DateInterval::Day, 0, D(2000, 1, 1), D(2000, 1, 1)},
      {"31 January + 1 month, leap year", DateInterval::Month, 1, D(2000, 1, 31), D(2000, 2, 29)},
      {"31 January + 1 month", DateInterval::Month, 1, D(2001, 1, 31), D(2001, 2, 28)},
      {"31 March - 1 month", DateInterval::Month, -1, D(2000, 3, 31), D(2000, 2, 29)},
      {"31 May + 1 month", DateInterval::Month, 1, D(2000, 5, 31), D(2000, 6, 30)},
      {"leap day + 12 months", DateInterval::Month, 12, D(2000, 2, 29), D(2001, 2, 28)},
      {"leap day + 48 months", DateInterval::Month, 48, D(2000, 2, 29), D(2004, 2, 29)},
      {"December + 1 month", DateInterval::Month, 1, D(1999, 12, 15), D(2000, 1, 15)},
      {"January - 1 month", DateInterval::Month, -1, D(2000, 1, 15), D(1999, 12, 15)},
      {"99 months on", DateInterval::Month, 99, D(2000, 1, 31), D(2008, 4, 30)},
      {"99 months back", DateInterval::Month, -99, D(2000, 1, 31), D(1991, 10, 31)},
      {"before the epoch", DateInterval::Month, 1, D(1899, 12, 30), D(1900, 1, 30)},
      {"up to the last valid day", DateInterval::Month, 1, D(9999, 11, 30), D(9999, 12, 30)},
      {"down to the first valid day", DateInterval::Day, -1, D(100, 1, 2), D(100, 1, 1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DateAdd(row.interval, row.n, row.from), row.expected);
  }
}

TEST(DateAdd, MonthsAgreeWithChrono) {
  using namespace std::chrono;
  // The test samples every 97th serial and checks it against <chrono>'s month arithmetic, with the
  // day clamped the same way.
  for (int serial = test::kFirstValidSerial; serial <= test::kLastValidSerial; serial += 97) {
    for (int n : {-99, -25, -12, -1, 1, 2, 11, 13, 99}) {
      const year_month_day from = test::CivilOf(serial);
      const year_month target = from.year() / from.month() + months{n};
      // Targets outside years 100 to 9999 are skipped here, since DateAdd raises an error for
      // those.
      if (target.year() < year{100} || target.year() > year{9999}) continue;
      const day last = year_month_day_last{target / std::chrono::last}.day();
      const year_month_day wanted{target / std::min(from.day(), last)};
      ASSERT_EQ(DateAdd(DateInterval::Month, n, Date::FromSerial(serial)),
                Date::FromSerial(test::SerialOf(wanted)))
          << test::Text(serial) << " + " << n << " months";
    }
  }
}

TEST(DateAdd, KeepsTheTimeOfDay) {
  const Date evening = Date::FromSerial(test::SerialOf(2000, 1, 31), 0.75);
  EXPECT_EQ(DateAdd(DateInterval::Month, 1, evening),
            Date::FromSerial(test::SerialOf(2000, 2, 29), 0.75));
  EXPECT_EQ(DateAdd(DateInterval::Day, -40, evening),
            Date::FromSerial(test::SerialOf(1999, 12, 22), 0.75));
  // Day -1 at 06:00 plus two days is day 1 at 06:00; the time does not mirror around the epoch.
  EXPECT_EQ(DateAdd(DateInterval::Day, 2, Date::FromOle(-1.25)), Date::FromOle(1.25));
}

TEST(DateAdd, RefusesResultsOutsideTheValidDates) {
  struct Row {
    const char* name;
    DateInterval interval;
    int n;
    Date from;
  };
  // Each row must raise DateRangeError, including a start that is already invalid with zero days
  // added, and counts at the extremes of int that could otherwise overflow.
  const Row rows[] = {
      {"day after the last", DateInterval::Day, 1, D(9999, 12, 31)},
      {"day before the first", DateInterval::Day, -1, D(100, 1, 1)},
      {"month after December 9999", DateInterval::Month, 1, D(9999, 12, 1)},
      {"month before January 100", DateInterval::Month, -1, D(100, 1, 31)},
      {"99 months past the end", DateInterval::Month, 99, D(9992, 1, 1)},
      {"a start that is itself invalid", DateInterval::Day, 0, D(99, 12, 31)},
      {"the largest day count", DateInterval::Day, INT_MAX, D(2000, 1, 1)},
      {"the smallest day count", DateInterval::Day, INT_MIN, D(1800, 1, 1)},
      {"the largest month count", DateInterval::Month, INT_MAX, D(2000, 1, 1)},
      {"the smallest month count", DateInterval::Month, INT_MIN, D(2000, 1, 1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(DateAdd(row.interval, row.n, row.from), DateRangeError);
  }
}

TEST(DateAdd, NamesAFarResultByItsTrueYearOrItsSerialDay) {
  // 146097 days are exactly 400 Gregorian years.
  constexpr int kFourHundredYears = 146097;
  struct Row {
    const char* name;
    int n;
    const char* message;
  };
  // 100 four-hundred-year cycles are 40000 years, so the message names year 42000, or -38000 when
  // going back. Past what the civil form can name, the message gives a serial day number instead.
  const Row rows[] = {
      {"40000 years on", 100 * kFourHundredYears,
       "date 42000-01-01 is outside the valid dates 0100-01-01..9999-12-31"},
      {"40000 years back", -100 * kFourHundredYears,
       "date -38000-01-01 is outside the valid dates 0100-01-01..9999-12-31"},
      {"beyond any calendar", INT_MAX,
       "date serial day 2147483647 is outside the valid dates 0100-01-01..9999-12-31"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      DateAdd(DateInterval::Day, row.n, D(2000, 1, 1));
      ADD_FAILURE() << "no DateRangeError";
    } catch (const DateRangeError& error) {
      EXPECT_STREQ(error.what(), row.message);
    }
  }
}

TEST(DateDiff, CountsCalendarDaysIgnoringTimes) {
  // DateDiff compares days only: 18:00-ish on day 10 to early on day 11 is one day, not 0.2 of a
  // day.
  EXPECT_EQ(DateDiff(Date::FromSerial(10, 0.9), Date::FromSerial(11, 0.1)), 1);
  EXPECT_EQ(DateDiff(Date::FromSerial(11, 0.1), Date::FromSerial(10, 0.9)), -1);
  EXPECT_EQ(DateDiff(Date::FromOle(-1.25), Date::FromOle(0.75)), 1);
  // The full valid range is 2958465 - (-657434) = 3615899 days.
  EXPECT_EQ(DateDiff(D(100, 1, 1), D(9999, 12, 31)), 3615899);
}

TEST(DateText, KnowsExactlyTheExistingDates) {
  struct Row {
    const char* text;
    bool isDate;
    Date date;
  };
  // The text form is month-day-year, with numbers unpadded and unsigned, each part non-empty,
  // hyphens only, and a year from 100 to 9999. Every text that IsDate rejects must make
  // DateFromText raise DateRangeError, including a month number too big for an int.
  const Row rows[] = {
      {"2-29-2000", true, D(2000, 2, 29)},
      {"2-30-2000", false, {}},
      {"2-29-1900", false, {}},
      {"2-29-2004", true, D(2004, 2, 29)},
      {"12-31-9999", true, D(9999, 12, 31)},
      {"1-1-100", true, D(100, 1, 1)},
      {"7-1-1992", true, D(1992, 7, 1)},
      {"4-31-2000", false, {}},
      {"12-31-99", false, {}},
      {"1-1-10000", false, {}},
      {"13-1-2000", false, {}},
      {"0-1-2000", false, {}},
      {"1-0-2000", false, {}},
      {"02-29-2000", false, {}},
      {"2-09-2000", false, {}},
      {"1-1-02000", false, {}},
      {" 2-29-2000", false, {}},
      {"2-29-2000 ", false, {}},
      {"2- 29-2000", false, {}},
      {"+2-29-2000", false, {}},
      {"-2-29-2000", false, {}},
      {"2/29/2000", false, {}},
      {"2-29", false, {}},
      {"2-29-2000-1", false, {}},
      {"2--29-2000", false, {}},
      {"", false, {}},
      {"a-1-2000", false, {}},
      {"2-29-2000x", false, {}},
      {"99999999999-1-2000", false, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(IsDate(row.text), row.isDate);
    if (row.isDate) {
      EXPECT_EQ(DateFromText(row.text), row.date);
    } else {
      EXPECT_THROW(DateFromText(row.text), DateRangeError);
    }
  }
}

TEST(DateText, ReadsEveryDateItsCallersBuild) {
  for (int serial = test::kFirstValidSerial; serial <= test::kLastValidSerial; serial += 5) {
    const auto ymd = test::CivilOf(serial);
    // This builds the text the same way callers do, from unpadded numbers, for every fifth serial.
    const std::string text = std::to_string(static_cast<unsigned>(ymd.month())) + "-" +
                             std::to_string(static_cast<unsigned>(ymd.day())) + "-" +
                             std::to_string(static_cast<int>(ymd.year()));
    ASSERT_TRUE(IsDate(text)) << text;
    ASSERT_EQ(DateFromText(text), Date::FromSerial(serial)) << text;
  }
}

class FormatDateInCLocale : public ::testing::Test {
 protected:
  // Setting the C locale before each test lets the weekday names be compared with fixed English
  // text.
  void SetUp() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(FormatDateInCLocale, GivesEnglishWeekdayNames) {
  const char* const names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                               "Thursday", "Friday", "Saturday"};
  // 2000-01-02 was a Sunday.
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(FormatDate(D(2000, 1, 2) + i, "dddd"), names[i]);
    // Day 0100-01-03 falls on the same weekday as 2000-01-02, so the names also hold far before
    // the epoch.
    EXPECT_EQ(FormatDate(D(100, 1, 3) + i, "dddd"), names[i]);  // also far before the epoch
  }
  // 1899-12-29 06:00 is the day before the epoch's Saturday.
  EXPECT_EQ(FormatDate(Date::FromOle(-1.25), "dddd"), "Friday");
}

TEST_F(FormatDateInCLocale, GivesShortDatesAsMonthDayYear) {
  EXPECT_EQ(FormatDate(D(2000, 1, 5), "Short Date"), "1/5/2000");
  EXPECT_EQ(FormatDate(D(2010, 10, 10), "Short Date"), "10/10/2010");
  EXPECT_EQ(FormatDate(D(9999, 12, 31), "Short Date"), "12/31/9999");
  // The time of day is dropped, and the month and day are not padded.
  EXPECT_EQ(FormatDate(Date::FromSerial(test::SerialOf(2000, 2, 29), 0.5), "Short Date"),
            "2/29/2000");
}

TEST_F(FormatDateInCLocale, RefusesOtherPatterns) {
  // Only the exact pattern names are accepted, with matching case; any other pattern throws
  // std::invalid_argument.
  EXPECT_THROW(FormatDate(D(2000, 1, 5), "yyyy"), std::invalid_argument);
  EXPECT_THROW(FormatDate(D(2000, 1, 5), ""), std::invalid_argument);
  EXPECT_THROW(FormatDate(D(2000, 1, 5), "short date"), std::invalid_argument);
}

TEST(Clock, FixedClockGivesItsDayAtMidnight) {
  const FixedClock clock(Date::FromSerial(36526, 0.75));
  // Today drops the clock's 18:00 and returns the day at midnight, and does so whether called
  // directly, through the free function, or through the Clock base.
  EXPECT_EQ(clock.Today(), D(2000, 1, 1));
  EXPECT_EQ(Today(clock), D(2000, 1, 1));
  const Clock& base = clock;
  EXPECT_EQ(base.Today(), D(2000, 1, 1));
}

TEST(Clock, SystemClockGivesTodayAtMidnight) {
  const SystemClock clock;
  const Date today = Today(clock);
  EXPECT_EQ(today.TimeOfDay(), 0.0);
  EXPECT_TRUE(today.InRange());
  // The local day is within a day of the UTC day.
  const auto utcDay = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  // The local day can differ from the UTC day by one either way because of the time-zone offset,
  // so only a distance of at most one day is checked.
  EXPECT_LE(std::abs(today.Serial() - Date::FromSysDays(utcDay).Serial()), 1);
}

}  // namespace
}  // namespace orvanta
