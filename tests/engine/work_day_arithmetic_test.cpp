// Counting work days and stepping by them, against walks over the days with
// IsDateAHoliday, NextWorkDay and PreviousWorkDay.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>

#include "orvanta/engine/holiday_calendar.h"
#include "support/long_year_labels.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
using test::kFirstValidSerial;
using test::kLastValidSerial;

Date At(Date day, double timeOfDay) {
  return Date::FromSerial(day.Serial(), timeOfDay);
}

// The count by definition: every day from one date to the other.
std::int64_t WalkedCount(const HolidayCalendar& calendar, Date from, Date to) {
  const int first = std::min(from.Serial(), to.Serial());
  const int last = std::max(from.Serial(), to.Serial());
  std::int64_t count = 0;
  for (int serial = first; serial <= last; ++serial) {
    if (!calendar.IsDateAHoliday(Date::FromSerial(serial))) ++count;
  }
  return from.Serial() <= to.Serial() ? count : -count;
}

// AddWorkDays by definition: |days| steps to the next (previous) work day;
// nullopt when a step leaves the valid dates.
std::optional<Date> SteppedWorkDay(const HolidayCalendar& calendar, Date d, int days) {
  try {
    // NextWorkDay answers a work day past the range without complaint.
    for (; days > 0 && d.InRange(); --days) d = calendar.NextWorkDay(d + 1);
    for (; days < 0 && d.InRange(); ++days) d = calendar.PreviousWorkDay(d - 1);
  } catch (const DateRangeError&) {
    return std::nullopt;
  }
  return d.InRange() ? std::optional<Date>(d) : std::nullopt;
}

// A Holidays text whose per-year holidays fall in firstYear..lastYear, with
// what the rule treats apart: holidays on weekend days, 2/29, keys no date
// has (2/30, 4/31), per-year holidays repeating standard ones, a year's
// label given twice (only the first counts) and segments without ";".
std::string RandomHolidayText(std::mt19937& random, int firstYear, int lastYear) {
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, 31);
  std::uniform_int_distribution<int> year(firstYear, lastYear);
  const auto key = [&] {
    if (percent(random) < 10) return std::string("2/29,");
    std::string text = std::to_string(month(random));
    text += '/';
    text += std::to_string(day(random));
    text += ',';
    return text;
  };

  std::string text;
  for (char weekday = '1'; weekday <= '7'; ++weekday) {
    if (percent(random) < 30) text += weekday;
  }
  text += '|';
  std::vector<std::string> standard;
  for (int i = percent(random) % 12; i > 0; --i) standard.push_back(key());
  for (const std::string& entry : standard) text += entry;
  text += '|';
  std::vector<int> labels;
  for (int segments = percent(random) % 8; segments > 0; --segments) {
    const bool repeat = !labels.empty() && percent(random) < 15;
    const int label = repeat ? labels.front() : year(random);
    labels.push_back(label);
    if (percent(random) < 85) text += ';';
    text += std::to_string(label);
    text += ':';
    for (int entries = percent(random) % 25; entries > 0; --entries) {
      const bool copy = !standard.empty() && percent(random) < 20;
      text += copy ? standard[static_cast<std::size_t>(percent(random)) % standard.size()] : key();
    }
  }
  return text;
}

// A date of the year range, now and then at either end of the valid dates.
Date RandomDate(std::mt19937& random, int firstYear, int lastYear) {
  std::uniform_int_distribution<int> percent(0, 99);
  const int chance = percent(random);
  if (chance < 3) return Date::FromSerial(kFirstValidSerial + percent(random) % 10);
  if (chance < 6) return Date::FromSerial(kLastValidSerial - percent(random) % 10);
  std::uniform_int_distribution<int> serial(D(firstYear, 1, 1).Serial(),
                                            D(lastYear, 12, 31).Serial());
  return Date::FromSerial(serial(random));
}

double RandomTime(std::mt19937& random) {
  return std::uniform_int_distribution<int>(0, 3)(random) * 0.25;
}

// Spans of up to about three years, in both directions, with holidays in
// and around them; where both ends are work days the count and AddWorkDays
// undo each other.
TEST(WorkDayArithmeticTest, CountsAsAWalkAndStepsBackByTheCount) {
  std::mt19937 random(20240517);
  std::uniform_int_distribution<int> startYear(100, 9999);
  std::uniform_int_distribution<int> length(0, 1100);
  for (int round = 0; round < 400; ++round) {
    const int year = startYear(random);
    const int firstYear = std::max(100, year - 1);
    const int lastYear = std::min(9999, year + 3);
    const std::string text = RandomHolidayText(random, firstYear, lastYear);
    const HolidayCalendar calendar(text);
    const Date from = At(RandomDate(random, firstYear, lastYear), RandomTime(random));
    const int toSerial = std::clamp(from.Serial() + (round % 2 == 0 ? 1 : -1) * length(random),
                                    kFirstValidSerial, kLastValidSerial);
    const Date to = At(Date::FromSerial(toSerial), RandomTime(random));
    SCOPED_TRACE("text \"" + text + "\" from " + ToIsoString(from) + " to " + ToIsoString(to));

    const std::int64_t count = calendar.WorkDaysBetween(from, to);
    ASSERT_EQ(count, WalkedCount(calendar, from, to));
    // The same day counts forwards in both orders, whatever the times.
    ASSERT_EQ(calendar.WorkDaysBetween(to, from), from.Serial() == to.Serial() ? count : -count);
    if (count != 0 && !calendar.IsDateAHoliday(from) && !calendar.IsDateAHoliday(to)) {
      const std::int64_t steps = count > 0 ? count - 1 : count + 1;
      EXPECT_EQ(calendar.AddWorkDays(from, steps), At(to, from.TimeOfDay()));
      EXPECT_EQ(calendar.AddWorkDays(to, -steps), At(from, to.TimeOfDay()));
    }
  }
}

TEST(WorkDayArithmeticTest, CountsFiftyYearsAsAWalk) {
  std::mt19937 random(4);
  std::uniform_int_distribution<int> startYear(100, 9950);
  for (int round = 0; round < 12; ++round) {
    const int year = startYear(random);
    const std::string text = RandomHolidayText(random, year, year + 49);
    const HolidayCalendar calendar(text);
    const Date from = D(year, 1, 1) + round;
    const Date to = D(year + 49, 12, 31) - round;
    SCOPED_TRACE("text \"" + text + "\" from " + ToIsoString(from));
    EXPECT_EQ(calendar.WorkDaysBetween(from, to), WalkedCount(calendar, from, to));
  }
}

TEST(WorkDayArithmeticTest, AddsAsRepeatedNextOrPreviousWorkDay) {
  std::mt19937 random(99);
  std::uniform_int_distribution<int> startYear(100, 9999);
  std::uniform_int_distribution<int> days(-40, 40);
  for (int round = 0; round < 400; ++round) {
    const int year = startYear(random);
    const int firstYear = std::max(100, year - 1);
    const int lastYear = std::min(9999, year + 1);
    const std::string text = RandomHolidayText(random, firstYear, lastYear);
    const HolidayCalendar calendar(text);
    const Date d = At(RandomDate(random, year, year), RandomTime(random));
    const int n = days(random);
    SCOPED_TRACE("text \"" + text + "\" " + ToIsoString(d) + " " + std::to_string(n));
    const std::optional<Date> expected = SteppedWorkDay(calendar, d, n);
    if (expected) {
      EXPECT_EQ(calendar.AddWorkDays(d, n), *expected);
    } else {
      EXPECT_THROW(calendar.AddWorkDays(d, n), DateRangeError);
    }
  }
}

TEST(WorkDayArithmeticTest, AnswersTheWorkedCases) {
  const Date saturday = D(2000, 1, 8);
  const Date monday = D(2000, 1, 10);
  struct Count {
    const char* text;
    Date from;
    Date to;
    std::int64_t count;
  } const counts[] = {
      {"17|", D(2000, 1, 3), D(2000, 1, 9), 5},
      {"17|", D(2000, 1, 9), D(2000, 1, 3), -5},
      {"17|", D(2000, 1, 1), D(2000, 1, 2), 0},  // a weekend
      {"17|", D(2000, 1, 3), D(2000, 1, 3), 1},
      {"17|", At(monday, 0.75), At(monday, 0.25), 1},  // times of day play no part
      {"17|", D(2000, 1, 1), D(2000, 12, 31), 260},
      {"17|1/1,12/25,|", D(2000, 1, 1), D(2000, 12, 31), 259},  // 1/1 a Saturday
      {"17|2/29,|", D(2000, 1, 1), D(2000, 12, 31), 259},
      {"17|2/29,|", D(2001, 1, 1), D(2001, 12, 31), 261},
      {"17|2/30,4/31,|", D(2000, 1, 1), D(2000, 12, 31), 260},  // no such days
      {"17|12/25,|;2000:12/25,12/26,", D(2000, 1, 1), D(2000, 12, 31), 258},
      {"17||;2000:7/4,;2000:7/5,", D(2000, 1, 1), D(2000, 12, 31), 259},  // first label only
      {"17||;2000:7/4,", D(2001, 1, 1), D(2001, 12, 31), 261},
      {"1234567|", D(100, 1, 1), D(9999, 12, 31), 0},
  };
  for (const Count& c : counts) {
    SCOPED_TRACE(std::string(c.text) + " " + ToIsoString(c.from) + " " + ToIsoString(c.to));
    EXPECT_EQ(HolidayCalendar(c.text).WorkDaysBetween(c.from, c.to), c.count);
  }

  struct Add {
    const char* text;
    Date from;
    std::int64_t days;
    Date result;
  } const adds[] = {
      {"17|", D(2000, 1, 7), 1, monday},  // Friday
      {"17|", saturday, 1, monday},
      {"17|", saturday, -1, D(2000, 1, 7)},
      {"17|", monday, -1, D(2000, 1, 7)},
      {"17|", D(2000, 1, 3), 5, monday},
      {"17|", D(2000, 1, 9), -5, D(2000, 1, 3)},
      {"17|", At(saturday, 0.5), 1, At(monday, 0.5)},
      {"17|", saturday, 0, saturday},
      {"17|1/1,|", At(D(1999, 12, 31), 0.25), 1, At(D(2000, 1, 3), 0.25)},
      {"1234567|", At(saturday, 0.75), 0, At(saturday, 0.75)},
      {"17|", D(9999, 12, 30), 1, D(9999, 12, 31)},
      {"17|", D(100, 1, 4), -1, D(100, 1, 1)},  // Monday to Friday
  };
  for (const Add& a : adds) {
    SCOPED_TRACE(std::string(a.text) + " " + ToIsoString(a.from) + " " + std::to_string(a.days));
    EXPECT_EQ(HolidayCalendar(a.text).AddWorkDays(a.from, a.days), a.result);
  }
}

TEST(WorkDayArithmeticTest, RefusesWhatLeavesTheValidDatesOrHasNoWorkDay) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  // Every day of the year a standard holiday, yet no weekend day.
  std::string everyDay = "|";
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      // Appended piece by piece: g++ 12 warns falsely on chained string sums.
      everyDay += std::to_string(month);
      everyDay += '/';
      everyDay += std::to_string(day);
      everyDay += ',';
    }
  }
  everyDay += "|";
  struct Row {
    std::string text;
    Date from;
    std::int64_t days;
  } const rangeErrors[] = {
      {"17|", D(9999, 12, 31), 1},                                 // a Friday
      {"17|", D(9999, 12, 30), 2},    {"6|", D(9999, 12, 30), 1},  // Friday a weekend day
      {"17|", D(100, 1, 1), -1},                                   // a Friday
      {"17|", D(100, 1, 4), -2},      {"17|", D(2000, 1, 1), kMost},
      {"17|", D(2000, 1, 1), kLeast}, {"17|", D(2000, 1, 1), 2609000},  // about 3.6 million days
      {everyDay, D(2000, 1, 1), 1},   {everyDay, D(2000, 1, 1), -1},
  };
  for (const Row& row : rangeErrors) {
    SCOPED_TRACE(row.text + " " + ToIsoString(row.from) + " " + std::to_string(row.days));
    EXPECT_THROW(HolidayCalendar(row.text).AddWorkDays(row.from, row.days), DateRangeError);
  }

  const HolidayCalendar noWorkDay("7136524|");
  EXPECT_THROW(noWorkDay.AddWorkDays(D(2000, 1, 3), 1), NoWorkDayError);
  EXPECT_THROW(noWorkDay.AddWorkDays(D(2000, 1, 3), -1), NoWorkDayError);

  const HolidayCalendar calendar;
  const Date beforeFirst = Date::FromSerial(kFirstValidSerial - 1);
  const Date afterLast = Date::FromSerial(kLastValidSerial + 1);
  EXPECT_THROW(calendar.WorkDaysBetween(beforeFirst, D(2000, 1, 1)), DateRangeError);
  EXPECT_THROW(calendar.WorkDaysBetween(D(2000, 1, 1), afterLast), DateRangeError);
  EXPECT_THROW(calendar.AddWorkDays(afterLast, 0), DateRangeError);
  EXPECT_THROW(calendar.AddWorkDays(beforeFirst, 1), DateRangeError);
}

// 10,000 per-year holidays over 500 years, standard holidays on 2/29 and on
// a day no month has, and Friday the only weekend day.
std::string ManyYearHolidays() {
  std::mt19937 random(500);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, 31);
  std::string text = "6|2/29,4/31,7/4,|";
  for (int year = 1800; year < 2300; ++year) {
    text += ';';
    text += std::to_string(year);
    text += ':';
    for (int entry = 0; entry < 20; ++entry) {
      text += std::to_string(month(random));
      text += '/';
      text += std::to_string(day(random));
      text += ',';
    }
  }
  return text;
}

struct SweptText {
  const char* name;
  std::string (*text)();
};

// The name only: some texts run to megabytes.
void PrintTo(const SweptText& swept, std::ostream* os) {
  *os << swept.name;
}

// Every day of the valid dates: the count from the first day is the walked
// one, and each work day is reached from the first work day by its number
// and back.
class WorkDaySweep : public ::testing::TestWithParam<SweptText> {};

TEST_P(WorkDaySweep, NumbersEveryWorkDayOfTheRange) {
  const HolidayCalendar calendar(GetParam().text());
  const int step = ORVANTA_FULL_SWEEPS ? 1 : 61;
  const Date first = Date::FromSerial(kFirstValidSerial);
  const Date firstWorkDay = calendar.NextWorkDay(first);
  std::int64_t walked = 0;  // work days before the serial
  for (int serial = kFirstValidSerial; serial <= kLastValidSerial; ++serial) {
    const Date d = Date::FromSerial(serial);
    const bool workDay = !calendar.IsDateAHoliday(d);
    if (serial % step == 0 || serial == kLastValidSerial) {
      ASSERT_EQ(calendar.WorkDaysBetween(first, d), walked + (workDay ? 1 : 0)) << ToIsoString(d);
      if (workDay) {
        ASSERT_EQ(calendar.AddWorkDays(firstWorkDay, walked), d);
        ASSERT_EQ(calendar.AddWorkDays(d, -walked), firstWorkDay) << ToIsoString(d);
      }
    }
    if (workDay) ++walked;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WorkDaySweep,
    ::testing::Values(SweptText{"Default", [] { return std::string("17|"); }},
                      SweptText{"NoWeekend", [] { return std::string("|"); }},
                      SweptText{
                          "AtTheRangeEnds",
                          [] { return std::string("17|1/1,2/29,12/25,|;100:1/4,;9999:12/30,"); }},
                      SweptText{"ManyYearHolidays", ManyYearHolidays},
                      SweptText{"LabelsWithoutSemicolons", testing::LongYearLabelsText}),
    [](const ::testing::TestParamInfo<SweptText>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta
