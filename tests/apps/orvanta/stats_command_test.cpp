// orvanta stats from arguments to text, with the engine behind it.
#include "apps/orvanta/stats_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "orvanta/engine/statistics.h"
#include "support/cli_outcome.h"

namespace orvanta::cli {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Fields = std::vector<std::pair<std::string, std::string>>;

using testing::Outcome;

Outcome Stats(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunStats, args);
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text + separator);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

// The key and value texts of one JSON line, in order; the separators must
// be exactly "{", ": ", ", " and "}", else the last entry says where the
// line goes wrong.
Fields JsonFields(const std::string& line) {
  Fields fields;
  std::size_t at = 0;
  const auto expect = [&](std::string_view text) {
    if (line.compare(at, text.size(), text) != 0) return false;
    at += text.size();
    return true;
  };
  const auto until = [&](char last) {
    const std::size_t end = line.find(last, at);
    if (end == std::string::npos) return false;
    at = end + 1;
    return true;
  };
  if (!expect("{")) return {{"<malformed at>", "0"}};
  do {
    const std::size_t keyStart = at + 1;
    if (!expect("\"") || !until('"')) break;
    const std::string key = line.substr(keyStart, at - 1 - keyStart);
    if (!expect(": ")) break;
    const std::size_t valueStart = at;
    if (line[at] == '"' || line[at] == '[') {
      ++at;
      if (!until(line[valueStart] == '"' ? '"' : ']')) break;
    } else {
      at = line.find_first_of(",}", at);
      if (at == std::string::npos) break;
    }
    fields.emplace_back(key, line.substr(valueStart, at - valueStart));
  } while (expect(", "));
  if (!expect("}") || at != line.size()) fields.emplace_back("<malformed at>", std::to_string(at));
  return fields;
}

// A JSON value of a row as CSV writes it: no quotes or brackets, list
// elements joined by ";".
std::string CsvValue(const std::string& json) {
  std::string csv;
  for (std::size_t i = 0; i < json.size(); ++i) {
    if (json.compare(i, 2, ", ") == 0) {
      csv += ';';
      ++i;
    } else if (json[i] != '"' && json[i] != '[' && json[i] != ']') {
      csv += json[i];
    }
  }
  return csv;
}

// The header's names paired with one row's values.
Fields CsvFields(const std::string& header, const std::string& row) {
  const std::vector<std::string> names = Split(header, ',');
  const std::vector<std::string> values = Split(row, ',');
  Fields fields;
  for (std::size_t i = 0; i < names.size(); ++i) {
    fields.emplace_back(names[i], i < values.size() ? values[i] : "<missing>");
  }
  if (values.size() > names.size()) fields.emplace_back("<extra>", row);
  return fields;
}

// Monday 31 January 2000 under Regular, weeks from Sunday, years from
// January, skipping to the same day number, month range 3, worked out by
// hand from the calendar's rules.
const Fields kRegularJanuary31 = {
    {"StatsDate", "\"2000-01-31\""},
    {"BeginWeek", "\"2000-01-30\""},     // the Sunday before
    {"EndOfWeek", "\"2000-02-05\""},     // BeginWeek + 6
    {"NextWeek", "\"2000-02-07\""},      // + 7 days
    {"PreviousWeek", "\"2000-01-24\""},  // - 7 days
    {"BeginMonth", "\"2000-01-01\""},
    {"EndOfMonth", "\"2000-01-31\""},
    {"NextMonth", "\"2000-02-29\""},  // day 31 clipped to February's end
    {"PreviousMonth", "\"1999-12-31\""},
    {"BeginQuarter", "\"2000-01-01\""},
    {"EndOfQuarter", "\"2000-03-31\""},
    {"NextQuarter", "\"2000-04-30\""},  // day 31 clipped to April's end
    {"PreviousQuarter", "\"1999-10-31\""},
    {"BeginYear", "\"2000-01-01\""},
    {"EndOfYear", "\"2000-12-31\""},
    {"NextYear", "\"2001-01-31\""},
    {"PreviousYear", "\"1999-01-31\""},
    {"DaysInYear", "366"},  // leap year
    {"DayOfYear", "31"},
    {"WeekNumber", "5"},   // 1 + 30 div 7
    {"WeekOfMonth", "0"},  // Regular: none
    {"WeeksInMonth", "0"},
    {"MonthNumber", "1"},
    {"QuarterNumber", "1"},
    {"YearNumber", "2000"},
    {"WeekdayNumberInMonth", "521"},  // fifth Monday (2), weeks from Sunday (1)
    {"WeekdayNumberInQuarter", "521"},
    {"WeekdayNumberInYear", "521"},
    {"PriorMonths", "[-31, -62, -92]"},  // 31 Dec, 30 Nov, 31 Oct 1999
    {"LaterMonths", "[29, 60, 90]"},     // 29 Feb, 31 Mar, 30 Apr 2000
};

constexpr std::string_view kRegularSkipRange3[] = {
    "--calendar-type", "regular", "--skip-to-same-day-number", "--month-range", "3"};

std::vector<std::string_view> With(std::span<const std::string_view> options,
                                   std::vector<std::string_view> more) {
  std::vector<std::string_view> args(options.begin(), options.end());
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST(Stats, PrintsAKnownDateAsOneJsonLine) {
  const Outcome run = Stats(With(kRegularSkipRange3, {"2000-01-31"}));
  EXPECT_EQ(run.status, kAllAnswered);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_THAT(JsonFields(lines[0]), ElementsAreArray(kRegularJanuary31));
}

TEST(Stats, PrintsAKnownDateAsACsvRowUnderItsHeader) {
  Fields expected = kRegularJanuary31;
  for (auto& [name, value] : expected) value = CsvValue(value);
  expected.emplace_back("Error", "");

  const Outcome run = Stats(With(kRegularSkipRange3, {"--format", "csv", "2000-01-31"}));
  EXPECT_EQ(run.status, kAllAnswered);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_THAT(CsvFields(lines[0], lines[1]), ElementsAreArray(expected));
}

TEST(Stats, PrintsTheZeroDateForFiguresACalendarLeavesUnset) {
  // 13x4 has no quarters.
  const Outcome run = Stats({"--length-of-fiscal-month", "13x4", "2004-01-02"});
  const Fields fields = JsonFields(Lines(run.out).at(0));
  ASSERT_EQ(fields.size(), 30u);
  EXPECT_EQ(fields[9], (std::pair<std::string, std::string>("BeginQuarter", "\"1899-12-30\"")));
  EXPECT_EQ(fields[12], (std::pair<std::string, std::string>("PreviousQuarter", "\"1899-12-30\"")));
}

std::vector<std::string> StatsDates(const std::string& jsonl) {
  std::vector<std::string> dates;
  for (const std::string& line : Lines(jsonl)) dates.push_back(JsonFields(line).at(0).second);
  return dates;
}

TEST(Stats, PrintsARangeAscendingWithBothEnds) {
  const Outcome run = Stats({"--from", "1999-12-30", "--to", "2000-01-02", "--month-range", "1"});
  EXPECT_EQ(run.status, kAllAnswered);
  EXPECT_THAT(StatsDates(run.out),
              ElementsAre("\"1999-12-30\"", "\"1999-12-31\"", "\"2000-01-01\"", "\"2000-01-02\""));
  EXPECT_THAT(StatsDates(Stats({"--from", "2000-02-29", "--to", "2000-02-29"}).out),
              ElementsAre("\"2000-02-29\""));
}

TEST(Stats, ListsDatesInTheOrderGivenRepeatsIncluded) {
  EXPECT_THAT(StatsDates(Stats({"2000-03-01", "1999-03-01", "2000-03-01"}).out),
              ElementsAre("\"2000-03-01\"", "\"1999-03-01\"", "\"2000-03-01\""));
}

TEST(Stats, PrintsTheTimeOfDayOnlyWhenThereIsOne) {
  EXPECT_THAT(StatsDates(Stats({"2000-01-31T18:30:05", "2000-01-31T00:00:00"}).out),
              ElementsAre("\"2000-01-31T18:30:05\"", "\"2000-01-31\""));
}

TEST(Stats, ARangeKeepsTheTimeOfFromAndEndsOnTheDayOfTo) {
  const struct {
    const char* from;
    const char* to;
    std::vector<std::string> dates;
  } cases[] = {
      {"2000-01-01T12:00:00",
       "2000-01-03",
       {"\"2000-01-01T12:00:00\"", "\"2000-01-02T12:00:00\"", "\"2000-01-03T12:00:00\""}},
      {"2000-01-01T06:00:00",
       "2000-01-03T05:59:59",
       {"\"2000-01-01T06:00:00\"", "\"2000-01-02T06:00:00\"", "\"2000-01-03T06:00:00\""}},
      {"2000-01-01T12:00:00", "2000-01-01T06:00:00", {"\"2000-01-01T12:00:00\""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    const Outcome run = Stats({"--from", c.from, "--to", c.to, "--month-range", "1"});
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(StatsDates(run.out), ElementsAreArray(c.dates));
  }
}

// Sunday weeks, January, Two_Days: fiscal 9999 starts on 9998-12-27 and ends
// on 10000-01-01, outside the valid dates.
constexpr std::string_view kLastFiscalYearTooLong[] = {"--calendar-type", "fiscal",
                                                       "--first-week-in-year", "2"};

std::string EngineMessage(Date d, CalendarSettings settings) {
  try {
    ComputeStatistics(d, settings);
  } catch (const DateRangeError& e) {
    return e.what();
  }
  return "no error";
}

TEST(Stats, PrintsAnErrorLineForADateOutOfRangeAndGoesOn) {
  const std::string message =
      EngineMessage(Date::FromCivil(9998, 12, 27), {.firstWeekInYear = FirstWeekInYear::Two_Days});
  ASSERT_NE(message, "no error");

  const Outcome run = Stats(With(kLastFiscalYearTooLong, {"9998-12-27", "9998-12-26"}));
  EXPECT_EQ(run.status, kSomeDatesFailed);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], R"({"StatsDate": "9998-12-27", "Error": ")" + message + "\"}");
  EXPECT_EQ(JsonFields(lines[1]).size(), 30u);
  EXPECT_EQ(JsonFields(lines[1])[0].second, "\"9998-12-26\"");
}

TEST(Stats, PrintsAnErrorRowForADateOutOfRangeAndGoesOn) {
  const Outcome run = Stats(With(
      kLastFiscalYearTooLong, {"--format", "csv", "--from", "9998-12-26", "--to", "9998-12-28"}));
  EXPECT_EQ(run.status, kSomeDatesFailed);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 4u);
  const Fields answered = CsvFields(lines[0], lines[1]);
  EXPECT_EQ(answered.back(), (std::pair<std::string, std::string>("Error", "")));
  for (const std::string& row : {lines[2], lines[3]}) {
    const Fields failed = CsvFields(lines[0], row);
    ASSERT_EQ(failed.size(), 31u);
    EXPECT_EQ(failed.back().first, "Error");
    EXPECT_NE(failed.back().second, "");
    for (std::size_t i = 1; i + 1 < failed.size(); ++i) EXPECT_EQ(failed[i].second, "") << row;
  }
  EXPECT_TRUE(lines[2].starts_with("9998-12-27,"));
  EXPECT_TRUE(lines[3].starts_with("9998-12-28,"));
}

}  // namespace
}  // namespace orvanta::cli
