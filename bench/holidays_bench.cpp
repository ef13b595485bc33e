// Holiday look-ups: the parsed index against a literal scan of the text, and
// the search for a work day across a run of holidays.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/date.h"
#include "engine/holiday_calendar.h"
#include "support/holiday_text_scan.h"
#include "support/long_year_labels.h"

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

}  // namespace

BENCHMARK_MAIN();
