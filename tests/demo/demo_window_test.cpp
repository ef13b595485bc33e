// The demo host: its panels follow the control, its property editor
// applies and refuses values as a property browser does, its form files
// round-trip and a bad one changes nothing; and the program's command line.
#include "apps/demo/demo_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "apps/demo/property_editor.h"
#include "apps/demo/statistics_panel.h"
#include "apps/demo/value_text.h"
#include "support/qt_drivers.h"

namespace {

using orvanta::CalendarWidget;
using orvanta::testing::WhenModal;

QStringList LogLines(const QPlainTextEdit& log) {
  return log.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString LastLine(const QPlainTextEdit& log) {
  const QStringList lines = LogLines(log);
  return lines.isEmpty() ? QString() : lines.back();
}

void WriteFile(const QString& path, const QByteArray& text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The middle of a cell of the day grid (six rows of seven days).
QPoint CellCentre(const QWidget& grid, int row, int col) {
  return {grid.width() * (2 * col + 1) / 14, grid.height() * (2 * row + 1) / 12};
}

}  // namespace

class DemoWindowTest final : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void statisticsFollowAClick();
  void typedValuesApplyOrAreRefused_data();
  void typedValuesApplyOrAreRefused();
  void listsAndCheckBoxesApply();
  void savedFormOpensAgain();
  void badFormChangesNothing_data();
  void badFormChangesNothing();
  void screenshotWithoutADisplay();
  void commandLines_data();
  void commandLines();

 private:
  CalendarWidget& Calendar() { return window_->Calendar(); }
  QWidget& DayGrid() { return *Calendar().findChild<QWidget*>(QStringLiteral("CalGrid")); }
  int ComboBoxesOnTheForm() {
    return static_cast<int>(Calendar().parentWidget()->findChildren<QComboBox*>().size());
  }

  std::unique_ptr<orvanta::demo::DemoWindow> window_;
};

void DemoWindowTest::init() {
  window_ = std::make_unique<orvanta::demo::DemoWindow>(QDate(2000, 1, 1));
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  Calendar().setCalendarType(CalendarWidget::Regular);
}

void DemoWindowTest::cleanup() {
  window_.reset();
}

void DemoWindowTest::statisticsFollowAClick() {
  // Regular, Sunday first: row 2, column 3 is Wednesday 12 January 2000.
  QTest::mouseClick(&DayGrid(), Qt::LeftButton, {}, CellCentre(DayGrid(), 2, 3));

  const orvanta::demo::StatisticsPanel& statistics = window_->Statistics();
  QCOMPARE(statistics.Value("DayOfYear"), QStringLiteral("12"));
  QCOMPARE(statistics.Value("DaysInYear"), QStringLiteral("366"));
  QCOMPARE(statistics.Value("BeginWeek"), QStringLiteral("2000-01-09"));
  QCOMPARE(statistics.Value("EndOfMonth"), QStringLiteral("2000-01-31"));
  // A year on keeps the weekday of the month: the second Wednesday.
  QCOMPARE(statistics.Value("NextYear"), QStringLiteral("2001-01-10"));
  QVERIFY(statistics.Value("PriorMonths").startsWith(QLatin1Char('[')));
  QCOMPARE(LastLine(window_->EventLog()), QStringLiteral("event NewDateSelected true"));
}

void DemoWindowTest::typedValuesApplyOrAreRefused_data() {
  QTest::addColumn<QString>("property");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("logged");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("message");  // the control's message box, if any
  QTest::newRow("a date") << "DateSelected"
                          << "2000-02-29"
                          << "changed DateSelected"
                          << "2000-02-29"
                          << "";
  QTest::newRow("no such day") << "DateSelected"
                               << "2000-02-30"
                               << "error Type mismatch"
                               << "2000-01-01"
                               << "";
  // The control refuses this one itself: it tells the user and keeps its date.
  QTest::newRow("a year the control refuses")
      << "DateSelected"
      << "0101-06-01"
      << ""
      << "2000-01-01"
      << "Date selected is out of range for Orvanta Calendar";
  QTest::newRow("too large for an Integer") << "YearSpan"
                                            << "40000"
                                            << "error Overflow"
                                            << "4"
                                            << "";
  QTest::newRow("text for a number") << "MonthRange"
                                     << "twelve"
                                     << "error Type mismatch"
                                     << "12"
                                     << "";
  QTest::newRow("text") << "Holidays"
                        << "17|7/4,|"
                        << "changed Holidays"
                        << "17|7/4,|"
                        << "";
}

void DemoWindowTest::typedValuesApplyOrAreRefused() {
  QFETCH(QString, property);
  QFETCH(QString, typed);
  QFETCH(QString, logged);
  QFETCH(QString, shown);
  QFETCH(QString, message);
  auto boxes = std::make_shared<QStringList>();
  if (!message.isEmpty()) {
    WhenModal([boxes](QWidget* box) {
      *boxes << box->property("text").toString();
      QTest::keyClick(box, Qt::Key_Return);
    });
  }
  auto* edit = qobject_cast<QLineEdit*>(window_->Properties().Editor(property));
  QVERIFY(edit != nullptr);
  const qsizetype before = LogLines(window_->EventLog()).size();
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  QTest::keyClick(edit, Qt::Key_Return);
  const QStringList since = LogLines(window_->EventLog()).mid(before);
  if (!logged.isEmpty()) {
    QVERIFY2(since.contains(logged), qPrintable(since.join(QLatin1Char('\n'))));
  }
  QCOMPARE(edit->text(), shown);
  QCOMPARE(*boxes, message.isEmpty() ? QStringList() : QStringList{message});
  QCOMPARE(orvanta::demo::ValueText(Calendar().invoke(property)), shown);
}

void DemoWindowTest::listsAndCheckBoxesApply() {
  auto* calendarType = qobject_cast<QComboBox*>(window_->Properties().Editor("CalendarType"));
  QVERIFY(calendarType != nullptr);
  QCOMPARE(calendarType->currentText(), QStringLiteral("Regular"));
  QTest::keyClick(calendarType, Qt::Key_Up);
  QCOMPARE(Calendar().calendarType(), CalendarWidget::Fiscal);

  auto* hilite = qobject_cast<QCheckBox*>(window_->Properties().Editor("HiliteHolidays"));
  QVERIFY(hilite != nullptr);
  QTest::keyClick(hilite, Qt::Key_Space);
  QVERIFY(Calendar().hiliteHolidays());
  QVERIFY(LogLines(window_->EventLog()).contains(QStringLiteral("changed HiliteHolidays")));

  // A change made elsewhere shows in the editor at once.
  Calendar().setCalendarType(CalendarWidget::Regular);
  QCOMPARE(calendarType->currentText(), QStringLiteral("Regular"));
}

void DemoWindowTest::savedFormOpensAgain() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath("calendar.json");
  Calendar().setHolidays(QStringLiteral("17|7/4,|"));
  QCOMPARE(window_->SaveForm(path), std::nullopt);
  QCOMPARE(window_->FormPath(), path);

  window_->NewControl();
  QCOMPARE(Calendar().calendarType(), CalendarWidget::Fiscal);
  QVERIFY(window_->FormPath().isEmpty());

  QCOMPARE(window_->OpenForm(path), std::nullopt);
  QCOMPARE(Calendar().calendarType(), CalendarWidget::Regular);
  QCOMPARE(Calendar().holidays(), QStringLiteral("17|7/4,|"));
  QCOMPARE(window_->FormPath(), path);
  auto* calendarType = qobject_cast<QComboBox*>(window_->Properties().Editor("CalendarType"));
  QCOMPARE(calendarType->currentText(), QStringLiteral("Regular"));
  // The control that was replaced took its widgets with it.
  QCOMPARE(ComboBoxesOnTheForm(), 2);
}

void DemoWindowTest::badFormChangesNothing_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("not JSON") << QByteArray("{\"CalendarType\": 2,\n  \"Holidays\": ");
  QTest::newRow("text for a number") << QByteArray("{\"CalendarType\": \"Regular\"}");
}

void DemoWindowTest::badFormChangesNothing() {
  QFETCH(QByteArray, text);
  QTemporaryDir dir;
  const QString good = dir.filePath("good.json");
  const QString bad = dir.filePath("bad.json");
  QCOMPARE(window_->SaveForm(good), std::nullopt);
  WriteFile(bad, text);
  Calendar().setFirstDayOfWeek(CalendarWidget::Monday);  // unsaved, and kept all the same

  const std::optional<std::string> error = window_->OpenForm(bad);
  QVERIFY(error.has_value());
  QVERIFY2(QString::fromStdString(*error).contains(QStringLiteral("bad.json")), error->c_str());
  QCOMPARE(Calendar().calendarType(), CalendarWidget::Regular);
  QCOMPARE(Calendar().firstDayOfWeek(), CalendarWidget::Monday);
  QCOMPARE(window_->FormPath(), good);
  QCOMPARE(ReadFile(bad), text);
  QCOMPARE(ComboBoxesOnTheForm(), 2);
  // The control still answers the user.
  QTest::keyClick(&DayGrid(), Qt::Key_Left);
  QCOMPARE(Calendar().dateSelected(), QDate(1999, 12, 31));
}

void DemoWindowTest::screenshotWithoutADisplay() {
  QTemporaryDir dir;
  const QString picture = dir.filePath("demo.png");
  QProcess program;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    environment.remove(QString::fromLatin1(name));
  }
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ORVANTA_DEMO_PROGRAM),
                {"--today", "2000-01-01", "--screenshot", picture});
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitCode(), 0);
  const QImage image(picture);
  QVERIFY(!image.isNull());
  // The whole window: at least the control at its desktop size.
  QVERIFY(image.width() > 335 && image.height() > 299);
}

void DemoWindowTest::commandLines_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<bool>("display");
  QTest::addColumn<int>("status");
  QTest::addColumn<QString>("firstError");
  QTest::newRow("help") << QStringList{"--help"} << true << 0 << "";
  QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2
                                  << "orvanta-demo: unknown option '--bogus'";
  QTest::newRow("no value") << QStringList{"--load"} << true << 2
                            << "orvanta-demo: --load needs a value";
  QTest::newRow("no such day") << QStringList{"--today", "2000-02-30"} << true << 2
                               << "orvanta-demo: --today needs a date YYYY-MM-DD, not '2000-02-30'";
  QTest::newRow("unreadable form")
      << QStringList{"--load", "{dir}/missing.json", "--screenshot", "{dir}/x.png"} << true << 2
      << "orvanta-demo: ";
  QTest::newRow("picture nowhere") << QStringList{"--screenshot", "{dir}/no/such/x.png"} << true
                                   << 1 << "orvanta-demo: cannot write the screenshot ";
  QTest::newRow("no display") << QStringList{} << false << 3 << "orvanta-demo: no display; ";
}

void DemoWindowTest::commandLines() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, display);
  QFETCH(int, status);
  QFETCH(QString, firstError);
  QTemporaryDir dir;
  arguments.replaceInStrings(QStringLiteral("{dir}"), dir.path());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  if (display) {
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  } else {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      environment.remove(QString::fromLatin1(name));
    }
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ORVANTA_DEMO_PROGRAM), arguments);
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitCode(), status);
  const QString errors = QString::fromUtf8(program.readAllStandardError());
  const QString output = QString::fromUtf8(program.readAllStandardOutput());
  if (firstError.isEmpty()) {
    QVERIFY2(errors.isEmpty(), qPrintable(errors));
    QVERIFY(output.startsWith(QStringLiteral("usage: orvanta-demo")));
  } else {
    // Qt may warn on its own lines; ours is the one naming the program.
    const QStringList ours = errors.split(QLatin1Char('\n'))
                                 .filter(QRegularExpression(QStringLiteral("^orvanta-demo:")));
    QCOMPARE(ours.size(), 1);
    QVERIFY2(ours.front().startsWith(firstError), qPrintable(errors));
    QVERIFY(output.isEmpty());
  }
}

QTEST_MAIN(DemoWindowTest)
#include "demo_window_test.moc"
