// Holiday look-ups: the parsed index against a literal scan of the text, the
// search for a work day across a run of holidays, and work-day arithmetic
// over the whole range of valid dates.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "orvanta/engine/date.h"
#include "orvanta/engine/holiday_calendar.h"
#include "support/holiday_text_scan.h"
#include "support/long_year_labels.h"
#include "support/us_federal_rules.h"

namespace {

using orvanta::Date;

constexpr int kFirstYear = 1950;
constexpr int kYears = 100;

// 100 year segments of 100 entries each: 10,000 per-year holidays.
std::string LargeHolidaysText() {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, 28);
  std::string text = "17||";
  for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
    // Appended piece by piece: g++ 12 warns falsely on chained string sums.
    text += ';';
    text += std::to_string(year);
    text += ':';
    for (int entry = 0; entry < 100; ++entry) {
      text += std::to_string(month(random));
      text += '/';
      text += std::to_string(day(random));
      text += ',';
    }
  }
  return text;
}

std::vector<Date> RandomDates() {
  std::mt19937 random(11);
  const int first = Date::FromCivil(kFirstYear, 1, 1).Serial();
  const int last = Date::FromCivil(kFirstYear + kYears - 1, 12, 31).Serial();
  std::uniform_int_distribution<int> serial(first, last);
  std::vector<Date> dates(4096);
  for (Date& d : dates) d = Date::FromSerial(serial(random));
  return dates;
}

template <typename Calendar>
void RunLookUps(benchmark::State& state, const Calendar& calendar) {
  const std::vector<Date> dates = RandomDates();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar.IsDateAHoliday(dates[i]));
    i = (i + 1) % dates.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_IsDateAHoliday_Default(benchmark::State& state) {
  RunLookUps(state, orvanta::HolidayCalendar("17|"));
}
BENCHMARK(BM_IsDateAHoliday_Default);

void BM_IsDateAHoliday_TenThousandYearEntries(benchmark::State& state) {
  RunLookUps(state, orvanta::HolidayCalendar(LargeHolidaysText()));
}
BENCHMARK(BM_IsDateAHoliday_TenThousandYearEntries);

void BM_TextScan_Default(benchmark::State& state) {
  RunLookUps(state, orvanta::testing::HolidayTextScan("17|"));
}
BENCHMARK(BM_TextScan_Default);

void BM_TextScan_TenThousandYearEntries(benchmark::State& state) {
  RunLookUps(state, orvanta::testing::HolidayTextScan(LargeHolidaysText()));
}
BENCHMARK(BM_TextScan_TenThousandYearEntries);

// Parsing 10 MB of year labels without a ";": must stay linear in the text.
void BM_Parse_TenThousandLabelsWithoutSemicolons(benchmark::State& state) {
  const std::string text = orvanta::testing::LongYearLabelsText();
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::HolidayCalendar(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_Parse_TenThousandLabelsWithoutSemicolons)->Unit(benchmark::kMillisecond);

// Twenty consecutive standard holidays, 10 to 29 December, with no weekend.
void BM_NextWorkDay_AcrossTwentyHolidays(benchmark::State& state) {
  std::string text = "|";
  for (int day = 10; day < 30; ++day) {
    text += "12/";
    text += std::to_string(day);
    text += ',';
  }
  text += '|';
  const orvanta::HolidayCalendar calendar(text);
  const Date start = Date::FromCivil(2000, 12, 10);
  for (auto _ : state) benchmark::DoNotOptimize(calendar.NextWorkDay(start));
}
BENCHMARK(BM_NextWorkDay_AcrossTwentyHolidays);

// 10,000 per-year holidays spread over every year 100..9999 (one or two a
// year), on top of weekends and standard holidays.
std::string HolidaysOnEveryYear() {
  std::mt19937 random(13);
  std::uniform_int_distribution<int> month(1, 12);
  std::uniform_int_distribution<int> day(1, 28);
  std::string text = "17|1/1,7/4,12/25,|";
  int entries = 0;
  for (int year = 100; year <= 9999; ++year) {
    text += ';';
    text += std::to_string(year);
    text += ':';
    for (int i = 0; i < (year % 99 == 0 ? 2 : 1) && entries < 10000; ++i, ++entries) {
      text += std::to_string(month(random));
      text += '/';
      text += std::to_string(day(random));
      text += ',';
    }
  }
  return text;
}

// Random dates anywhere in 0100-01-01..9999-12-31.
std::vector<Date> DatesOfTheWholeRange() {
  std::mt19937 random(17);
  std::uniform_int_distribution<int> serial(Date::kMinSerial, Date::kMaxSerial);
  std::vector<Date> dates(4096);
  for (Date& d : dates) d = Date::FromSerial(serial(random));
  return dates;
}

void BM_WorkDaysBetween_WholeRange(benchmark::State& state) {
  const orvanta::HolidayCalendar calendar(HolidaysOnEveryYear());
  const Date first = Date::FromSerial(Date::kMinSerial);
  const Date last = Date::FromSerial(Date::kMaxSerial);
  for (auto _ : state) benchmark::DoNotOptimize(calendar.WorkDaysBetween(first, last));
}
BENCHMARK(BM_WorkDaysBetween_WholeRange);

void BM_WorkDaysBetween_RandomSpans(benchmark::State& state) {
  const orvanta::HolidayCalendar calendar(HolidaysOnEveryYear());
  const std::vector<Date> dates = DatesOfTheWholeRange();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar.WorkDaysBetween(dates[i], dates[(i + 1) % dates.size()]));
    i = (i + 1) % dates.size();
  }
}
BENCHMARK(BM_WorkDaysBetween_RandomSpans);

// Steps of up to 3.5 million work days, each back from 9999-12-31 or on from
// 0100-01-01, so that none leaves the valid dates.
void BM_AddWorkDays_LargeSteps(benchmark::State& state) {
  const orvanta::HolidayCalendar calendar(HolidaysOnEveryYear());
  const Date first = Date::FromSerial(Date::kMinSerial);
  const Date last = Date::FromSerial(Date::kMaxSerial);
  const std::int64_t total = calendar.WorkDaysBetween(first, last);
  std::mt19937 random(19);
  std::uniform_int_distribution<std::int64_t> days(1, total - 1);
  std::vector<std::int64_t> steps(4096);
  for (std::int64_t& step : steps) step = days(random);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::int64_t step = steps[i];
    benchmark::DoNotOptimize(i % 2 == 0 ? calendar.AddWorkDays(first, step)
                                        : calendar.AddWorkDays(last, -step));
    i = (i + 1) % steps.size();
  }
}
BENCHMARK(BM_AddWorkDays_LargeSteps);

// Parsing with the work-day tables: the default text, and a segment for
// every year 100..9999.
void BM_Parse_Default(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::HolidayCalendar("17|"));
}
BENCHMARK(BM_Parse_Default);

void BM_Parse_HolidaysOnEveryYear(benchmark::State& state) {
  const std::string text = HolidaysOnEveryYear();
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::HolidayCalendar(text));
}
BENCHMARK(BM_Parse_HolidaysOnEveryYear)->Unit(benchmark::kMicrosecond);

// The US federal holidays by rule, with Good Friday: twelve rules resolved
// into the per-year tables for every year 100..9999.
orvanta::HolidayCalendar UsFederalCalendar() {
  return orvanta::HolidayCalendar("17|", orvanta::testing::UsFederalRulesWithGoodFriday(), "");
}

void BM_IsDateAHoliday_UsFederalRules(benchmark::State& state) {
  const orvanta::HolidayCalendar calendar = UsFederalCalendar();
  const std::vector<Date> dates = DatesOfTheWholeRange();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar.IsDateAHoliday(dates[i]));
    i = (i + 1) % dates.size();
  }
}
BENCHMARK(BM_IsDateAHoliday_UsFederalRules);

void BM_WorkDaysBetween_WholeRange_UsFederalRules(benchmark::State& state) {
  const orvanta::HolidayCalendar calendar = UsFederalCalendar();
  const Date first = Date::FromSerial(Date::kMinSerial);
  const Date last = Date::FromSerial(Date::kMaxSerial);
  for (auto _ : state) benchmark::DoNotOptimize(calendar.WorkDaysBetween(first, last));
}
BENCHMARK(BM_WorkDaysBetween_WholeRange_UsFederalRules);

void BM_WorkDaysBetween_RandomSpans_UsFederalRules(benchmark::State& state) {
  const orvanta::HolidayCalendar calendar = UsFederalCalendar();
  const std::vector<Date> dates = DatesOfTheWholeRange();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(calendar.WorkDaysBetween(dates[i], dates[(i + 1) % dates.size()]));
    i = (i + 1) % dates.size();
  }
}
BENCHMARK(BM_WorkDaysBetween_RandomSpans_UsFederalRules);

void BM_Build_UsFederalRules(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(UsFederalCalendar());
}
BENCHMARK(BM_Build_UsFederalRules)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
