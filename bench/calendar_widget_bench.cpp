// The public CalendarWidget against QCalendarWidget, offscreen, both at
// QCalendarWidget's own default size:
// - construction and first paint: a new widget, shown and painted once;
// - a month step with its repaint: ours by a click on the month spinner
//   (statistics, day grid and both lists), QCalendarWidget by
//   setCurrentPage to the next month; each followed by a whole repaint;
// - ours again with 100,000 days marked by the host (setDateTextFormat),
//   every day shown among them, against ours with none.
// After the run the ratio of the medians (ours / QCalendarWidget's, and
// marked / unmarked) of each pair is printed beside its target.
#include <benchmark/benchmark.h>
#include <orvanta/calendar_widget.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QLocale>
#include <QTextCharFormat>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const QDate kToday(2000, 6, 15);

// The size both widgets get: QCalendarWidget's size hint.
QSize CommonSize() {
  static const QSize size = QCalendarWidget().sizeHint();
  return size;
}

template <typename Widget>
void ShowAndPaint(Widget& widget) {
  widget.resize(CommonSize());
  widget.show();
  widget.repaint();
}

void BM_ConstructAndPaint_Orvanta(benchmark::State& state) {
  for (auto _ : state) {
    orvanta::CalendarWidget calendar(kToday);
    ShowAndPaint(calendar);
  }
}
BENCHMARK(BM_ConstructAndPaint_Orvanta);

void BM_ConstructAndPaint_QCalendarWidget(benchmark::State& state) {
  for (auto _ : state) {
    QCalendarWidget calendar;
    calendar.setSelectedDate(kToday);
    ShowAndPaint(calendar);
  }
}
BENCHMARK(BM_ConstructAndPaint_QCalendarWidget);

void MonthStepRepaint(benchmark::State& state, orvanta::CalendarWidget::ColorScheme scheme,
                      const QLocale& locale = QLocale::c(), int markedDays = 0) {
  orvanta::CalendarWidget calendar(kToday);
  calendar.setLocale(locale);
  calendar.setCalendarType(orvanta::CalendarWidget::Regular);
  calendar.setColorScheme(scheme);
  // Consecutive days around the steps, so that every cell painted is one:
  // coloured, bold, with a tooltip.
  QTextCharFormat mark;
  mark.setBackground(QColor(0xff, 0xe0, 0xe0));
  mark.setForeground(Qt::darkRed);
  mark.setFontWeight(QFont::Bold);
  mark.setToolTip(QStringLiteral("Marked"));
  const QDate firstMarked = kToday.addDays(-markedDays / 2);
  for (int k = 0; k < markedDays; ++k) calendar.setDateTextFormat(firstMarked.addDays(k), mark);
  ShowAndPaint(calendar);
  QApplication::processEvents();
  // The month spinner's two arrows: back, then forward.
  const QList<QAbstractButton*> arrows =
      calendar.findChild<QWidget*>(QStringLiteral("updnMonths"))->findChildren<QAbstractButton*>();
  if (arrows.size() != 2) {
    state.SkipWithError("the month spinner has no two arrows");
    return;
  }
  bool forward = true;
  for (auto _ : state) {
    // Forth and back, so that the steps stay inside the listed years.
    (forward ? arrows[1] : arrows[0])->click();
    forward = !forward;
    calendar.repaint();
  }
  benchmark::DoNotOptimize(calendar.dateSelected());
}

void BM_MonthStepRepaint_Orvanta(benchmark::State& state) {
  MonthStepRepaint(state, orvanta::CalendarWidget::Classic);
}
BENCHMARK(BM_MonthStepRepaint_Orvanta);

// The same with 100,000 days marked by the host: the paint looks up the 42
// days it shows, whatever the number of marks.
void BM_MonthStepRepaintMarked_Orvanta(benchmark::State& state) {
  MonthStepRepaint(state, orvanta::CalendarWidget::Classic, QLocale::c(), 100000);
}
BENCHMARK(BM_MonthStepRepaintMarked_Orvanta);

// The same with every colour looked up in the palette at paint time.
void BM_MonthStepRepaintSystemColours_Orvanta(benchmark::State& state) {
  MonthStepRepaint(state, orvanta::CalendarWidget::System);
}
BENCHMARK(BM_MonthStepRepaintSystemColours_Orvanta);

// Names and digits from a locale's data, and a face written right to left.
void BM_MonthStepRepaintGerman_Orvanta(benchmark::State& state) {
  MonthStepRepaint(state, orvanta::CalendarWidget::Classic, QLocale(QStringLiteral("de_DE")));
}
BENCHMARK(BM_MonthStepRepaintGerman_Orvanta);

void BM_MonthStepRepaintArabic_Orvanta(benchmark::State& state) {
  MonthStepRepaint(state, orvanta::CalendarWidget::System, QLocale(QStringLiteral("ar_EG")));
}
BENCHMARK(BM_MonthStepRepaintArabic_Orvanta);

void MonthStepRepaintTheirs(benchmark::State& state, const QLocale& locale) {
  QCalendarWidget calendar;
  calendar.setLocale(locale);
  calendar.setSelectedDate(kToday);
  ShowAndPaint(calendar);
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

void BM_MonthStepRepaint_QCalendarWidget(benchmark::State& state) {
  MonthStepRepaintTheirs(state, QLocale::c());
}
BENCHMARK(BM_MonthStepRepaint_QCalendarWidget);

void BM_MonthStepRepaintGerman_QCalendarWidget(benchmark::State& state) {
  MonthStepRepaintTheirs(state, QLocale(QStringLiteral("de_DE")));
}
BENCHMARK(BM_MonthStepRepaintGerman_QCalendarWidget);

void BM_MonthStepRepaintArabic_QCalendarWidget(benchmark::State& state) {
  MonthStepRepaintTheirs(state, QLocale(QStringLiteral("ar_EG")));
}
BENCHMARK(BM_MonthStepRepaintArabic_QCalendarWidget);

// Prints as the console reporter does and keeps each benchmark's median
// (or its only run) for the ratios.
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

  void PrintRatio(const std::string& pair, double target) const { PrintRatio(pair, pair, target); }

  // Ours against ours: `variant` as `base` measures it.
  void PrintOwnRatio(const std::string& variant, const std::string& base, double target) const {
    const auto measured = times_.find("BM_" + variant + "_Orvanta");
    const auto against = times_.find("BM_" + base + "_Orvanta");
    if (measured == times_.end() || against == times_.end() || against->second <= 0) return;
    std::printf("%s ratio to %s, Orvanta: %.3f (target <= %.2f)\n", variant.c_str(), base.c_str(),
                measured->second / against->second, target);
  }

  // Ours as `ours` measures it against QCalendarWidget's `theirs`.
  void PrintRatio(const std::string& pair, const std::string& theirPair, double target) const {
    const auto ours = times_.find("BM_" + pair + "_Orvanta");
    const auto theirs = times_.find("BM_" + theirPair + "_QCalendarWidget");
    if (ours == times_.end() || theirs == times_.end() || theirs->second <= 0) return;
    std::printf("%s ratio Orvanta / QCalendarWidget: %.3f (target <= %.2f)\n", pair.c_str(),
                ours->second / theirs->second, target);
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
  reporter.PrintRatio("ConstructAndPaint", 1.0);
  reporter.PrintRatio("MonthStepRepaint", 0.25);
  reporter.PrintRatio("MonthStepRepaintSystemColours", "MonthStepRepaint", 0.25);
  reporter.PrintRatio("MonthStepRepaintGerman", 0.25);
  reporter.PrintRatio("MonthStepRepaintArabic", 0.25);
  reporter.PrintOwnRatio("MonthStepRepaintMarked", "MonthStepRepaint", 1.1);
  benchmark::Shutdown();
  return 0;
}
