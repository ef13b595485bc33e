// orvanta stats --select: the week, month or quarter of each date and its
// work days, checked against a reckoning of their own (the standard
// library's calendar for a Regular calendar, a table worked out by hand for
// a Fiscal one).
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/stats_command.h"
#include "support/cli_outcome.h"

namespace orvanta::cli {
namespace {

namespace chr = std::chrono;

testing::Outcome Stats(const std::vector<std::string_view>& args) {
  return testing::RunCapturing(RunStats, args);
}

std::string Iso(chr::sys_days day) {
  const chr::year_month_day ymd(day);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return text;
}

// Monday to Friday from first to last, both counted, less the holidays
// given that fall on them.
int WorkDays(chr::sys_days first, chr::sys_days last,
             const std::vector<chr::month_day>& holidays = {}) {
  int count = 0;
  for (chr::sys_days d = first; d <= last; d += chr::days(1)) {
    const chr::weekday weekday(d);
    if (weekday == chr::Saturday || weekday == chr::Sunday) continue;
    const chr::year_month_day ymd(d);
    bool holiday = false;
    for (const chr::month_day h : holidays)
      holiday |= ymd.month() == h.month() && ymd.day() == h.day();
    count += holiday ? 0 : 1;
  }
  return count;
}

// The three selection fields a jsonl record ends with.
std::string SelectionTail(const std::string& start, const std::string& end, int workDays) {
  return ", \"SelectionStart\": \"" + start + "\", \"SelectionEnd\": \"" + end +
         "\", \"SelectionWorkDays\": " + std::to_string(workDays) + "}\n";
}

struct Span {
  chr::sys_days first;
  chr::sys_days last;
};

// ISO weeks: Monday to Sunday.
Span IsoWeek(chr::sys_days d) {
  const chr::sys_days monday = d - (chr::weekday(d) - chr::Monday);
  return {monday, monday + chr::days(6)};
}

Span CalendarMonth(chr::sys_days d) {
  const chr::year_month_day ymd(d);
  return {chr::sys_days(ymd.year() / ymd.month() / 1),
          chr::sys_days(ymd.year() / ymd.month() / chr::last)};
}

Span CalendarQuarter(chr::sys_days d) {
  const chr::year_month_day ymd(d);
  const unsigned firstMonth = (static_cast<unsigned>(ymd.month()) - 1) / 3 * 3 + 1;
  return {chr::sys_days(ymd.year() / chr::month(firstMonth) / 1),
          chr::sys_days(ymd.year() / chr::month(firstMonth + 2) / chr::last)};
}

TEST(StatsSelection, ARegularCalendarSelectsWhatTheStandardCalendarSays) {
  const std::vector<chr::month_day> holidays = {chr::January / 1, chr::July / 4, chr::December / 25,
                                                chr::December / 26};
  const char* const kHolidays = "17|1/1,7/4,12/25,12/26,|";
  const chr::sys_days dates[] = {
      chr::sys_days(chr::year(2024) / 2 / 29),  chr::sys_days(chr::year(2026) / 1 / 1),
      chr::sys_days(chr::year(2025) / 12 / 28), chr::sys_days(chr::year(2020) / 7 / 4),
      chr::sys_days(chr::year(1999) / 12 / 31), chr::sys_days(chr::year(2027) / 1 / 3)};
  const struct {
    const char* period;
    Span (*span)(chr::sys_days);
  } periods[] = {{"week", IsoWeek}, {"month", CalendarMonth}, {"quarter", CalendarQuarter}};
  for (const auto& period : periods) {
    for (const chr::sys_days date : dates) {
      const std::string day = Iso(date);
      SCOPED_TRACE(std::string(period.period) + " " + day);
      const testing::Outcome run = Stats({"--calendar-type", "regular", "--first-day-of-week",
                                          "monday", "--first-week-in-year", "4", "--select",
                                          period.period, "--holidays", kHolidays, day});
      ASSERT_EQ(run.status, 0) << run.err;
      const Span span = period.span(date);
      EXPECT_TRUE(run.out.ends_with(SelectionTail(Iso(span.first), Iso(span.last),
                                                  WorkDays(span.first, span.last, holidays))))
          << run.out;
    }
  }
}

// A Fiscal 4-4-5 year from Sunday 28 December 2025 (the week of 1 January
// 2026), and a 13x4 one from the first Monday-week with four days of
// April under first week in year 4. Every span is whole weeks, so its work
// days are five a week less the holidays on weekdays (1 January 2026 is a
// Thursday).
TEST(StatsSelection, AFiscalCalendarSelectsItsPeriods) {
  const struct {
    std::vector<std::string_view> options;
    std::string_view date;
    std::string_view start;
    std::string_view end;
    int workDays;
  } cases[] = {
      {{"--select", "week"}, "2026-01-15", "2026-01-11", "2026-01-17", 5},
      {{"--select", "month"}, "2026-01-15", "2025-12-28", "2026-01-24", 20},
      {{"--select", "month", "--holidays", "17|1/1,|"},
       "2026-01-15",
       "2025-12-28",
       "2026-01-24",
       19},
      {{"--select", "quarter", "--holidays", "17|1/1,|"},
       "2026-01-15",
       "2025-12-28",
       "2026-03-28",
       64},
      // A rule and a make-up Saturday count as the work-day commands count them.
      {{"--select", "month", "--holiday-rules", "1/1=New Year's Day", "--work-days", "2026-01-03"},
       "2026-01-15",
       "2025-12-28",
       "2026-01-24",
       20},
      // The third month of a 4-4-5 quarter has five weeks.
      {{"--select", "month"}, "2026-03-28", "2026-02-22", "2026-03-28", 25},
      {{"--select", "quarter"}, "2026-03-29", "2026-03-29", "2026-06-27", 65},
      // Weekend digits 1 and 7 alone: a period of 4 weeks of 6 work days.
      {{"--select", "month", "--holidays", "1|"}, "2026-02-01", "2026-01-25", "2026-02-21", 24},
      // 13 periods of four weeks from Monday 30 March 2026 (the week
      // holding 1..5 April).
      {{"--length-of-fiscal-month", "13x4", "--first-month-of-year", "4", "--first-day-of-week",
        "monday", "--first-week-in-year", "4", "--select", "month"},
       "2026-05-01",
       "2026-04-27",
       "2026-05-24",
       20},
  };
  for (const auto& c : cases) {
    std::vector<std::string_view> args = c.options;
    args.push_back(c.date);
    SCOPED_TRACE(std::string(c.date) + " " + std::string(c.options[1]));
    const testing::Outcome run = Stats(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(
        run.out.ends_with(SelectionTail(std::string(c.start), std::string(c.end), c.workDays)))
        << run.out;
  }
}

TEST(StatsSelection, CsvAddsTheColumnsBeforeErrorAndFailedRowsLeaveThemEmpty) {
  const testing::Outcome run = Stats({"--calendar-type", "regular", "--select", "week", "--format",
                                      "csv", "2026-03-11", "9999-12-31"});
  EXPECT_EQ(run.status, 1);
  std::istringstream lines(run.out);
  std::string header, row, failure;
  std::getline(lines, header);
  std::getline(lines, row);
  std::getline(lines, failure);
  EXPECT_TRUE(header.ends_with(",LaterMonths,SelectionStart,SelectionEnd,SelectionWorkDays,Error"))
      << header;
  EXPECT_TRUE(row.ends_with(",2026-03-08,2026-03-14,5,")) << row;
  // StatsDate, then 27 figures, two lists and three selection columns empty.
  EXPECT_EQ(failure.rfind("9999-12-31" + std::string(33, ',') + "EndOfWeek", 0), 0U) << failure;

  // Without --select nothing changes.
  const testing::Outcome plain = Stats({"--format", "csv", "2026-03-11"});
  EXPECT_EQ(plain.out.find("Selection"), std::string::npos);
}

// The periods are named in any case, and only by their whole names.
TEST(StatsSelection, PeriodsAreNamedInAnyCase) {
  const std::vector<std::pair<std::string_view, std::string_view>> spellings = {
      {"week", "Week"}, {"month", "MONTH"}, {"quarter", "QUARTER"}};
  for (const auto& [lower, other] : spellings) {
    EXPECT_EQ(Stats({"--select", other, "2026-01-15"}).out,
              Stats({"--select", lower, "2026-01-15"}).out);
  }
  for (const std::string_view refused : {"weeks", "range"}) {
    EXPECT_EQ(Stats({"--select", refused, "2026-01-15"}).status, 2) << refused;
  }
}

TEST(StatsSelection, RangesTakeTheirPeriodDateByDate) {
  const testing::Outcome run = Stats({"--calendar-type", "regular", "--select", "month", "--from",
                                      "2026-01-31", "--to", "2026-02-01"});
  EXPECT_EQ(run.status, 0);
  std::istringstream lines(run.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  EXPECT_TRUE((first + "\n").ends_with(SelectionTail("2026-01-01", "2026-01-31", 22))) << first;
  EXPECT_TRUE((second + "\n").ends_with(SelectionTail("2026-02-01", "2026-02-28", 20))) << second;
}

TEST(StatsSelection, BadArgumentsAreRefused) {
  const struct {
    std::vector<std::string_view> args;
    std::string_view error;
  } cases[] = {
      {{"--select", "fortnight", "2026-01-01"},
       "orvanta stats: --select: \"fortnight\" is not week, month or quarter\n"},
      {{"--select", "week"},
       "orvanta stats: no dates given (DATE... or --from DATE --to DATE; "
       "see --help)\n"},
      {{"--holidays", "17|", "2026-01-01"},
       "orvanta stats: --holidays, --holiday-rules and --work-days need --select\n"},
      {{"--work-days", "2026-01-03", "2026-01-01"},
       "orvanta stats: --holidays, --holiday-rules and --work-days need --select\n"},
      {{"--select", "week", "--holiday-rules", "11/4Thx", "2026-01-01"},
       "orvanta stats: --holiday-rules: holiday rule 1 \"11/4Thx\" at character 5: unknown "
       "weekday \"Thx\" (Sun, Mon, Tue, Wed, Thu, Fri, Sat)\n"},
      {{"--select", "week", "--from", "2026-01-01"}, "orvanta stats: --from needs --to\n"},
      {{"--select", "week", "--from", "2026-01-02", "--to", "2026-01-01"},
       "orvanta stats: --from 2026-01-02 is after --to 2026-01-01\n"},
      // Thirteen periods make no quarters; a Regular calendar ignores the
      // Fiscal layout.
      {{"--length-of-fiscal-month", "13x4", "--select", "quarter", "2026-05-01"},
       "orvanta stats: --select quarter: a Fiscal year of 13x4 periods has no quarters\n"},
      {{"--select", "week", "0099-12-31"},
       "orvanta stats: \"0099-12-31\" is not a date (YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS, years "
       "0100..9999)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    const testing::Outcome run = Stats(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.error);
  }
  const testing::Outcome regular = Stats({"--calendar-type", "regular", "--length-of-fiscal-month",
                                          "13x4", "--select", "quarter", "2026-05-01"});
  EXPECT_EQ(regular.status, 0);
  EXPECT_TRUE(regular.out.ends_with(SelectionTail("2026-04-01", "2026-06-30", 65))) << regular.out;
}

}  // namespace
}  // namespace orvanta::cli
