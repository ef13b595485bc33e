// orvanta holidays: the list in its three formats, the arguments it
// refuses, an iCalendar file read into rules, and an iCalendar round trip
// checked with libical itself.
#include "apps/orvanta/holidays_command.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/dispatcher.h"
#include "apps/orvanta/ical_component.h"
#include "orvanta/engine/holiday_calendar.h"
#include "support/cli_outcome.h"
#include "support/us_federal_rules.h"

namespace orvanta::cli {
namespace {

testing::Outcome Orvanta(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunOrvanta, args);
}

// December 2021: Christmas and New Year's Day fall on Saturdays and are
// observed on the Fridays before; the 26th is a named rule on a Sunday; the
// 28th an unnamed holiday of the Holidays text; two make-up work days.
const std::vector<std::string_view> kDecember2021 = {
    "--holidays",
    "17|12/28,|",
    "--holiday-rules",
    "12/25>nearest=Christmas Day; 1/1>nearest=New Year's Day; 12/26=\"Boxing\" Day, UK",
    "--work-days",
    "2021-12-18=Make-up, 2021-12-19",
    "2021-12-15",
    "2022-01-02"};

testing::Outcome ListDecember2021(std::string_view format) {
  std::vector<std::string_view> args = {"holidays", "--format", format};
  args.insert(args.end(), kDecember2021.begin(), kDecember2021.end());
  return Orvanta(args);
}

TEST(HolidaysCommand, ListsHolidaysAndMakeUpWorkDaysInThreeFormats) {
  const struct {
    std::string_view format;
    std::string_view out;
  } cases[] = {
      {"text",
       "2021-12-18 Make-up (work day)\n"
       "2021-12-19 (work day)\n"
       "2021-12-24 Christmas Day (observed)\n"
       "2021-12-25 Christmas Day\n"
       "2021-12-26 \"Boxing\" Day, UK\n"
       "2021-12-28\n"
       "2021-12-31 New Year's Day (observed)\n"
       "2022-01-01 New Year's Day\n"},
      {"csv",
       "Date,Name,Kind\n"
       "2021-12-18,Make-up,work-day\n"
       "2021-12-19,,work-day\n"
       "2021-12-24,Christmas Day (observed),observed\n"
       "2021-12-25,Christmas Day,holiday\n"
       "2021-12-26,\"\"\"Boxing\"\" Day, UK\",holiday\n"
       "2021-12-28,,holiday\n"
       "2021-12-31,New Year's Day (observed),observed\n"
       "2022-01-01,New Year's Day,holiday\n"},
      {"jsonl",
       "{\"Date\": \"2021-12-18\", \"Name\": \"Make-up\", \"Kind\": \"work-day\"}\n"
       "{\"Date\": \"2021-12-19\", \"Name\": \"\", \"Kind\": \"work-day\"}\n"
       "{\"Date\": \"2021-12-24\", \"Name\": \"Christmas Day (observed)\", \"Kind\": "
       "\"observed\"}\n"
       "{\"Date\": \"2021-12-25\", \"Name\": \"Christmas Day\", \"Kind\": \"holiday\"}\n"
       "{\"Date\": \"2021-12-26\", \"Name\": \"\\\"Boxing\\\" Day, UK\", \"Kind\": \"holiday\"}\n"
       "{\"Date\": \"2021-12-28\", \"Name\": \"\", \"Kind\": \"holiday\"}\n"
       "{\"Date\": \"2021-12-31\", \"Name\": \"New Year's Day (observed)\", \"Kind\": "
       "\"observed\"}\n"
       "{\"Date\": \"2022-01-01\", \"Name\": \"New Year's Day\", \"Kind\": \"holiday\"}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    const testing::Outcome run = ListDecember2021(c.format);
    EXPECT_EQ(run.status, kAllAnswered);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, "");
  }
  // Weekend days alone are no entries; a span without holidays is empty.
  EXPECT_EQ(Orvanta({"holidays", "2021-12-01", "2021-12-31"}).out, "");
  EXPECT_EQ(Orvanta({"holidays", "--format=csv", "2021-12-01", "2021-12-01"}).out,
            "Date,Name,Kind\n");
}

TEST(HolidaysCommand, RefusesBadArguments) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view err;
  } cases[] = {
      {{"2021-01-01"}, "FROM and TO needed (see --help)"},
      {{"2021-12-31", "2021-01-01"}, "TO 2021-01-01 is before FROM 2021-12-31"},
      {{"2021-01-01", "2021-12-31", "2022-01-01"}, "unexpected argument \"2022-01-01\""},
      {{"--format", "xml", "2021-01-01", "2021-12-31"},
       "--format: \"xml\" is not text, csv or jsonl"},
      {{"--export-ics", "--format", "csv", "2021-01-01", "2021-12-31"},
       "--format cannot be given together with --export-ics"},
      {{"--import-ics", "a.ics", "2021-01-01", "2021-12-31"}, "--import-ics takes no FROM and TO"},
      {{"--import-ics", "a.ics", "--holiday-rules", "1/1"},
       "--import-ics cannot be given together with --holidays, --holiday-rules, --work-days or "
       "--format"},
      {{"--holiday-rules", "Easter>soon", "2021-01-01", "2021-12-31"},
       "--holiday-rules: holiday rule 1 \"Easter>soon\" at character 7: unknown observance "
       "\"soon\" (nearest, monday, sunday, next)"},
      {{"--import-ics", "no-such-file.ics"},
       "cannot read \"no-such-file.ics\": No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    std::vector<std::string_view> args = c.args;
    args.insert(args.begin(), "holidays");
    const testing::Outcome run = Orvanta(args);
    EXPECT_EQ(run.status, kBadArguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orvanta holidays: " + std::string(c.err) + "\n");
  }
}

std::string WriteTempFile(const std::string& name, std::string_view text) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Yearly rules by n-th weekday and by month day, a one-off day, UNTIL (a
// date-time that cuts 2020 off), COUNT over a two-day event; a weekly
// event, a timed one and one on every Monday of a month are named by line.
TEST(HolidaysImport, WritesTheRulesOfAllDayEventsAndNamesTheOthersByLine) {
  const std::string fixture = HOLIDAYS_FIXTURE_ICS;
  const testing::Outcome run = Orvanta({"holidays", "--import-ics", fixture});
  EXPECT_EQ(run.status, kSomeDatesFailed);
  EXPECT_EQ(run.out,
            "11/4Thu @2000- =Thanksgiving Day\n"
            "12/25 @1999- =Christmas Day\n"
            "9/19 @2022 =State Funeral, bank holiday\n"
            "5/-1Mon @1971-2019 =Memorial Day\n"
            "6/1 @2024-2026 =Jubilee\n"
            "6/1+1 @2024-2026 =Jubilee\n");
  const std::string at = "orvanta holidays: " + fixture + ":";
  EXPECT_EQ(run.err,
            at +
                "33: event \"Team meeting\" skipped: it repeats WEEKLY; only yearly rules can be "
                "expressed\n" +
                at +
                "48: event \"Office party\" skipped: it is not an all-day event (DTSTART has a "
                "time)\n" +
                at +
                "55: event \"Every Monday of November\" skipped: its BYDAY has no ordinal (every "
                "such weekday)\n");

  // The rules answer as the file meant.
  const HolidayCalendar calendar(HolidayCalendar::kDefaultText, run.out, "");
  EXPECT_EQ(calendar.HolidayName(Date::FromCivil(2026, 11, 26)), "Thanksgiving Day");
  EXPECT_EQ(calendar.HolidayName(Date::FromCivil(2019, 5, 27)), "Memorial Day");
  EXPECT_EQ(calendar.HolidayName(Date::FromCivil(2020, 5, 25)), "");
  EXPECT_EQ(calendar.HolidayName(Date::FromCivil(2026, 6, 2)), "Jubilee");
  EXPECT_EQ(calendar.HolidayName(Date::FromCivil(2027, 6, 1)), "");
}

TEST(HolidaysImport, AFileWithoutACalendarIsRefused) {
  const std::string path = WriteTempFile("not_a_calendar.ics", "Dear all, the office is closed.\n");
  const testing::Outcome run = Orvanta({"holidays", "--import-ics", path});
  EXPECT_EQ(run.status, kBadArguments);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "orvanta holidays: \"" + path + "\" is not an iCalendar file: no VCALENDAR found\n");
}

std::vector<icalcomponent*> Events(icalcomponent* calendar) {
  std::vector<icalcomponent*> events;
  for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
       event != nullptr;
       event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    events.push_back(event);
  }
  return events;
}

Date DateOf(icaltimetype time) {
  return Date::FromCivil(time.year, static_cast<unsigned>(time.month),
                         static_cast<unsigned>(time.day));
}

// The US federal holidays of 2020..2031 go out as iCalendar, which libical
// reads back event for event, and come in again as rules that give the same
// holidays.
TEST(HolidaysIcs, RoundTrip) {
  const std::string rules(testing::kUsFederalRules);
  const testing::Outcome exported =
      Orvanta({"holidays", "--holiday-rules", rules, "--export-ics", "2020-01-01", "2031-12-31"});
  ASSERT_EQ(exported.status, kAllAnswered);
  EXPECT_EQ(exported.err, "");

  const Date from = Date::FromCivil(2020, 1, 1);
  const Date to = Date::FromCivil(2031, 12, 31);
  const std::vector<ListedHoliday> holidays =
      HolidayCalendar(HolidayCalendar::kDefaultText, rules, "").HolidaysIn(from, to);
  ASSERT_GT(holidays.size(), 120U);

  const IcalComponentPtr calendar(icalparser_parse_string(exported.out.c_str()));
  ASSERT_NE(calendar, nullptr);
  ASSERT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
  icalproperty* version = icalcomponent_get_first_property(calendar.get(), ICAL_VERSION_PROPERTY);
  ASSERT_NE(version, nullptr);
  EXPECT_STREQ(icalproperty_get_version(version), "2.0");
  EXPECT_NE(icalcomponent_get_first_property(calendar.get(), ICAL_PRODID_PROPERTY), nullptr);
  EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
  const std::vector<icalcomponent*> events = Events(calendar.get());
  ASSERT_EQ(events.size(), holidays.size());
  std::set<std::string> uids;
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(ToIsoString(holidays[i].date));
    const icaltimetype start = icalcomponent_get_dtstart(events[i]);
    const icaltimetype end = icalcomponent_get_dtend(events[i]);
    EXPECT_TRUE(start.is_date);
    EXPECT_TRUE(end.is_date);
    EXPECT_EQ(DateOf(start), holidays[i].date);
    EXPECT_EQ(DateOf(end), holidays[i].date + 1);
    EXPECT_EQ(std::string(icalcomponent_get_summary(events[i])), holidays[i].name);
    EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstamp(events[i])));
    uids.insert(icalcomponent_get_uid(events[i]));
  }
  EXPECT_EQ(uids.size(), events.size());

  const std::string path = WriteTempFile("us_federal_2020_2031.ics", exported.out);
  const testing::Outcome imported = Orvanta({"holidays", "--import-ics", path});
  ASSERT_EQ(imported.status, kAllAnswered);
  EXPECT_EQ(imported.err, "");
  const std::vector<ListedHoliday> back =
      HolidayCalendar(HolidayCalendar::kDefaultText, imported.out, "").HolidaysIn(from, to);
  ASSERT_EQ(back.size(), holidays.size());
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i].date, holidays[i].date);
    EXPECT_EQ(back[i].name, holidays[i].name);
  }

  // A second export names every event as the first did, so that a calendar
  // program updates them rather than doubling them.
  const testing::Outcome again =
      Orvanta({"holidays", "--holiday-rules", rules, "--export-ics", "2020-01-01", "2031-12-31"});
  const IcalComponentPtr second(icalparser_parse_string(again.out.c_str()));
  const std::vector<icalcomponent*> secondEvents = Events(second.get());
  ASSERT_EQ(secondEvents.size(), events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_STREQ(icalcomponent_get_uid(secondEvents[i]), icalcomponent_get_uid(events[i]));
  }
}

}  // namespace
}  // namespace orvanta::cli
