// Selection modes and date limits as a host and a user reach them: the Qt
// properties and their notices, setSelection and setDateRange with their
// refusals, clicks (with Shift) and a drag on the day grid, and the saved
// form. Offscreen; today is fixed at Saturday 2000-01-15, and January 2000
// (Regular, weeks from Sunday) is drawn from Sunday 1999-12-26: row 3,
// column 3 is 19 January, row 5, column 4 is 3 February.
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "orvanta/calendar_widget.h"

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2000, 1, 15);
const QDate kFirstCell(1999, 12, 26);

std::unique_ptr<CalendarWidget> ShownWidget(CalendarWidget::SelectionMode mode) {
  auto widget = std::make_unique<CalendarWidget>(kToday);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setDateSelected(kToday);
  widget->setSelectionMode(mode);
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget.get())) return nullptr;
  return widget;
}

QWidget& DayGrid(const CalendarWidget& widget) {
  auto* grid = widget.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (grid == nullptr) qFatal("no day grid");
  return *grid;
}

// The middle of a day's cell on January 2000's page.
QPoint DayPoint(const QWidget& grid, const QDate& day) {
  const auto cell = static_cast<int>(kFirstCell.daysTo(day));
  return {(2 * (cell % 7) + 1) * grid.width() / 14, (2 * (cell / 7) + 1) * grid.height() / 12};
}

void ClickDay(const CalendarWidget& widget, const QDate& day,
              Qt::KeyboardModifiers modifiers = {}) {
  QWidget& grid = DayGrid(widget);
  QTest::mouseClick(&grid, Qt::LeftButton, modifiers, DayPoint(grid, day));
}

// The mouse moved with the left button held, as the window system sends it.
void DragTo(QWidget& grid, const QPoint& point) {
  QMouseEvent move(QEvent::MouseMove, point, grid.mapToGlobal(point), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&grid, &move);
}

struct Selection {
  QDate start;
  QDate end;
  QDate selected;
  bool operator==(const Selection& other) const {
    return start == other.start && end == other.end && selected == other.selected;
  }
};

Selection SelectionOf(const CalendarWidget& widget) {
  return {widget.selectionStart(), widget.selectionEnd(), widget.dateSelected()};
}

char* SelectionText(const Selection& selection) {
  return QTest::toString(QStringLiteral("%1..%2 at %3")
                             .arg(selection.start.toString(Qt::ISODate),
                                  selection.end.toString(Qt::ISODate),
                                  selection.selected.toString(Qt::ISODate)));
}

}  // namespace

namespace QTest {
template <>
char* toString(const Selection& selection) {
  return SelectionText(selection);
}
}  // namespace QTest

class SelectionControlTest final : public QObject {
  Q_OBJECT

 private slots:
  void modeAndLimitsAreAnnouncedOnce();
  void eachSelectionMoveIsOneSelectionChanged();
  void setSelectionRefusals_data();
  void setSelectionRefusals();
  void setDateRangeSetsBothOrNothing();
  void limitsRefuseClicksAndSetters();
  void rangeReachesAcrossAPageTurn();
  void modeAndLimitsAreSavedAndRestored();
};

// Each NOTIFY comes once for a change and not at all for a put of the same
// value; a limit that crosses the other moves it, announced as well.
void SelectionControlTest::modeAndLimitsAreAnnouncedOnce() {
  const auto widget = ShownWidget(CalendarWidget::SingleDate);
  QVERIFY(widget);
  QSignalSpy mode(widget.get(), &CalendarWidget::selectionModeChanged);
  QSignalSpy minimum(widget.get(), &CalendarWidget::minimumDateChanged);
  QSignalSpy maximum(widget.get(), &CalendarWidget::maximumDateChanged);
  QSignalSpy date(widget.get(), &CalendarWidget::dateSelectedChanged);
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);

  widget->setSelectionMode(CalendarWidget::Week);
  widget->setSelectionMode(CalendarWidget::Week);
  QCOMPARE(mode.count(), 1);
  QCOMPARE(mode.at(0).at(0).value<CalendarWidget::SelectionMode>(), CalendarWidget::Week);
  QCOMPARE(widget->property("selectionMode").toInt(), 3);
  QCOMPARE(selection.count(), 1);
  QCOMPARE(SelectionOf(*widget), (Selection{QDate(2000, 1, 9), kToday, kToday}));
  QCOMPARE(widget->selectionWorkDays(), 5);
  // Out of range: the mode stays, as the automation put keeps it.
  widget->setSelectionMode(static_cast<CalendarWidget::SelectionMode>(9));
  QCOMPARE(widget->selectionMode(), CalendarWidget::Week);
  QCOMPARE(mode.count(), 1);

  QCOMPARE(widget->minimumDate(), QDate());
  widget->setMinimumDate(QDate(2000, 1, 20));
  widget->setMinimumDate(QDate(2000, 1, 20));
  QCOMPARE(minimum.count(), 1);
  QCOMPARE(minimum.at(0).at(0).toDate(), QDate(2000, 1, 20));
  QCOMPARE(date.count(), 1);
  QCOMPARE(widget->dateSelected(), QDate(2000, 1, 20));
  QCOMPARE(selection.count(), 2);

  widget->setMaximumDate(QDate(2000, 1, 5));  // before the minimum
  QCOMPARE(maximum.count(), 1);
  QCOMPARE(minimum.count(), 2);
  QCOMPARE(widget->minimumDate(), QDate(2000, 1, 5));
  QCOMPARE(widget->dateSelected(), QDate(2000, 1, 5));

  widget->setMinimumDate(QDate());
  widget->setMaximumDate(QDate());
  QCOMPARE(widget->minimumDate(), QDate());
  QCOMPARE(widget->maximumDate(), QDate());
  QCOMPARE(minimum.count(), 3);
  QCOMPARE(maximum.count(), 2);
  QCOMPARE(maximum.last().at(0).toDate(), QDate());
  QCOMPARE(errors.count(), 0);
}

// A click, a Shift+click, Shift+arrow, each step of a drag, a setter and a
// new mode each announce the new
// days once, though a click moves the date twice (its press and its
// release) and the control reports the days apart from the date.
void SelectionControlTest::eachSelectionMoveIsOneSelectionChanged() {
  const auto widget = ShownWidget(CalendarWidget::DateRange);
  QVERIFY(widget);
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);
  QSignalSpy date(widget.get(), &CalendarWidget::dateSelectedChanged);

  ClickDay(*widget, QDate(2000, 1, 19), Qt::ShiftModifier);
  QCOMPARE(SelectionOf(*widget), (Selection{kToday, QDate(2000, 1, 19), QDate(2000, 1, 19)}));
  QCOMPARE(widget->selectionWorkDays(), 3);
  QCOMPARE(selection.count(), 1);
  QCOMPARE(date.count(), 1);

  QTest::keyClick(&DayGrid(*widget), Qt::Key_Right, Qt::ShiftModifier);
  QCOMPARE(SelectionOf(*widget), (Selection{kToday, QDate(2000, 1, 20), QDate(2000, 1, 20)}));
  QCOMPARE(selection.count(), 2);
  QTest::keyClick(&DayGrid(*widget), Qt::Key_Left, Qt::ShiftModifier);
  QCOMPARE(selection.count(), 3);

  ClickDay(*widget, QDate(2000, 1, 11), Qt::ShiftModifier);  // past the anchor
  QCOMPARE(SelectionOf(*widget), (Selection{QDate(2000, 1, 11), kToday, QDate(2000, 1, 11)}));
  QCOMPARE(selection.count(), 4);

  ClickDay(*widget, QDate(2000, 1, 12));  // without Shift: one day
  QCOMPARE(SelectionOf(*widget),
           (Selection{QDate(2000, 1, 12), QDate(2000, 1, 12), QDate(2000, 1, 12)}));
  QCOMPARE(selection.count(), 5);

  // A drag from the anchor: one notice for each day reached.
  QWidget& grid = DayGrid(*widget);
  QTest::mousePress(&grid, Qt::LeftButton, {}, DayPoint(grid, QDate(2000, 1, 12)));
  DragTo(grid, DayPoint(grid, QDate(2000, 1, 13)));
  DragTo(grid, DayPoint(grid, QDate(2000, 1, 20)));
  QTest::mouseRelease(&grid, Qt::LeftButton, {}, DayPoint(grid, QDate(2000, 1, 20)));
  QCOMPARE(SelectionOf(*widget),
           (Selection{QDate(2000, 1, 12), QDate(2000, 1, 20), QDate(2000, 1, 20)}));
  QCOMPARE(selection.count(), 7);

  QVERIFY(widget->setSelection(QDate(2000, 1, 3), QDate(2000, 1, 4)));
  QCOMPARE(selection.count(), 8);
  QVERIFY(widget->setSelection(QDate(2000, 1, 3), QDate(2000, 1, 4)));
  QCOMPARE(selection.count(), 8);

  // The date stays; only its days change.
  widget->setSelectionMode(CalendarWidget::Month);
  QCOMPARE(SelectionOf(*widget),
           (Selection{QDate(2000, 1, 1), QDate(2000, 1, 31), QDate(2000, 1, 4)}));
  QCOMPARE(selection.count(), 9);
}

void SelectionControlTest::setSelectionRefusals_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QDate>("end");
  QTest::newRow("another mode") << int(CalendarWidget::Week) << QDate(2000, 1, 3)
                                << QDate(2000, 1, 4);
  QTest::newRow("before the minimum")
      << int(CalendarWidget::DateRange) << QDate(2000, 1, 9) << QDate(2000, 1, 12);
  QTest::newRow("after the maximum")
      << int(CalendarWidget::DateRange) << QDate(2000, 1, 12) << QDate(2000, 2, 1);
  QTest::newRow("no date") << int(CalendarWidget::DateRange) << QDate() << QDate(2000, 1, 12);
  QTest::newRow("before the listable years")
      << int(CalendarWidget::DateRange) << QDate(2000, 1, 12) << QDate(50, 1, 1);
}

// A refused range is an automationError and false; the selection, the date
// and the page stay, and nothing is announced.
void SelectionControlTest::setSelectionRefusals() {
  QFETCH(int, mode);
  QFETCH(QDate, start);
  QFETCH(QDate, end);
  const auto widget = ShownWidget(static_cast<CalendarWidget::SelectionMode>(mode));
  QVERIFY(widget);
  widget->setDateRange(QDate(2000, 1, 10), QDate(2000, 1, 31));
  const Selection before = SelectionOf(*widget);
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);
  QSignalSpy date(widget.get(), &CalendarWidget::dateSelectedChanged);
  QSignalSpy page(widget.get(), &CalendarWidget::currentPageChanged);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);
  QVERIFY(!widget->setSelection(start, end));
  QCOMPARE(errors.count(), 1);
  QVERIFY(!errors.at(0).at(0).toString().isEmpty());
  QCOMPARE(SelectionOf(*widget), before);
  QCOMPARE(selection.count() + date.count() + page.count(), 0);
}

void SelectionControlTest::setDateRangeSetsBothOrNothing() {
  const auto widget = ShownWidget(CalendarWidget::SingleDate);
  QVERIFY(widget);
  QSignalSpy minimum(widget.get(), &CalendarWidget::minimumDateChanged);
  QSignalSpy maximum(widget.get(), &CalendarWidget::maximumDateChanged);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);
  widget->setDateRange(QDate(2000, 3, 1), QDate(2000, 3, 31));
  QCOMPARE(widget->minimumDate(), QDate(2000, 3, 1));
  QCOMPARE(widget->maximumDate(), QDate(2000, 3, 31));
  QCOMPARE(widget->dateSelected(), QDate(2000, 3, 1));
  // A pair wholly before the old one ends as given too.
  widget->setDateRange(QDate(1999, 5, 1), QDate(1999, 5, 2));
  QCOMPARE(widget->minimumDate(), QDate(1999, 5, 1));
  QCOMPARE(widget->maximumDate(), QDate(1999, 5, 2));
  QCOMPARE(widget->dateSelected(), QDate(1999, 5, 2));
  QCOMPARE(minimum.count(), 2);
  QCOMPARE(maximum.count(), 2);

  widget->setDateRange(QDate(2000, 3, 31), QDate(2000, 3, 1));
  QCOMPARE(errors.count(), 1);
  QCOMPARE(widget->minimumDate(), QDate(1999, 5, 1));
  QCOMPARE(widget->maximumDate(), QDate(1999, 5, 2));
  QCOMPARE(minimum.count(), 2);

  widget->setDateRange(QDate(), QDate(1999, 5, 20));  // no minimum
  QCOMPARE(widget->minimumDate(), QDate());
  QCOMPARE(widget->maximumDate(), QDate(1999, 5, 20));
  QCOMPARE(errors.count(), 1);
}

// Days beyond the limits take no click, with or without Shift, and no
// setter; the days within do.
void SelectionControlTest::limitsRefuseClicksAndSetters() {
  const auto widget = ShownWidget(CalendarWidget::DateRange);
  QVERIFY(widget);
  widget->setDateRange(QDate(2000, 1, 10), QDate(2000, 1, 20));
  QSignalSpy selected(widget.get(), &CalendarWidget::newDateSelected);
  QSignalSpy clicked(widget.get(), &CalendarWidget::clicked);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);
  const Selection before = SelectionOf(*widget);

  ClickDay(*widget, QDate(2000, 1, 5));
  ClickDay(*widget, QDate(2000, 1, 25), Qt::ShiftModifier);
  QCOMPARE(SelectionOf(*widget), before);
  QCOMPARE(selected.count() + clicked.count(), 0);

  widget->setDateSelected(QDate(2000, 1, 21));
  QCOMPARE(errors.count(), 1);
  QCOMPARE(SelectionOf(*widget), before);

  ClickDay(*widget, QDate(2000, 1, 20), Qt::ShiftModifier);
  QCOMPARE(SelectionOf(*widget), (Selection{kToday, QDate(2000, 1, 20), QDate(2000, 1, 20)}));
  QCOMPARE(clicked.count(), 1);
}

// Shift+click on a day of February shown at the grid's bottom turns the
// page and keeps the anchor; so does the next month's step after it.
void SelectionControlTest::rangeReachesAcrossAPageTurn() {
  const auto widget = ShownWidget(CalendarWidget::DateRange);
  QVERIFY(widget);
  QSignalSpy page(widget.get(), &CalendarWidget::currentPageChanged);
  ClickDay(*widget, QDate(2000, 2, 3), Qt::ShiftModifier);
  QCOMPARE(SelectionOf(*widget), (Selection{kToday, QDate(2000, 2, 3), QDate(2000, 2, 3)}));
  QTRY_COMPARE(page.count(), 1);
  QCOMPARE(widget->monthShown(), 2);

  widget->showNextMonth();
  QCOMPARE(widget->monthShown(), 3);
  QCOMPARE(widget->selectionStart(), kToday);
  QCOMPARE(widget->selectionEnd(), widget->dateSelected());
  QCOMPARE(widget->dateSelected().month(), 3);
}

// The form keeps the mode and the limits (as ISO text) and reads them
// back; a limit may come as a QDate, and a text that is no date is refused
// before anything changes.
void SelectionControlTest::modeAndLimitsAreSavedAndRestored() {
  const auto widget = ShownWidget(CalendarWidget::DateRange);
  QVERIFY(widget);
  widget->setDateRange(QDate(2000, 1, 10), QDate(2000, 2, 20));
  const QVariantMap saved = widget->saveProperties();
  QCOMPARE(saved.value("SelectionMode"), QVariant(2));
  QCOMPARE(saved.value("MinimumDate"), QVariant(QStringLiteral("2000-01-10")));
  QCOMPARE(saved.value("MaximumDate"), QVariant(QStringLiteral("2000-02-20")));

  const auto other = ShownWidget(CalendarWidget::SingleDate);
  QVERIFY(other);
  QVERIFY(other->restoreProperties(saved));
  QCOMPARE(other->selectionMode(), CalendarWidget::DateRange);
  QCOMPARE(other->minimumDate(), QDate(2000, 1, 10));
  QCOMPARE(other->maximumDate(), QDate(2000, 2, 20));

  QVariantMap asDates = saved;
  asDates.insert("MinimumDate", QDate(1999, 12, 1));
  QVERIFY(other->restoreProperties(asDates));
  QCOMPARE(other->minimumDate(), QDate(1999, 12, 1));

  QVariantMap wrong = saved;
  wrong.insert("MaximumDate", QStringLiteral("2000-13-01"));
  wrong.insert("SelectionMode", 4);
  QString error;
  QVERIFY(!other->restoreProperties(wrong, &error));
  QVERIFY2(error.contains("MaximumDate"), qPrintable(error));
  QCOMPARE(other->selectionMode(), CalendarWidget::DateRange);
  QCOMPARE(other->maximumDate(), QDate(2000, 2, 20));

  // A form without them has none.
  QVERIFY(other->restoreProperties({}));
  QCOMPARE(other->selectionMode(), CalendarWidget::SingleDate);
  QCOMPARE(other->minimumDate(), QDate());
  QCOMPARE(other->maximumDate(), QDate());
  QVERIFY(!other->saveProperties().contains("MinimumDate"));
}

QTEST_MAIN(SelectionControlTest)
#include "selection_control_test.moc"
