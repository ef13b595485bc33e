// The demo host: its panels follow the control, its property editor
// applies and refuses values as a property browser does, its form files
// round-trip and a bad one changes nothing; and the program's command line.
#include "apps/demo/demo_window.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cerrno>
#include <cstring>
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

// A point of a day cell's background, away from its text at the top left.
QPoint CellBackground(const QWidget& grid, int row, int col) {
  return {static_cast<int>((col + 0.75) * grid.width() / 7),
          static_cast<int>((row + 0.6) * grid.height() / 6)};
}

QColor PixelAt(QWidget& widget, QPoint point) {
  return widget.grab().toImage().pixelColor(point);
}

// What a run of the demo program gave: its exit status and its standard
// error.
struct ProgramRun {
  int status = -1;
  QString errors;
};

ProgramRun RunOffscreen(const QStringList& arguments) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ORVANTA_DEMO_PROGRAM), arguments);
  if (!program.waitForFinished(60000)) return {};
  return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

// The kind of file a path names, without following a link: S_IFREG etc.
mode_t KindOf(const QString& path) {
  struct stat info {};
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

mode_t PermissionsOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Presses the message box's button with that role's standard text.
void AnswerQuestion(QMessageBox::StandardButton answer) {
  WhenModal<QMessageBox>([answer](QMessageBox* box) { box->button(answer)->click(); });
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
  void selectionModeAndLimitsOpenFromAForm();
  void badFormChangesNothing_data();
  void badFormChangesNothing();
  void formRefusalsNameTheFileAndThePlace();
  void wheelScrollsThePropertiesAndChangesNoValue();
  void unsavedChangesAreAskedAbout_data();
  void unsavedChangesAreAskedAbout();
  void titleShowsTheFormAndItsChanges();
  void saveAsAddsTheFormExtension_data();
  void saveAsAddsTheFormExtension();
  void formTooLargeToOpenIsNotSaved();
  void colourButtonsShowTheirValue();
  void appliedColoursShowAtOnce();
  void eventLogFollowsNewEvents();
  void smallestWindowKeepsTheControlUsable();
  void screenshotWithoutADisplay();
  void screenshotOnTheLastDay();
  void failedScreenshotKeepsTheOldPicture();
  void screenshotReplacesOnlyARegularFile_data();
  void screenshotReplacesOnlyARegularFile();
  void screenshotIsWrittenThroughALinkKeepingTheMode();
  void commandLines_data();
  void commandLines();

 private:
  CalendarWidget& Calendar() { return window_->Calendar(); }
  QWidget& DayGrid() { return *Calendar().findChild<QWidget*>(QStringLiteral("CalGrid")); }
  // A menu command of the window by its text, without its mnemonic.
  QAction& Command(const QString& text) {
    for (QAction* action : window_->findChildren<QAction*>()) {
      if (action->text().remove(QLatin1Char('&')) == text) return *action;
    }
    qFatal("no command %s", qPrintable(text));
  }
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
  // The control refuses this one itself and keeps its date; a program's put
  // is told through automationError, never with a modal box.
  QTest::newRow("a year the control refuses")
      << "DateSelected"
      << "0101-06-01"
      << "error Date selected is out of range for Orvanta Calendar"
      << "2000-01-01"
      << "";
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

  // The weekday list names Qt's days, which count from Monday: its entries
  // mean what they say, whatever the automation's numbering.
  auto* firstDay = qobject_cast<QComboBox*>(window_->Properties().Editor("FirstDayOfWeek"));
  QVERIFY(firstDay != nullptr);
  QCOMPARE(firstDay->currentText(), QStringLiteral("Sunday"));
  QTest::keyClick(firstDay, Qt::Key_Home);
  QCOMPARE(firstDay->currentText(), QStringLiteral("Monday"));
  QCOMPARE(Calendar().firstDayOfWeek(), Qt::Monday);
  QCOMPARE(Calendar().invoke("FirstDayOfWeek"), QVariant(2));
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

// A form with a range mode and date limits (ISO text) opens, and the
// property editor shows them; a limit that is no date is refused at its
// place in the file.
void DemoWindowTest::selectionModeAndLimitsOpenFromAForm() {
  QTemporaryDir dir;
  const QString path = dir.filePath("range.json");
  WriteFile(path, QByteArray("{\"SelectionMode\": 2, \"MinimumDate\": \"2000-01-10\",\n"
                             " \"MaximumDate\": \"2000-02-20\"}"));
  QCOMPARE(window_->OpenForm(path), std::nullopt);
  QCOMPARE(Calendar().selectionMode(), CalendarWidget::DateRange);
  QCOMPARE(Calendar().minimumDate(), QDate(2000, 1, 10));
  QCOMPARE(Calendar().maximumDate(), QDate(2000, 2, 20));
  auto* minimum = qobject_cast<QLineEdit*>(window_->Properties().Editor("MinimumDate"));
  QVERIFY(minimum != nullptr);
  QCOMPARE(minimum->text(), QStringLiteral("2000-01-10"));
  // Emptied, the field clears the limit.
  minimum->selectAll();
  QTest::keyClick(minimum, Qt::Key_Delete);
  QTest::keyClick(minimum, Qt::Key_Return);
  QCOMPARE(Calendar().minimumDate(), QDate());

  const QString bad = dir.filePath("bad.json");
  WriteFile(bad, QByteArray("{\"SelectionMode\": 2,\n \"MaximumDate\": \"2000-02-30\"}"));
  const std::optional<std::string> error = window_->OpenForm(bad);
  QVERIFY(error.has_value());
  QVERIFY2(
      QString::fromStdString(*error).startsWith(bad + QStringLiteral(":2:17: \"MaximumDate\"")),
      error->c_str());
  QCOMPARE(Calendar().maximumDate(), QDate(2000, 2, 20));
}

// The demo reads forms as the console does: the same refusals, the same
// messages after the file's name.
void DemoWindowTest::badFormChangesNothing_data() {
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QString>("message");
  QTest::newRow("not JSON") << QByteArray("{\"CalendarType\": 2,\n  \"Holidays\": ")
                            << ":2:15: expected a number, a text in double quotes, true or false";
  QTest::newRow("text for a number") << QByteArray("{\"CalendarType\": \"Regular\"}")
                                     << ":1:18: \"CalendarType\": expected a number";
  QTest::newRow("a key twice") << QByteArray("{\"CalendarType\": 2,\n \"CalendarType\": 1}")
                               << ":2:2: property \"CalendarType\" appears twice";
  QTest::newRow("a byte order mark") << QByteArray("\xEF\xBB\xBF{\"CalendarType\": 2}")
                                     << ":1:1: a form must be a JSON object starting with '{'";
  QTest::newRow("a lone surrogate") << QByteArray("{\"Holidays\": \"17|\\ud800\"}")
                                    << ":1:24: a lone surrogate is not a character";
}

void DemoWindowTest::formRefusalsNameTheFileAndThePlace() {
  QTemporaryDir dir;
  const QString bad = dir.filePath("bad.json");
  WriteFile(bad, QByteArray("{\"CalendarType\": 2,\n  \"MonthRange\": \"twelve\"}"));
  const std::optional<std::string> wrongKind = window_->OpenForm(bad);
  QVERIFY(wrongKind.has_value());
  QCOMPARE(QString::fromStdString(*wrongKind),
           bad + QStringLiteral(":2:17: \"MonthRange\": expected a number"));

  const std::optional<std::string> folder = window_->OpenForm(dir.path());
  QVERIFY(folder.has_value());
  QVERIFY2(folder->find("is a directory") != std::string::npos, folder->c_str());
  // Nor is a folder replaced by a save.
  QVERIFY(window_->SaveForm(dir.path()).has_value());
  QVERIFY(QFileInfo(dir.path()).isDir());
}

void DemoWindowTest::badFormChangesNothing() {
  QFETCH(QByteArray, text);
  QFETCH(QString, message);
  QTemporaryDir dir;
  const QString good = dir.filePath("good.json");
  const QString bad = dir.filePath("bad.json");
  QCOMPARE(window_->SaveForm(good), std::nullopt);
  WriteFile(bad, text);
  Calendar().setFirstDayOfWeek(Qt::Monday);  // unsaved, and kept all the same

  const std::optional<std::string> error = window_->OpenForm(bad);
  QVERIFY(error.has_value());
  QCOMPARE(QString::fromStdString(*error), bad + message);
  QCOMPARE(Calendar().calendarType(), CalendarWidget::Regular);
  QCOMPARE(Calendar().firstDayOfWeek(), Qt::Monday);
  QCOMPARE(window_->FormPath(), good);
  QCOMPARE(ReadFile(bad), text);
  QCOMPARE(ComboBoxesOnTheForm(), 2);
  // The control still answers the user.
  QTest::keyClick(&DayGrid(), Qt::Key_Left);
  QCOMPARE(Calendar().dateSelected(), QDate(1999, 12, 31));
}

void DemoWindowTest::wheelScrollsThePropertiesAndChangesNoValue() {
  orvanta::demo::PropertyEditor& editor = window_->Properties();
  QScrollBar* bar = editor.verticalScrollBar();
  QVERIFY2(bar->maximum() > 1, "the property list fits: nothing to scroll");
  bar->setValue(bar->maximum());
  auto* calendarType = qobject_cast<QComboBox*>(editor.Editor("CalendarType"));
  QVERIFY(calendarType != nullptr);
  // Even a focused editor leaves the wheel to the list.
  calendarType->setFocus();
  QTRY_VERIFY(calendarType->hasFocus());
  const QString before = calendarType->currentText();
  const QPointF inside = QPointF(calendarType->rect().center());
  // Up: from Regular a list that took the wheel would go to Fiscal.
  QWheelEvent wheel(inside, calendarType->mapToGlobal(inside), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(calendarType, &wheel);
  QCOMPARE(calendarType->currentText(), before);
  QCOMPARE(Calendar().calendarType(), CalendarWidget::Regular);
  QVERIFY(bar->value() < bar->maximum());
}

void DemoWindowTest::unsavedChangesAreAskedAbout_data() {
  QTest::addColumn<QString>("command");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("kept");  // the changed widget is still there
  QTest::newRow("New, cancelled") << "New" << int(QMessageBox::Cancel) << true;
  QTest::newRow("New, discarded") << "New" << int(QMessageBox::Discard) << false;
  QTest::newRow("Open, cancelled") << "Open..." << int(QMessageBox::Cancel) << true;
  QTest::newRow("Quit, cancelled") << "Quit" << int(QMessageBox::Cancel) << true;
  QTest::newRow("Quit, discarded") << "Quit" << int(QMessageBox::Discard) << false;
}

void DemoWindowTest::unsavedChangesAreAskedAbout() {
  QFETCH(QString, command);
  QFETCH(int, answer);
  QFETCH(bool, kept);
  Calendar().setFirstDayOfWeek(Qt::Monday);
  QVERIFY(window_->Modified());
  AnswerQuestion(static_cast<QMessageBox::StandardButton>(answer));
  Command(command).trigger();
  QCOMPARE(QApplication::activeModalWidget(), nullptr);  // answered, and nothing else opened
  if (command == QLatin1String("Quit")) {
    QCOMPARE(window_->isVisible(), kept);
  } else {
    QCOMPARE(Calendar().firstDayOfWeek() == Qt::Monday, kept);
  }
}

void DemoWindowTest::titleShowsTheFormAndItsChanges() {
  QTemporaryDir dir;
  QVERIFY(window_->windowTitle().startsWith(QStringLiteral("Untitled[*]")));
  QVERIFY(window_->isWindowModified());  // a Regular calendar is not the default
  QCOMPARE(window_->SaveForm(dir.filePath("budget.json")), std::nullopt);
  QVERIFY(window_->windowTitle().startsWith(QStringLiteral("budget[*]")));
  QVERIFY(!window_->isWindowModified());
  Calendar().setYearSpan(9);
  QVERIFY(window_->isWindowModified());
  Calendar().setYearSpan(4);  // back as saved
  QVERIFY(!window_->isWindowModified());
  // A new date is no change of the form: it is not saved.
  Calendar().setDateSelected(QDate(2000, 3, 1));
  QVERIFY(!window_->isWindowModified());
  // Quitting without changes asks nothing.
  window_->close();
  QVERIFY(!window_->isVisible());
}

void DemoWindowTest::saveAsAddsTheFormExtension_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  QTest::newRow("no extension") << "budget"
                                << "budget.json";
  QTest::newRow("an extension of its own") << "budget.form"
                                           << "budget.form";
}

void DemoWindowTest::saveAsAddsTheFormExtension() {
  QFETCH(QString, typed);
  QFETCH(QString, written);
  QTemporaryDir dir;
  const QString path = dir.filePath(typed);
  // A file dialog may take a while to read its folder: up to 10 s.
  WhenModal<QFileDialog>(
      [path](QFileDialog* dialog) {
        // Typed as a person types it, a whole path, whatever folder the
        // dialog opened in.
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
          name->setText(path);
        } else {
          dialog->selectFile(path);
        }
        static_cast<QDialog*>(dialog)->accept();    // as its Save button does
        if (dialog->isVisible()) dialog->reject();  // refused: fails below, not hangs
      },
      1000);
  Command("Save As...").trigger();
  QCOMPARE(window_->FormPath(), dir.filePath(written));
  QVERIFY(QFileInfo::exists(dir.filePath(written)));
  QVERIFY(!window_->isWindowModified());
}

// No host would open a form over the load limit again: Save says so and
// keeps the file as it was.
void DemoWindowTest::formTooLargeToOpenIsNotSaved() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("calendar.json"));
  QCOMPARE(window_->SaveForm(path), std::nullopt);
  const QByteArray saved = ReadFile(path);
  Calendar().setHolidays(QStringLiteral("17|") + QString(16 << 20, QLatin1Char(',')));
  auto shown = std::make_shared<QString>();
  WhenModal<QMessageBox>([shown](QMessageBox* box) {
    *shown = box->text();
    box->accept();
  });
  Command("Save").trigger();
  QVERIFY2(shown->startsWith(path + QStringLiteral(": cannot save the form: its ")),
           qPrintable(shown->left(200)));
  QVERIFY2(shown->endsWith(QStringLiteral(" bytes are more than the 16 MiB a form may be")),
           qPrintable(shown->left(200)));
  QCOMPARE(ReadFile(path), saved);
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"calendar.json"});
  QVERIFY(window_->isWindowModified());
}

void DemoWindowTest::colourButtonsShowTheirValue() {
  auto* swatch = qobject_cast<QPushButton*>(window_->Properties().Editor("BriteForeColor"));
  QVERIFY(swatch != nullptr);
  // What the button shows: no mnemonic, every ampersand as typed.
  QVERIFY(QKeySequence::mnemonic(swatch->text()).isEmpty());
  QCOMPARE(swatch->text().replace(QStringLiteral("&&"), QStringLiteral("&")),
           QStringLiteral("&H00FF0000&"));
}

// The colour page's Apply puts colours whose setters redraw nothing; the
// host redraws, so the new colour shows while the pages are still open.
void DemoWindowTest::appliedColoursShowAtOnce() {
  QWidget& grid = DayGrid();
  const QPoint day = CellBackground(grid, 2, 4);  // 13 January, not selected
  const QColor red(255, 0, 0);
  QVERIFY(PixelAt(grid, day) != red);
  auto seenAfterApply = std::make_shared<QColor>();
  WhenModal([&grid, day, seenAfterApply](QWidget* sheet) {
    auto* list = sheet->findChild<QListWidget*>();
    const QList<QListWidgetItem*> found =
        list != nullptr ? list->findItems(QStringLiteral("BriteBackColor"), Qt::MatchExactly)
                        : QList<QListWidgetItem*>{};
    auto* buttons = sheet->findChild<QDialogButtonBox*>();
    if (!found.isEmpty() && buttons != nullptr) {
      list->setCurrentItem(found.front());
      WhenModal<QColorDialog>([](QColorDialog* picker) {
        picker->setCurrentColor(Qt::red);
        picker->accept();
      });
      for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Color...")) button->click();
      }
      buttons->button(QDialogButtonBox::Apply)->click();
      QTest::qWait(50);
      *seenAfterApply = PixelAt(grid, day);
    }
    qobject_cast<QDialog*>(sheet)->reject();
  });
  Command("Options...").trigger();
  QCOMPARE(*seenAfterApply, red);
  QCOMPARE(PixelAt(grid, day), red);
}

void DemoWindowTest::eventLogFollowsNewEvents() {
  QTemporaryDir dir;
  const QString path = dir.filePath("form.json");
  Calendar().setHolidays(QStringLiteral("17|7/4,|"));
  Calendar().setYearSpan(9);
  QCOMPARE(window_->SaveForm(path), std::nullopt);

  // Loaded before the window is shown, as --load does.
  window_ = std::make_unique<orvanta::demo::DemoWindow>(QDate(2000, 1, 1));
  QCOMPARE(window_->OpenForm(path), std::nullopt);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QScrollBar* bar = window_->EventLog().verticalScrollBar();
  QTRY_VERIFY(bar->maximum() > 0);
  QTRY_COMPARE(bar->value(), bar->maximum());

  // Scrolled back, a new event brings the newest line into view again.
  bar->setValue(0);
  QTest::keyClick(&DayGrid(), Qt::Key_Left);
  QCOMPARE(LastLine(window_->EventLog()), QStringLiteral("event NewDateSelected false"));
  QCOMPARE(bar->value(), bar->maximum());
}

void DemoWindowTest::smallestWindowKeepsTheControlUsable() {
  window_->resize(1, 1);
  QTRY_COMPARE(window_->size(), window_->minimumSize());
  QVERIFY(!window_->minimumSize().isEmpty());
  CalendarWidget& calendar = Calendar();
  QTRY_VERIFY(calendar.width() >= calendar.minimumSizeHint().width());
  QVERIFY(calendar.height() >= calendar.minimumSizeHint().height());
  for (QComboBox* list : calendar.findChildren<QComboBox*>()) {
    QVERIFY2(list->width() >= list->minimumSizeHint().width(), qPrintable(list->objectName()));
  }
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

// The last day has figures beyond the dates: the control selects the
// nearest day that has them, and the picture is taken.
void DemoWindowTest::screenshotOnTheLastDay() {
  QTemporaryDir dir;
  const QString picture = dir.filePath("last.png");
  const ProgramRun run = RunOffscreen({"--today", "9999-12-31", "--screenshot", picture});
  QCOMPARE(run.status, 0);
  QVERIFY(!QImage(picture).isNull());
}

void DemoWindowTest::failedScreenshotKeepsTheOldPicture() {
  QTemporaryDir dir;
  const QString picture = dir.filePath("demo.png");
  const QByteArray older = "an older picture";
  WriteFile(picture, older);
  // A limit of 4 KiB a file fails the write part-way, as a full disk does;
  // with SIGXFSZ ignored the write reports the error instead of ending the
  // program. Root may write anywhere, so a read-only folder would not do.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral("/bin/sh"),
                {"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"", ORVANTA_DEMO_PROGRAM,
                 "--today", "2000-01-01", "--screenshot", picture});
  QVERIFY(program.waitForFinished(60000));
  QCOMPARE(program.exitCode(), 1);
  const QString errors = QString::fromUtf8(program.readAllStandardError());
  QVERIFY2(errors.contains(QStringLiteral("orvanta-demo: ") + picture +
                           QStringLiteral(": cannot write the screenshot: ")),
           qPrintable(errors));
  QCOMPARE(ReadFile(picture), older);
  // Nothing half-written is left beside it either.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"demo.png"});
}

// The picture goes where the forms go, by the same rule: a folder, a pipe
// or a device is refused and stays what it was. Made in a private folder.
void DemoWindowTest::screenshotReplacesOnlyARegularFile_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("refusal");
  QTest::newRow("a folder") << "folder"
                            << "is a directory";
  QTest::newRow("a pipe") << "pipe"
                          << "is a pipe";
  QTest::newRow("a device") << "device"
                            << "is a device";
}

void DemoWindowTest::screenshotReplacesOnlyARegularFile() {
  QFETCH(QString, kind);
  QFETCH(QString, refusal);
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString target = dir.filePath(QStringLiteral("demo.png"));
  const QByteArray name = QFile::encodeName(target);
  if (kind == QLatin1String("folder")) {
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("demo.png")));
  } else if (kind == QLatin1String("pipe")) {
    QCOMPARE(::mkfifo(name.constData(), 0644), 0);
  } else if (::mknod(name.constData(), S_IFCHR | 0644, makedev(1, 3)) != 0) {
    // The numbers of the null device, should a faulty save open it.
    QSKIP(qPrintable(QStringLiteral("mknod: ") + QString::fromLocal8Bit(std::strerror(errno))));
  }
  const mode_t before = KindOf(target);

  const ProgramRun run = RunOffscreen({"--today", "2000-01-01", "--screenshot", target});
  QCOMPARE(run.status, 1);
  const QStringList ours = run.errors.split(QLatin1Char('\n'))
                               .filter(QRegularExpression(QStringLiteral("^orvanta-demo:")));
  QCOMPARE(ours, QStringList{QStringLiteral("orvanta-demo: ") + target +
                             QStringLiteral(": cannot save the screenshot: ") + refusal +
                             QStringLiteral(", and a screenshot is saved only as a regular file")});
  QCOMPARE(KindOf(target), before);
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
           QStringList{"demo.png"});
}

void DemoWindowTest::screenshotIsWrittenThroughALinkKeepingTheMode() {
  QTemporaryDir dir;
  const QString real = dir.filePath(QStringLiteral("real.png"));
  const QString link = dir.filePath(QStringLiteral("link.png"));
  WriteFile(real, "an older picture");
  QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
  QCOMPARE(::symlink("real.png", QFile::encodeName(link).constData()), 0);

  const ProgramRun run = RunOffscreen({"--today", "2000-01-01", "--screenshot", link});
  QCOMPARE(run.status, 0);
  QCOMPARE(KindOf(link), mode_t{S_IFLNK});
  QVERIFY(!QImage(real).isNull());
  QCOMPARE(PermissionsOf(real), mode_t{0640});
  QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
           (QStringList{"link.png", "real.png"}));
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
  QTest::newRow("before the dates")
      << QStringList{"--today", "0050-06-01"} << true << 2
      << "orvanta-demo: --today needs a date from 0100-01-01 to 9999-12-31, not '0050-06-01'";
  QTest::newRow("unreadable form")
      << QStringList{"--load", "{dir}/missing.json", "--screenshot", "{dir}/x.png"} << true << 2
      << "orvanta-demo: ";
  QTest::newRow("picture nowhere") << QStringList{"--screenshot", "{dir}/no/such/x.png"} << true
                                   << 1 << "orvanta-demo: {dir}/no/such/x.png: ";
  QTest::newRow("no display") << QStringList{} << false << 3 << "orvanta-demo: no display; ";
}

void DemoWindowTest::commandLines() {
  QFETCH(QStringList, arguments);
  QFETCH(bool, display);
  QFETCH(int, status);
  QFETCH(QString, firstError);
  QTemporaryDir dir;
  arguments.replaceInStrings(QStringLiteral("{dir}"), dir.path());
  firstError.replace(QStringLiteral("{dir}"), dir.path());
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
