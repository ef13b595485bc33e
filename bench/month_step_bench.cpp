// A month step on the headless backend: the spinner's click, the new
// statistics and the redraw of the day grid and both lists.
#include <benchmark/benchmark.h>

#include "assembly/placed_control.h"
#include "control/mirt_ctl.h"
#include "orvanta/engine/clock.h"
#include "toolkit/headless/headless_backend.h"

namespace {

using orvanta::toolkit::headless::HeadlessBackend;

void MonthSteps(benchmark::State& state, int calendarType) {
  const orvanta::FixedClock clock(orvanta::Date::FromCivil(2000, 6, 15));
  HeadlessBackend backend;
  orvanta::assembly::PlacedControl placed(backend, backend, clock);
  orvanta::control::MirtCtl& control = placed.Control();
  control.SetCalendarType(calendarType);
  control.SetHolidays("17|7/4,12/25,|;2000:1/3,");
  control.SetHiliteHolidays(true);
  control.Show();
  auto& months = *backend.FindSpinner("updnMonths");
  bool forward = true;
  for (auto _ : state) {
    // Forth and back, so that the steps stay inside the listed years.
    if (forward) {
      months.UserDownClick();
    } else {
      months.UserUpClick();
    }
    forward = !forward;
  }
  benchmark::DoNotOptimize(control.DateSelected());
}

void BM_MonthStep_Regular(benchmark::State& state) {
  MonthSteps(state, 2);
}
BENCHMARK(BM_MonthStep_Regular);

void BM_MonthStep_Fiscal445(benchmark::State& state) {
  MonthSteps(state, 1);
}
BENCHMARK(BM_MonthStep_Fiscal445);

}  // namespace

BENCHMARK_MAIN();
