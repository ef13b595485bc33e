// How orvanta stats reads its command line: every option's accepted
// spellings, and the one-line refusal of everything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/orvanta/argument_scanner.h"
#include "apps/orvanta/stats_command.h"
#include "support/cli_outcome.h"
#include "support/date_printer.h"

namespace orvanta::cli {
namespace {

TEST(StatsOptions, DefaultToANewControlsSettingsAndJsonl) {
  const StatsRequest request = ParseStatsRequest(std::vector<std::string_view>{"2000-01-01"});
  EXPECT_EQ(request.settings, CalendarSettings{});
  EXPECT_EQ(request.settings.calendarType, CalendarType::Fiscal);
  EXPECT_EQ(request.settings.firstDayOfWeek, FirstDayOfWeek::Sunday);
  EXPECT_EQ(request.settings.firstMonthOfYear, FirstMonthOfYear::January);
  EXPECT_EQ(request.settings.lengthOfFiscalMonth, LengthOfFiscalMonth::Four_Four_Five);
  EXPECT_EQ(request.settings.firstWeekInYear, FirstWeekInYear::One_Day);
  EXPECT_FALSE(request.settings.skipToSameDayNumber);
  EXPECT_EQ(request.settings.monthRange, 12);
  EXPECT_EQ(request.format, StatsFormat::Jsonl);
  EXPECT_EQ(request.dates, std::vector<Date>{Date::FromCivil(2000, 1, 1)});
  EXPECT_FALSE(request.range);
}

TEST(StatsOptions, AcceptEveryDocumentedSpelling) {
  const struct {
    std::vector<std::string_view> options;
    CalendarSettings expected;
  } cases[] = {
      {{"--calendar-type", "regular"}, {.calendarType = CalendarType::Regular}},
      {{"--calendar-type=REGULAR"}, {.calendarType = CalendarType::Regular}},
      {{"--calendar-type", "2"}, {.calendarType = CalendarType::Regular}},
      {{"--calendar-type=fiscal"}, {.calendarType = CalendarType::Fiscal}},
      {{"--calendar-type", "1"}, {.calendarType = CalendarType::Fiscal}},
      {{"--first-day-of-week", "2"}, {.firstDayOfWeek = FirstDayOfWeek::Monday}},
      {{"--first-day-of-week=7"}, {.firstDayOfWeek = FirstDayOfWeek::Saturday}},
      {{"--first-day-of-week", "thursday"}, {.firstDayOfWeek = FirstDayOfWeek::Thursday}},
      {{"--first-day-of-week", "Sun"}, {.firstDayOfWeek = FirstDayOfWeek::Sunday}},
      {{"--first-day-of-week=WED"}, {.firstDayOfWeek = FirstDayOfWeek::Wednesday}},
      {{"--first-month-of-year", "7"}, {.firstMonthOfYear = FirstMonthOfYear::July}},
      {{"--first-month-of-year=12"}, {.firstMonthOfYear = FirstMonthOfYear::December}},
      {{"--first-month-of-year", "September"}, {.firstMonthOfYear = FirstMonthOfYear::September}},
      {{"--first-month-of-year", "feb"}, {.firstMonthOfYear = FirstMonthOfYear::February}},
      {{"--length-of-fiscal-month", "13x4"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Thirteen_x_Four}},
      {{"--length-of-fiscal-month=13X4"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Thirteen_x_Four}},
      {{"--length-of-fiscal-month", "2"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Thirteen_x_Four}},
      {{"--length-of-fiscal-month", "4-4-5"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Four_Four_Five}},
      {{"--length-of-fiscal-month", "4-5-4"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Four_Five_Four}},
      {{"--length-of-fiscal-month=3"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Four_Five_Four}},
      {{"--length-of-fiscal-month", "5-4-4"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Five_Four_Four}},
      {{"--length-of-fiscal-month", "4"},
       {.lengthOfFiscalMonth = LengthOfFiscalMonth::Five_Four_Four}},
      {{"--first-week-in-year", "4"}, {.firstWeekInYear = FirstWeekInYear::Four_Days}},
      {{"--first-week-in-year=7"}, {.firstWeekInYear = FirstWeekInYear::Seven_Days}},
      {{"--skip-to-same-day-number"}, {.skipToSameDayNumber = true}},
      {{"--month-range", "1"}, {.monthRange = 1}},
      {{"--month-range=99"}, {.monthRange = 99}},
      {{"--calendar-type", "regular", "--first-day-of-week", "mon", "--first-month-of-year", "4",
        "--length-of-fiscal-month", "13x4", "--first-week-in-year", "3",
        "--skip-to-same-day-number", "--month-range", "24"},
       {CalendarType::Regular, FirstDayOfWeek::Monday, FirstMonthOfYear::April,
        LengthOfFiscalMonth::Thirteen_x_Four, FirstWeekInYear::Three_Days, true, 24}},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> args = c.options;
    args.push_back("2000-01-01");
    SCOPED_TRACE(std::string(args[0]));
    EXPECT_EQ(ParseStatsRequest(args).settings, c.expected);
  }
}

TEST(StatsOptions, ReadTheFormatDatesAndRange) {
  using Args = std::vector<std::string_view>;
  EXPECT_EQ(ParseStatsRequest(Args{"--format", "csv", "2000-01-01"}).format, StatsFormat::Csv);
  EXPECT_EQ(ParseStatsRequest(Args{"--format=JSONL", "2000-01-01"}).format, StatsFormat::Jsonl);

  const StatsRequest listed =
      ParseStatsRequest(Args{"2000-01-02", "1999-12-31T06:00:00", "--", "2000-01-01"});
  EXPECT_EQ(listed.dates,
            (std::vector<Date>{Date::FromCivil(2000, 1, 2), Date::FromSerial(36525, 0.25),
                               Date::FromCivil(2000, 1, 1)}));

  const StatsRequest range = ParseStatsRequest(Args{"--to=2000-01-01", "--from", "2000-01-01"});
  ASSERT_TRUE(range.range);
  EXPECT_EQ(range.range->from, Date::FromCivil(2000, 1, 1));
  EXPECT_EQ(range.range->to, Date::FromCivil(2000, 1, 1));
  EXPECT_TRUE(range.dates.empty());
}

TEST(StatsOptions, HelpWinsOverEverythingElse) {
  for (const std::vector<std::string_view>& args :
       {std::vector<std::string_view>{"--help"}, {"-h"}, {"--month-range", "0", "--help"}}) {
    const testing::Outcome run = testing::RunCapturing(RunStats, args);
    EXPECT_EQ(run.status, kAllAnswered);
    EXPECT_TRUE(run.out.starts_with("Usage: orvanta stats [OPTIONS] DATE...\n"));
    EXPECT_EQ(run.err, "");
  }
}

TEST(StatsOptions, RefuseBadArgumentsWithOneLineAndNoOutput) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view message;
  } cases[] = {
      {{"--calendar-type", "lunar", "2000-01-01"},
       R"(--calendar-type: "lunar" is not fiscal, regular, 1 or 2)"},
      {{"--calendar-type=3", "2000-01-01"},
       R"(--calendar-type: "3" is not fiscal, regular, 1 or 2)"},
      {{"--first-day-of-week", "0", "2000-01-01"},
       R"(--first-day-of-week: "0" is not 1..7 (1 = Sunday) or a weekday name)"},
      {{"--first-day-of-week", "8", "2000-01-01"},
       R"(--first-day-of-week: "8" is not 1..7 (1 = Sunday) or a weekday name)"},
      {{"--first-day-of-week", "Su", "2000-01-01"},
       R"(--first-day-of-week: "Su" is not 1..7 (1 = Sunday) or a weekday name)"},
      {{"--first-month-of-year", "13", "2000-01-01"},
       R"(--first-month-of-year: "13" is not 1..12 or a month name)"},
      {{"--first-month-of-year", "Janu", "2000-01-01"},
       R"(--first-month-of-year: "Janu" is not 1..12 or a month name)"},
      {{"--length-of-fiscal-month", "5", "2000-01-01"},
       R"(--length-of-fiscal-month: "5" is not 4-4-5, 13x4, 4-5-4, 5-4-4 or 1..4)"},
      {{"--length-of-fiscal-month", "4-4-4", "2000-01-01"},
       R"(--length-of-fiscal-month: "4-4-4" is not 4-4-5, 13x4, 4-5-4, 5-4-4 or 1..4)"},
      {{"--first-week-in-year", "0", "2000-01-01"}, R"(--first-week-in-year: "0" is not 1..7)"},
      {{"--first-week-in-year", "8", "2000-01-01"}, R"(--first-week-in-year: "8" is not 1..7)"},
      {{"--month-range", "0", "2000-01-01"}, R"(--month-range: "0" is not 1..99)"},
      {{"--month-range", "100", "2000-01-01"}, R"(--month-range: "100" is not 1..99)"},
      {{"--month-range", "-1", "2000-01-01"}, R"(--month-range: "-1" is not 1..99)"},
      {{"--month-range=", "2000-01-01"}, R"(--month-range: "" is not 1..99)"},
      {{"--format", "xml", "2000-01-01"}, R"(--format: "xml" is not jsonl or csv)"},
      {{"--format", "a\nb", "2000-01-01"}, R"(--format: "a\nb" is not jsonl or csv)"},
      {{"2000-01-01", "--month-range"}, "--month-range needs a value"},
      {{"--skip-to-same-day-number=yes", "2000-01-01"}, "--skip-to-same-day-number takes no value"},
      {{"--format", "csv", "--format=jsonl", "2000-01-01"}, "--format is given more than once"},
      {{"--frobnicate", "2000-01-01"}, R"(unknown option "--frobnicate")"},
      {{"-5"}, R"(unknown option "-5")"},
      {{"2000-02-30"},
       R"("2000-02-30" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999))"},
      {{"2000-01-01", "0099-12-31"},
       R"("0099-12-31" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999))"},
      {{"10000-01-01"},
       R"("10000-01-01" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999))"},
      {{"2000-1-1"},
       R"("2000-1-1" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999))"},
      {{"2000-01-01T24:00:00"},
       R"("2000-01-01T24:00:00" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999))"},
      {{"--from", "yesterday", "--to", "2000-01-01"},
       R"(--from: "yesterday" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years 0100..9999))"},
      {{}, "no dates given (DATE... or --from DATE --to DATE; see --help)"},
      {{"--format", "csv"}, "no dates given (DATE... or --from DATE --to DATE; see --help)"},
      {{"2000-01-01", "--from", "2000-01-01", "--to", "2000-01-02"},
       "dates cannot be given together with --from and --to"},
      {{"--from", "2000-01-01"}, "--from needs --to"},
      {{"--to", "2000-01-01"}, "--to needs --from"},
      {{"--from", "2000-01-02", "--to", "2000-01-01"},
       "--from 2000-01-02 is after --to 2000-01-01"},
      {{"--from", "2000-01-02T06:00:00", "--to", "2000-01-01T12:00:00"},
       "--from 2000-01-02T06:00:00 is after --to 2000-01-01T12:00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const testing::Outcome run = testing::RunCapturing(RunStats, c.args);
    EXPECT_EQ(run.status, kBadArguments);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orvanta stats: " + std::string(c.message) + "\n");
  }
}

}  // namespace
}  // namespace orvanta::cli
