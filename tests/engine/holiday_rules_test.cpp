// Holiday rules and make-up work days: the two lists parsed and refused,
// the days rules give with their observed days, names, and the work-day
// answers with them. The references from pandas and dateutil are checked by
// holiday_references_test.py.
#include "orvanta/engine/holiday_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/easter.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "orvanta/engine/make_up_work_days.h"
#include "support/us_federal_rules.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;
using Anchor = HolidayRule::Anchor;

HolidayRule Only(std::string_view text) {
  const HolidayRules rules = HolidayRules::Parse(text);
  EXPECT_EQ(rules.Rules().size(), 1U) << text;
  return rules.Rules().empty() ? HolidayRule{} : rules.Rules().front();
}

TEST(HolidayRulesTest, ReadsEveryPartInAnyCaseWithBlanksAround) {
  const HolidayRule thanksgiving = Only("  11/4thu +1 >NEXT @1971-2020 = Day after Thanksgiving ");
  EXPECT_EQ(thanksgiving.anchor, Anchor::NthWeekday);
  EXPECT_EQ(thanksgiving.month, 11);
  EXPECT_EQ(thanksgiving.ordinal, 4);
  EXPECT_EQ(thanksgiving.weekday, 4);
  EXPECT_EQ(thanksgiving.offset, 1);
  EXPECT_EQ(thanksgiving.observance, HolidayObservance::Next);
  EXPECT_EQ(thanksgiving.firstYear, 1971);
  EXPECT_EQ(thanksgiving.lastYear, 2020);
  EXPECT_EQ(thanksgiving.name, "Day after Thanksgiving");

  const HolidayRule goodFriday = Only("easter-2");
  EXPECT_EQ(goodFriday.anchor, Anchor::Easter);
  EXPECT_EQ(goodFriday.offset, -2);
  EXPECT_EQ(goodFriday.name, "");
  EXPECT_EQ(Only("OrthodoxEaster+1").anchor, Anchor::OrthodoxEaster);
  EXPECT_EQ(Only("5/-1Mon").ordinal, HolidayRule::kLast);

  struct Years {
    const char* text;
    int first;
    int last;
  } const years[] = {{"1/1@1986-", 1986, 9999},
                     {"1/1 @-2020", 100, 2020},
                     {"1/1 @ 2024", 2024, 2024},
                     {"1/1", 100, 9999}};
  for (const Years& row : years) {
    const HolidayRule rule = Only(row.text);
    EXPECT_EQ(rule.firstYear, row.first) << row.text;
    EXPECT_EQ(rule.lastYear, row.last) << row.text;
  }

  // Entries end at ";" or a line break; empty ones are skipped, and a name
  // may hold anything else, "=" included.
  const HolidayRules rules = HolidayRules::Parse("1/1=A=B;\r\n\n ; 12/25>nearest =C, D\n7/4");
  ASSERT_EQ(rules.Rules().size(), 3U);
  EXPECT_EQ(rules.Rules()[0].name, "A=B");
  EXPECT_EQ(rules.Rules()[1].name, "C, D");
  EXPECT_EQ(rules.Rules()[2].month, 7);
  EXPECT_TRUE(HolidayRules::Parse(" ;\n").Empty());
}

TEST(HolidayRulesTest, RefusesAMalformedEntryNamingItAndWhereItStands) {
  struct Row {
    const char* text;
    const char* message;
  } const rows[] = {
      {"1/1; 11/4Thx",
       "holiday rule 2 \"11/4Thx\" at character 10: unknown weekday \"Thx\" "
       "(Sun, Mon, Tue, Wed, Thu, Fri, Sat)"},
      {"13/1", "holiday rule 1 \"13/1\" at character 1: month 13 is not 1..12"},
      {"2/30", "holiday rule 1 \"2/30\" at character 1: 2/30 is no day of any year"},
      {"4/31=x", "holiday rule 1 \"4/31=x\" at character 1: 4/31 is no day of any year"},
      {"5/6Mon",
       "holiday rule 1 \"5/6Mon\" at character 3: the weekday's ordinal must be 1..5, "
       "or -1 for the last"},
      {"5/-2Mon",
       "holiday rule 1 \"5/-2Mon\" at character 3: the weekday's ordinal must be 1..5, "
       "or -1 for the last"},
      {"5/-1",
       "holiday rule 1 \"5/-1\" at character 3: a negative day needs a weekday: -1 for "
       "the last (5/-1Mon)"},
      {"Eastern",
       "holiday rule 1 \"Eastern\" at character 1: unknown day \"Eastern\" (Easter, "
       "OrthodoxEaster, M/D, M/nWWW)"},
      {"=Name",
       "holiday rule 1 \"=Name\" at character 1: expected a day: M/D, M/nWWW, Easter or "
       "OrthodoxEaster"},
      {"Easter+367", "holiday rule 1 \"Easter+367\" at character 7: an offset is at most 366 days"},
      {"7/4>friday",
       "holiday rule 1 \"7/4>friday\" at character 4: unknown observance \"friday\" "
       "(nearest, monday, sunday, next)"},
      {"7/4@99-", "holiday rule 1 \"7/4@99-\" at character 4: years must lie in 100..9999"},
      {"7/4@2020-2019",
       "holiday rule 1 \"7/4@2020-2019\" at character 4: the first year comes after the last"},
      {"7/4@-",
       "holiday rule 1 \"7/4@-\" at character 4: expected years: @FIRST-, @-LAST, "
       "@FIRST-LAST or @YEAR"},
      // Parts come in their order: an offset after the observance is left over.
      {"1/1\n7/4 >next +1", "holiday rule 2 \"7/4 >next +1\" at character 15: unexpected \"+1\""},
      {"7/4 x", "holiday rule 1 \"7/4 x\" at character 5: unexpected \"x\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    try {
      HolidayRules::Parse(row.text);
      ADD_FAILURE() << "accepted";
    } catch (const HolidayEntryError& e) {
      EXPECT_EQ(std::string(e.what()), row.message);
    }
  }
  // Nothing of a refused list is kept: the calendar is not built at all.
  EXPECT_THROW(HolidayCalendar("17|", "1/1; 2/30", ""), HolidayEntryError);
}

TEST(MakeUpWorkDaysTest, ReadsDatesWithNamesBetweenAnySeparators) {
  const MakeUpWorkDays days = MakeUpWorkDays::Parse(
      " 2026-02-28,2026-01-04 = New Year ;2026-02-14\n2026-05-09=Labour Day 2026-01-04");
  const std::vector<MakeUpWorkDay> expected = {{D(2026, 1, 4), "New Year"},
                                               {D(2026, 2, 14), ""},
                                               {D(2026, 2, 28), ""},
                                               {D(2026, 5, 9), "Labour Day 2026-01-04"}};
  EXPECT_EQ(days.Days(), expected);
  ASSERT_NE(days.Find(Date::FromSerial(D(2026, 2, 14).Serial(), 0.5)), nullptr);
  EXPECT_EQ(days.Find(D(2026, 2, 15)), nullptr);
  EXPECT_TRUE(MakeUpWorkDays::Parse(" ,; \n").Empty());
  // A date listed twice keeps its first name.
  EXPECT_EQ(MakeUpWorkDays::Parse("2026-01-04=A, 2026-01-04=B").Days().front().name, "A");
}

TEST(MakeUpWorkDaysTest, RefusesAnythingButAnIsoDate) {
  struct Row {
    const char* text;
    const char* message;
  } const rows[] = {
      {"2026-01-04, 2026-02-30",
       "work day 2 \"2026-02-30\" at character 13: expected a date "
       "YYYY-MM-DD in 0100-01-01..9999-12-31"},
      {"2026-1-4",
       "work day 1 \"2026-1-4\" at character 1: expected a date YYYY-MM-DD in "
       "0100-01-01..9999-12-31"},
      {"0099-12-31",
       "work day 1 \"0099-12-31\" at character 1: expected a date YYYY-MM-DD in "
       "0100-01-01..9999-12-31"},
      {"2026-01-04T09:00:00",
       "work day 1 \"2026-01-04T09:00:00\" at character 1: expected a "
       "date YYYY-MM-DD in 0100-01-01..9999-12-31"},
      {"2026-01-04 =A, =B", "work day 2 \"=B\" at character 16: expected a date before \"=\""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    try {
      MakeUpWorkDays::Parse(row.text);
      ADD_FAILURE() << "accepted";
    } catch (const HolidayEntryError& e) {
      EXPECT_EQ(std::string(e.what()), row.message);
    }
  }
  EXPECT_THROW(HolidayCalendar("17|", "", "2026-13-01"), HolidayEntryError);
}

TEST(HolidayRuleTest, GivesTheDayOfEachKindOfAnchor) {
  struct Row {
    const char* rule;
    int year;
    std::optional<Date> day;
  } const rows[] = {
      {"11/4Thu", 2026, D(2026, 11, 26)},
      {"11/1Mon+1", 2024, D(2024, 11, 5)},  // election day
      {"5/-1Mon", 2026, D(2026, 5, 25)},
      {"5/-1Sun", 2026, D(2026, 5, 31)},
      {"5/5Fri", 2026, D(2026, 5, 29)},
      {"5/5Mon", 2026, std::nullopt},  // May 2026 has four Mondays
      {"2/29", 2024, D(2024, 2, 29)},
      {"2/29", 2026, std::nullopt},
      {"2/29", 2000, D(2000, 2, 29)},
      {"2/29", 1900, std::nullopt},
      {"Easter-2", 2026, D(2026, 4, 3)},
      {"Easter+1", 2026, D(2026, 4, 6)},
      {"OrthodoxEaster", 2026, D(2026, 4, 12)},
      {"12/31+1", 2026, D(2027, 1, 1)},
      {"1/1@2027-", 2026, std::nullopt},
      {"1/1@-2026", 2026, D(2026, 1, 1)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.rule);
    EXPECT_EQ(Only(row.rule).DayIn(row.year), row.day);
  }
  // The two computi at the ends of their usual tables.
  EXPECT_EQ(WesternEaster(1583), D(1583, 4, 10));
  EXPECT_EQ(WesternEaster(2285), D(2285, 3, 22));  // the earliest possible
  EXPECT_EQ(WesternEaster(2038), D(2038, 4, 25));  // the latest possible
  EXPECT_EQ(OrthodoxEaster(2024), D(2024, 5, 5));
  EXPECT_EQ(OrthodoxEaster(2025), D(2025, 4, 20));  // the same Sunday as the Western one
}

// The UK moves Christmas Day and Boxing Day to the next free work days:
// 25 December on a Friday, Saturday and Sunday.
TEST(HolidayObservanceTest, NextCascadesChristmasAndBoxingDay) {
  const HolidayCalendar uk("17|", "12/25>next=Christmas Day; 12/26>next=Boxing Day", "");
  struct Row {
    Date date;
    bool holiday;
    const char* name;
  } const rows[] = {
      // 2020: Friday 25, Saturday 26 observed on Monday 28.
      {D(2020, 12, 25), true, "Christmas Day"},
      {D(2020, 12, 26), true, "Boxing Day"},
      {D(2020, 12, 28), true, "Boxing Day (observed)"},
      {D(2020, 12, 29), false, ""},
      // 2021: Saturday 25 and Sunday 26 observed on Monday 27 and Tuesday 28.
      {D(2021, 12, 24), false, ""},
      {D(2021, 12, 27), true, "Christmas Day (observed)"},
      {D(2021, 12, 28), true, "Boxing Day (observed)"},
      {D(2021, 12, 29), false, ""},
      // 2022: Sunday 25 observed on Monday 26, which is Boxing Day itself;
      // Boxing Day moves on to Tuesday 27.
      {D(2022, 12, 26), true, "Christmas Day (observed); Boxing Day"},
      {D(2022, 12, 27), true, "Boxing Day (observed)"},
      {D(2022, 12, 28), false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(ToIsoString(row.date));
    EXPECT_EQ(uk.IsDateAHoliday(row.date), row.holiday);
    EXPECT_EQ(uk.HolidayName(row.date), row.name);
  }
}

TEST(HolidayObservanceTest, MovesWeekendDaysAsEachObservanceSays) {
  struct Row {
    const char* rule;
    Date day;       // a Saturday or a Sunday
    Date observed;  // the day itself when it stays
  } const rows[] = {
      {"7/4>nearest", D(2026, 7, 4), D(2026, 7, 3)},  // Saturday
      {"7/4>nearest", D(2027, 7, 4), D(2027, 7, 5)},  // Sunday
      {"7/4>monday", D(2026, 7, 4), D(2026, 7, 6)},
      {"7/4>monday", D(2027, 7, 4), D(2027, 7, 5)},
      {"7/4>sunday", D(2026, 7, 4), D(2026, 7, 4)},
      {"7/4>sunday", D(2027, 7, 4), D(2027, 7, 5)},
      // A weekend of the Holidays text: Friday and Saturday.
      {"7/3>next", D(2026, 7, 3), D(2026, 7, 5)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.rule << ' ' << ToIsoString(row.day));
    const HolidayCalendar calendar(std::string_view(row.rule).ends_with("next") ? "67|" : "17|",
                                   std::string(row.rule) + "=Day", "");
    EXPECT_TRUE(calendar.IsDateAHoliday(row.day));
    EXPECT_EQ(calendar.HolidayName(row.day), "Day");
    EXPECT_TRUE(calendar.IsDateAHoliday(row.observed));
    if (row.observed != row.day) {
      EXPECT_EQ(calendar.HolidayName(row.observed), "Day (observed)");
    }
    // Only the one day is added.
    EXPECT_EQ(calendar.WorkDaysBetween(row.day - 3, row.day + 3),
              HolidayCalendar(calendar.Text()).WorkDaysBetween(row.day - 3, row.day + 3) -
                  (row.observed != row.day ? 1 : 0));
  }
}

TEST(HolidayObservanceTest, AnObservedDayMayFallInTheNeighbouringYear) {
  const HolidayCalendar calendar("17|", "1/1>nearest=New Year's Day; 12/31>next=Last Day", "");
  // 1 January 2022 is a Saturday.
  EXPECT_TRUE(calendar.IsDateAHoliday(D(2021, 12, 31)));
  EXPECT_EQ(calendar.HolidayName(D(2021, 12, 31)), "Last Day; New Year's Day (observed)");
  // 31 December 2022 is a Saturday: the next work day is Monday 2 January
  // 2023, as 1 January 2023 is a Sunday.
  EXPECT_EQ(calendar.HolidayName(D(2023, 1, 2)), "Last Day (observed); New Year's Day (observed)");
  EXPECT_EQ(calendar.NextWorkDay(D(2022, 12, 31)), D(2023, 1, 3));
  // At the ends of the valid dates the days beyond are dropped.
  EXPECT_EQ(calendar.HolidayName(D(9999, 12, 31)), "Last Day");
  EXPECT_EQ(calendar.HolidayName(D(100, 1, 1)), "New Year's Day");
}

// China 2026 as the State Council's notice sets it: seven holiday periods
// and six weekend days worked.
TEST(MakeUpWorkDaysTest, China2026WorksSixWeekendDays) {
  const HolidayCalendar china(
      "17||;2026:1/1,1/2,1/3,2/15,2/16,2/17,2/18,2/19,2/20,2/21,2/22,2/23,4/4,4/5,4/6,5/1,5/2,5/3,"
      "5/4,5/5,6/19,6/20,6/21,9/25,9/26,9/27,10/1,10/2,10/3,10/4,10/5,10/6,10/7,",
      "",
      "2026-01-04=New Year's Day, 2026-02-14=Spring Festival, 2026-02-28=Spring Festival, "
      "2026-05-09=Labour Day, 2026-09-20=National Day, 2026-10-10=National Day");
  const Date workedWeekends[] = {D(2026, 1, 4), D(2026, 2, 14), D(2026, 2, 28),
                                 D(2026, 5, 9), D(2026, 9, 20), D(2026, 10, 10)};
  for (const Date d : workedWeekends) {
    SCOPED_TRACE(ToIsoString(d));
    EXPECT_GE(Weekday(d, 2), 6);  // Saturday or Sunday
    EXPECT_FALSE(china.IsDateAHoliday(d));
    EXPECT_EQ(china.NextWorkDay(d), d);
  }
  // 261 weekdays, 19 of them holidays, and the six weekend days.
  EXPECT_EQ(china.WorkDaysBetween(D(2026, 1, 1), D(2026, 12, 31)), 248);
  EXPECT_EQ(china.NextWorkDay(D(2026, 2, 15)), D(2026, 2, 24));
  EXPECT_EQ(china.PreviousWorkDay(D(2026, 2, 15)), D(2026, 2, 14));
  EXPECT_EQ(china.AddWorkDays(D(2026, 9, 30), 1), D(2026, 10, 8));
  EXPECT_EQ(china.AddWorkDays(D(2026, 10, 9), 1), D(2026, 10, 10));
  const std::vector<MakeUpWorkDay> october = china.MakeUpWorkDaysIn(D(2026, 9, 1), D(2026, 10, 31));
  ASSERT_EQ(october.size(), 2U);
  EXPECT_EQ(october[1].date, D(2026, 10, 10));
  EXPECT_EQ(october[1].name, "National Day");
}

TEST(MakeUpWorkDaysTest, WinOverEveryKindOfHoliday) {
  const HolidayCalendar calendar("1234567|7/4,|;2026:7/6,", "7/4>next=Independence Day",
                                 "2026-07-04 2026-07-06 2026-07-07");
  // Every weekday a weekend day, yet work days exist: no NoWorkDayError.
  EXPECT_FALSE(calendar.IsDateAHoliday(D(2026, 7, 4)));  // standard holiday and rule
  EXPECT_FALSE(calendar.IsDateAHoliday(D(2026, 7, 6)));  // per-year holiday
  EXPECT_FALSE(calendar.IsDateAHoliday(D(2026, 7, 7)));  // weekend day
  EXPECT_EQ(calendar.HolidayName(D(2026, 7, 4)), "");
  EXPECT_EQ(calendar.NextWorkDay(D(2026, 7, 5)), D(2026, 7, 6));
  EXPECT_EQ(calendar.AddWorkDays(D(2026, 7, 4), 2), D(2026, 7, 7));
  EXPECT_EQ(calendar.WorkDaysBetween(D(2026, 1, 1), D(2026, 12, 31)), 3);
  EXPECT_THROW(calendar.AddWorkDays(D(2026, 7, 7), 1), DateRangeError);
  EXPECT_THROW(HolidayCalendar("1234567|").NextWorkDay(D(2026, 7, 7)), NoWorkDayError);
}

TEST(HolidayCalendarTest, ListsTheHolidaysOfASpanThatAreNotMerelyWeekendDays) {
  const HolidayCalendar calendar("17|1/6,|;2021:12/24,", testing::kUsFederalRules,
                                 "2021-12-31=Inventory");
  // 24 December is Christmas Day observed, and a holiday of the Holidays
  // text in its own right; 26 December, a Sunday, is merely a weekend day.
  const std::vector<ListedHoliday> expected = {
      {D(2021, 12, 24), "Christmas Day (observed)", false},
      {D(2021, 12, 25), "Christmas Day", false},
      {D(2022, 1, 1), "New Year's Day", false},
      {D(2022, 1, 6), "", false},
  };
  EXPECT_EQ(calendar.HolidaysIn(D(2021, 12, 20), D(2022, 1, 10)), expected);
  // 31 December, New Year's Day observed, is worked.
  EXPECT_FALSE(calendar.IsDateAHoliday(D(2021, 12, 31)));
  EXPECT_EQ(calendar.HolidaysIn(D(2021, 12, 20), D(2021, 12, 19)).size(), 0U);
  const std::vector<ListedHoliday> observedOnly = calendar.HolidaysIn(D(2021, 7, 5), D(2021, 7, 5));
  ASSERT_EQ(observedOnly.size(), 1U);
  EXPECT_TRUE(observedOnly[0].observed);
  EXPECT_EQ(observedOnly[0].name, "Independence Day (observed)");
  EXPECT_THROW(calendar.HolidaysIn(D(2021, 1, 1), Date::FromSerial(Date::kMaxSerial + 1)),
               DateRangeError);
  // Each name once, in the order written, however the names overlap.
  EXPECT_EQ(
      HolidayCalendar("", "1/1=Year; 1/1=New Year; 1/1=Year; 1/1", "").HolidayName(D(2026, 1, 1)),
      "Year; New Year");
}

// A slow resolution straight from the definitions: each rule's day in the
// years around, and its observed day by the weekday alone.
bool ReferenceHoliday(const std::vector<HolidayRule>& rules, const MakeUpWorkDays& workDays,
                      Date d) {
  if (workDays.Find(d) != nullptr) return false;
  const int weekday = Weekday(d, 1);  // 1 = Sunday
  if (weekday == 1 || weekday == 7) return true;
  for (const HolidayRule& rule : rules) {
    for (int year = Year(d) - 1; year <= Year(d) + 1; ++year) {
      if (year < 100 || year > 9999) continue;
      const std::optional<Date> day = rule.DayIn(year);
      if (!day) continue;
      const int dayWeekday = Weekday(*day, 1);
      Date observed = *day;
      if (rule.observance == HolidayObservance::Nearest) {
        observed = dayWeekday == 7 ? *day - 1 : dayWeekday == 1 ? *day + 1 : *day;
      } else if (rule.observance == HolidayObservance::Monday) {
        observed = dayWeekday == 7 ? *day + 2 : dayWeekday == 1 ? *day + 1 : *day;
      } else if (rule.observance == HolidayObservance::Sunday) {
        observed = dayWeekday == 1 ? *day + 1 : *day;
      }
      if (*day == d || observed == d) return true;
    }
  }
  return false;
}

std::string RandomRules(std::mt19937& random, int year) {
  static const char* const kDays[] = {"1/1",    "2/29",    "12/31",  "3/5Fri",         "5/-1Mon",
                                      "9/1Mon", "11/4Thu", "Easter", "OrthodoxEaster", "6/30",
                                      "1/1Sat"};
  static const char* const kObservances[] = {"", ">nearest", ">monday", ">sunday", ">next"};
  std::uniform_int_distribution<int> percent(0, 99);
  std::string text;
  for (int i = percent(random) % 6; i >= 0; --i) {
    text += kDays[static_cast<std::size_t>(percent(random)) % std::size(kDays)];
    if (percent(random) < 30) text += percent(random) < 50 ? "+" : "-";
    if (text.back() == '+' || text.back() == '-') text += std::to_string(percent(random) * 3);
    text += kObservances[static_cast<std::size_t>(percent(random)) % std::size(kObservances)];
    if (percent(random) < 25) {
      // Appended piece by piece: g++ 12 warns falsely on chained string sums.
      text += '@';
      text += std::to_string(std::clamp(year + percent(random) % 3 - 1, 100, 9999));
      text += '-';
    }
    text += ";";
  }
  return text;
}

// Random rules and make-up days near random years, against the slow
// resolution (which leaves ">next", depending on the order, to the cascade
// test), with the work-day counts against a walk over the days.
TEST(HolidayRulesTest, AgreesWithTheDefinitionsAndCountsAsAWalk) {
  std::mt19937 random(20261214);
  std::uniform_int_distribution<int> startYear(100, 9997);
  std::uniform_int_distribution<int> length(0, 800);
  for (int round = 0; round < 300; ++round) {
    const int year = round % 10 == 0 ? (round % 20 == 0 ? 100 : 9997) : startYear(random);
    const std::string rules = RandomRules(random, year);
    std::string workDays;
    for (int i = length(random) % 4; i > 0; --i) {
      workDays += ToIsoString(D(year, 1, 1) + length(random));
      workDays += ' ';
    }
    const HolidayCalendar calendar("17|", rules, workDays);
    SCOPED_TRACE(::testing::Message()
                 << "rules \"" << rules << "\" work days \"" << workDays << '"');
    const Date from = D(year, 1, 1) + length(random) % 400 - 30;
    const Date to = std::min(from + length(random), Date::FromSerial(Date::kMaxSerial));
    if (!from.InRange()) continue;
    std::int64_t walked = 0;
    for (Date d = from; d <= to; d = d + 1) {
      const bool holiday = calendar.IsDateAHoliday(d);
      if (rules.find(">next") == std::string::npos) {
        ASSERT_EQ(holiday, ReferenceHoliday(calendar.Rules().Rules(), calendar.WorkDays(), d))
            << ToIsoString(d);
      }
      walked += holiday ? 0 : 1;
    }
    ASSERT_EQ(calendar.WorkDaysBetween(from, to), walked);
    ASSERT_EQ(calendar.WorkDaysBetween(to, from), from == to ? walked : -walked);
    if (walked > 1 && !calendar.IsDateAHoliday(from)) {
      const Date last = calendar.PreviousWorkDay(to);
      EXPECT_EQ(calendar.AddWorkDays(from, walked - 1), last);
      EXPECT_EQ(calendar.AddWorkDays(last, -(walked - 1)), from);
    }
  }
}

}  // namespace
}  // namespace orvanta
