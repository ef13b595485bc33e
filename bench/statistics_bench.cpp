// Time of one full ComputeStatistics call (the record and both lists with
// month range 12) under the Regular calendar and each Fiscal month layout;
// every layout is one row of the same tables, so all should cost alike.
//
// Each calendar runs over consecutive dates, which keeps the branch
// predictor warm as a scrolling view does, and over random dates, which
// does not. The dates are made before timing starts, so each iteration is
// one record: the reported time per iteration is the time per record.
//
// Report the medians with:
//   statistics_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <cstddef>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/statistics.h"

namespace {

using orvanta::CalendarSettings;
using orvanta::Date;

// Enough dates that the random run cannot be learned by the branch
// predictor; the sweep covers about 180 years.
constexpr std::size_t kDateCount = 1 << 16;

CalendarSettings Regular(bool skipToSameDayNumber) {
  CalendarSettings settings;
  settings.calendarType = orvanta::CalendarType::Regular;
  settings.skipToSameDayNumber = skipToSameDayNumber;
  settings.monthRange = 12;
  return settings;
}

CalendarSettings Fiscal(orvanta::LengthOfFiscalMonth length) {
  CalendarSettings settings;
  settings.calendarType = orvanta::CalendarType::Fiscal;
  settings.firstDayOfWeek = orvanta::FirstDayOfWeek::Sunday;
  settings.firstMonthOfYear = orvanta::FirstMonthOfYear::January;
  settings.firstWeekInYear = orvanta::FirstWeekInYear::Four_Days;
  settings.lengthOfFiscalMonth = length;
  settings.monthRange = 12;
  return settings;
}

// Keeps only the dates whose record computes, so that no iteration times
// an exception; near the ends of the range some settings refuse a date.
std::vector<Date> Computable(const std::vector<Date>& dates, const CalendarSettings& settings) {
  std::vector<Date> kept;
  kept.reserve(dates.size());
  for (Date d : dates) {
    try {
      benchmark::DoNotOptimize(orvanta::ComputeStatistics(d, settings));
      kept.push_back(d);
    } catch (const orvanta::DateRangeError&) {
    }
  }
  return kept;
}

std::vector<Date> ConsecutiveDates() {
  std::vector<Date> dates;
  dates.reserve(kDateCount);
  const Date first = Date::FromCivil(2000, 1, 1);
  for (std::size_t i = 0; i < kDateCount; ++i) dates.push_back(first + static_cast<int>(i));
  return dates;
}

// Uniform over the years a user may select, 0102..9998, with a fixed seed
// so that runs are comparable.
std::vector<Date> RandomDates() {
  std::mt19937 engine(20040704);
  std::uniform_int_distribution<int> serial(Date::FromCivil(102, 1, 1).Serial(),
                                            Date::FromCivil(9998, 12, 31).Serial());
  std::vector<Date> dates;
  dates.reserve(kDateCount);
  for (std::size_t i = 0; i < kDateCount; ++i) dates.push_back(Date::FromSerial(serial(engine)));
  return dates;
}

void ComputeRecords(benchmark::State& state, const std::vector<Date>& dates,
                    const CalendarSettings& settings) {
  std::size_t next = 0;
  for (auto _ : state) {
    auto result = orvanta::ComputeStatistics(dates[next], settings);
    benchmark::DoNotOptimize(result);
    if (++next == dates.size()) next = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

// Registers name/sweep and name/random. Each keeps its dates, filtered for
// its settings, for the life of the process (a deque never moves them).
void Register(const std::string& name, const CalendarSettings& settings) {
  static const std::vector<Date> consecutive = ConsecutiveDates();
  static const std::vector<Date> random = RandomDates();
  static std::deque<std::vector<Date>> kept;
  auto add = [&](const char* kind, const std::vector<Date>& dates) {
    const std::vector<Date>& own = kept.emplace_back(Computable(dates, settings));
    benchmark::RegisterBenchmark(
        (name + "/" + kind).c_str(),
        [&own, settings](benchmark::State& state) { ComputeRecords(state, own, settings); });
  };
  add("sweep", consecutive);
  add("random", random);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  Register("Regular", Regular(false));
  Register("RegularSkipToSameDay", Regular(true));
  using Layout = orvanta::LengthOfFiscalMonth;
  const std::pair<const char*, Layout> layouts[] = {
      {"Fiscal445", Layout::Four_Four_Five},
      {"Fiscal13x4", Layout::Thirteen_x_Four},
      {"Fiscal454", Layout::Four_Five_Four},
      {"Fiscal544", Layout::Five_Four_Four},
  };
  for (const auto& [name, layout] : layouts) Register(name, Fiscal(layout));

  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
