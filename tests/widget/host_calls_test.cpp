// What a host may do with the widget and must survive: delete it from any
// of its signals, call it with dates at the ends of the valid range, read
// its figures before it is shown. Offscreen, through the public header.
#include <QApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "orvanta/calendar_widget.h"

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2000, 1, 15);

QPoint CellPoint(const QWidget& grid, int row, int col) {
  return {static_cast<int>((col + 0.5) * grid.width() / 7),
          static_cast<int>((row + 0.5) * grid.height() / 6)};
}

// Closes and counts any modal box that opens while it lives, so that a
// box opened by mistake fails the test instead of hanging it.
class ModalBoxGuard {
 public:
  ModalBoxGuard() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (QWidget* box = QApplication::activeModalWidget()) {
        ++boxes;
        box->close();
      }
    });
    timer_.start(20);
  }
  int boxes = 0;

 private:
  QTimer timer_;
};

}  // namespace

class HostCallsTest final : public QObject {
  Q_OBJECT

 private slots:
  void deletingFromASignalIsSafe_data();
  void deletingFromASignalIsSafe();
  void programmaticCallsNeverOpenAMessageBox();
  void todayAtTheEndsOfTheDatesSelectsTheNearestDate();
  void anInvalidTodayFallsBackToTheSystemDate();
  void figuresFollowTheOptionsBeforeShown();
  void aNewWidgetKnowsItsWeekendsAndSavingChangesNothing();
};

// "Close the picker when a day is clicked": the host deletes the widget in
// the slot; the control below the signal finishes without touching it.
void HostCallsTest::deletingFromASignalIsSafe_data() {
  QTest::addColumn<QString>("signal");
  QTest::newRow("newDateSelected") << "newDateSelected";
  QTest::newRow("propertyChanged") << "propertyChanged";
  QTest::newRow("dateSelectedChanged") << "dateSelectedChanged";
  QTest::newRow("automationError") << "automationError";
}

void HostCallsTest::deletingFromASignalIsSafe() {
  QFETCH(QString, signal);
  QPointer<CalendarWidget> widget = new CalendarWidget(kToday);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->show();
  QVERIFY(QTest::qWaitForWindowExposed(widget));
  const auto deleteIt = [&widget] { delete widget.data(); };
  if (signal == "newDateSelected") {
    connect(widget, &CalendarWidget::newDateSelected, widget, deleteIt);
  } else if (signal == "propertyChanged") {
    connect(widget, &CalendarWidget::propertyChanged, widget, deleteIt);
  } else if (signal == "dateSelectedChanged") {
    connect(widget, &CalendarWidget::dateSelectedChanged, widget, deleteIt);
  } else {
    connect(widget, &CalendarWidget::automationError, widget, deleteIt);
  }

  if (signal == "automationError") {
    widget->setDateSelected(QDate());
  } else if (signal == "propertyChanged") {
    widget->setCalendarType(CalendarWidget::Fiscal);
  } else {
    // A click on another day: the grid's own mouse event runs the control.
    auto* grid = widget->findChild<QWidget*>(QStringLiteral("CalGrid"));
    QVERIFY(grid != nullptr);
    QTest::mouseClick(grid, Qt::LeftButton, {}, CellPoint(*grid, 2, 3));
  }
  QVERIFY(widget.isNull());
  // The orphaned control goes with the next turn of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// Dates the year list cannot show are refused through automationError,
// whichever way a program puts them, and the state stays.
void HostCallsTest::programmaticCallsNeverOpenAMessageBox() {
  CalendarWidget widget(kToday);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  ModalBoxGuard guard;
  QSignalSpy errors(&widget, &CalendarWidget::automationError);

  for (const QDate& date : {QDate(100, 6, 1), QDate(101, 12, 31), QDate(9999, 1, 1)}) {
    widget.setDateSelected(date);
    QCOMPARE(widget.dateSelected(), kToday);
    QCOMPARE(widget.invoke("DateSelected", {date}), QVariant());
    widget.setProperty("dateSelected", date);
    QCOMPARE(widget.dateSelected(), kToday);
  }
  QVariantMap form;
  form.insert(QStringLiteral("CalendarType"), 2);
  QVERIFY(widget.restoreProperties(form));
  QCOMPARE(guard.boxes, 0);
  QCOMPARE(errors.count(), 9);
  QVERIFY(
      errors.at(0).at(0).toString().startsWith(QStringLiteral("Date selected is out of range")));
  QCOMPARE(widget.dateSelected(), kToday);
}

void HostCallsTest::todayAtTheEndsOfTheDatesSelectsTheNearestDate() {
  const struct {
    QDate today;
    QDate selected;
  } cases[] = {
      {QDate(9999, 12, 31), QDate(9998, 12, 31)},
      {QDate(100, 1, 1), QDate(102, 1, 1)},
  };
  for (const auto& c : cases) {
    CalendarWidget widget(c.today);
    QCOMPARE(widget.dateSelected(), c.selected);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(widget.dateSelected(), c.selected);
  }
}

void HostCallsTest::anInvalidTodayFallsBackToTheSystemDate() {
  for (const QDate& today : {QDate(), QDate(99, 12, 31), QDate(10000, 1, 1)}) {
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("is not a date from 0100-01-01 to 9999-12-31"));
    CalendarWidget widget(today);
    QCOMPARE(widget.dateSelected(), QDate::currentDate());
  }
}

// Options put before the first show recompute the figures all the same.
void HostCallsTest::figuresFollowTheOptionsBeforeShown() {
  CalendarWidget widget(QDate(2024, 5, 15));  // a Wednesday
  widget.setCalendarType(CalendarWidget::Regular);
  widget.setFirstDayOfWeek(Qt::Monday);
  QCOMPARE(widget.statistics().beginMonth(), QDate(2024, 5, 1));
  QCOMPARE(widget.statistics().beginWeek(), QDate(2024, 5, 13));
  QCOMPARE(widget.invoke("BeginWeek").toDate(), QDate(2024, 5, 13));
}

void HostCallsTest::aNewWidgetKnowsItsWeekendsAndSavingChangesNothing() {
  CalendarWidget widget(kToday);
  QSignalSpy holidaysChanged(&widget, &CalendarWidget::holidaysChanged);
  QCOMPARE(widget.holidays(), QStringLiteral("17|"));
  QCOMPARE(widget.workDaysBetween(QDate(2024, 12, 20), QDate(2025, 1, 10)), 16);
  const QVariantMap saved = widget.saveProperties();
  QCOMPARE(widget.holidays(), QStringLiteral("17|"));
  QCOMPARE(widget.workDaysBetween(QDate(2024, 12, 20), QDate(2025, 1, 10)), 16);
  QCOMPARE(holidaysChanged.count(), 0);
  QVERIFY(!saved.contains(QStringLiteral("Holidays")));
}

QTEST_MAIN(HostCallsTest)
#include "host_calls_test.moc"
