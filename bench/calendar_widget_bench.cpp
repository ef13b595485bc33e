// A month step with its repaint, offscreen: our control on the Qt backend
// against QCalendarWidget, both at QCalendarWidget's own default size. Each
// step changes the shown month and then repaints the whole widget at once.
// After the run the ratio of the two medians (ours / QCalendarWidget's) is
// printed; the target is 1 or less.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "apps/demo/placed_control.h"
#include "engine/clock.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/qt_widgets.h"

namespace {

// The size both widgets get: QCalendarWidget's size hint.
QSize CommonSize() {
  QCalendarWidget calendar;
  return calendar.sizeHint();
}

void BM_MonthStepRepaint_Orvanta(benchmark::State& state) {
  const orvanta::FixedClock clock(orvanta::Date::FromCivil(2000, 6, 15));
  orvanta::toolkit::qt::ControlSurface surface;
  surface.resize(CommonSize());
  orvanta::demo::PlacedControl placed(surface, clock);
  placed.Control().SetCalendarType(2);
  surface.show();
  QApplication::processEvents();
  QAbstractButton& up = *placed.Backend().FindSpinner("updnMonths")->UpButton();
  QAbstractButton& down = *placed.Backend().FindSpinner("updnMonths")->DownButton();
  bool forward = true;
  for (auto _ : state) {
    // Forth and back, so that the steps stay inside the listed years.
    (forward ? up : down).click();
    forward = !forward;
    surface.repaint();
  }
  benchmark::DoNotOptimize(placed.Control().DateSelected());
}
BENCHMARK(BM_MonthStepRepaint_Orvanta);

void BM_MonthStepRepaint_QCalendarWidget(benchmark::State& state) {
  QCalendarWidget calendar;
  calendar.resize(CommonSize());
  calendar.setSelectedDate(QDate(2000, 6, 15));
  calendar.show();
  QApplication::processEvents();
  bool forward = true;
  for (auto _ : state) {
    const QDate shown(calendar.yearShown(), calendar.monthShown(), 1);
    const QDate next = shown.addMonths(forward ? 1 : -1);
    forward = !forward;
    calendar.setCurrentPage(next.year(), next.month());
    calendar.repaint();
  }
  benchmark::DoNotOptimize(calendar.monthShown());
}
BENCHMARK(BM_MonthStepRepaint_QCalendarWidget);

// Prints as the console reporter does and keeps each benchmark's median
// (or its only run) for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (median || run.run_type == Run::RT_Iteration) {
        times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      }
    }
  }

  void PrintRatio() const {
    const auto ours = times_.find("BM_MonthStepRepaint_Orvanta");
    const auto theirs = times_.find("BM_MonthStepRepaint_QCalendarWidget");
    if (ours == times_.end() || theirs == times_.end() || theirs->second <= 0) return;
    std::printf("ratio Orvanta / QCalendarWidget: %.3f (target <= 1)\n",
                ours->second / theirs->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatio();
  benchmark::Shutdown();
  return 0;
}
