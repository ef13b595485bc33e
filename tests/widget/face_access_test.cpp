// How a person meets orvanta::CalendarWidget: the selected day shows as a
// filled cell, Tab and the focus go where the face suggests, assistive
// tools read the day grid as a table of dates and the spinners as buttons,
// and the face is drawn at the screen's own resolution. Public header and
// Qt only, offscreen; today is Saturday 2000-01-15.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <memory>
#include <utility>
#include <vector>

#include "orvanta/calendar_widget.h"
#include "support/qt_drivers.h"

namespace {

using orvanta::CalendarWidget;

QWidget& Child(const QWidget& widget, const char* name) {
  auto* child = widget.findChild<QWidget*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return *child;
}

// A point well inside a day cell, away from its text (at the top left).
QPoint CellCorner(const QWidget& grid, int row, int col) {
  return {static_cast<int>((col + 0.75) * grid.width() / 7),
          static_cast<int>((row + 0.6) * grid.height() / 6)};
}

QColor PixelAt(QWidget& widget, QPoint point) {
  return widget.grab().toImage().pixelColor(point);
}

// A day cell and a few pixels around it, whatever the widths of the last
// column and row.
QRect AroundCell(const QWidget& grid, int row, int col) {
  return QRect(col * grid.width() / 7, row * grid.height() / 6, grid.width() / 7, grid.height() / 6)
      .adjusted(-8, -8, 8, 8)
      .intersected(grid.rect());
}

int PixelsOf(const QImage& image, const QRect& rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y) == colour) ++count;
    }
  }
  return count;
}

// The tooltip that resting the mouse on a day shows; empty for none.
QString ToolTipAt(QWidget& grid, int row, int col) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(stays)");
  const QPoint at = CellCorner(grid, row, col);
  QHelpEvent event(QEvent::ToolTip, at, grid.mapToGlobal(at));
  QApplication::sendEvent(&grid, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class FaceAccessTest final : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void selectedDayIsFilledWithOrWithoutTheFocus();
  void tabFollowsTheFace();
  void headingMenuLeavesTheFocusOnTheDayGrid();
  void dayGridIsATableOfDates();
  void tablesAreNamedAndDaysSayWhatElseTheyAre();
  void selectedDaysSaySoToScreenReaders();
  void holidaysOfRulesSayTheirNames();
  void spinnerButtonsAreNamedByDirection();
  void namesFollowTheLanguage();
  void weekColumnPaintsBesideTheGrids();
  void todayMarkDiffersFromAPlainCell();
  void sharpAtAnyScale();

 private:
  QWidget& DayGrid() { return Child(*widget_, "CalGrid"); }

  std::unique_ptr<CalendarWidget> widget_;
};

void FaceAccessTest::init() {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  widget_ = std::make_unique<CalendarWidget>(QDate(2000, 1, 15));
  widget_->setCalendarType(CalendarWidget::Regular);
  widget_->setFirstDayOfWeek(Qt::Sunday);
  widget_->setContextMenu(CalendarWidget::HolidaysAndOptions);
  widget_->show();
  widget_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(widget_.get()));
}

void FaceAccessTest::cleanup() {
  widget_.reset();
}

// January 2000 from Sunday 26 December: the 12th is row 2, column 3; the
// 13th is beside it, in the same month and the same colours.
void FaceAccessTest::selectedDayIsFilledWithOrWithoutTheFocus() {
  widget_->setDateSelected(QDate(2000, 1, 12));
  QWidget& grid = DayGrid();
  QTRY_VERIFY(grid.hasFocus());
  const QColor selected = PixelAt(grid, CellCorner(grid, 2, 3));
  const QColor unselected = PixelAt(grid, CellCorner(grid, 2, 4));
  QVERIFY2(selected != unselected, qPrintable(selected.name()));
  QCOMPARE(selected, grid.palette().color(QPalette::Highlight));

  Child(*widget_, "cboMonths").setFocus();
  QTRY_VERIFY(!grid.hasFocus());
  QCOMPARE(PixelAt(grid, CellCorner(grid, 2, 3)), selected);
  QCOMPARE(PixelAt(grid, CellCorner(grid, 2, 4)), unselected);
}

void FaceAccessTest::tabFollowsTheFace() {
  QCOMPARE(Child(*widget_, "HeadGrid").focusPolicy(), Qt::NoFocus);
  Child(*widget_, "cboMonths").setFocus();
  QTRY_COMPARE(QApplication::focusWidget(), &Child(*widget_, "cboMonths"));
  std::vector<QWidget*> visited;
  for (int i = 0; i < 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited.push_back(QApplication::focusWidget());
  }
  QCOMPARE(visited, (std::vector<QWidget*>{&Child(*widget_, "cboYears"), &DayGrid()}));
}

void FaceAccessTest::headingMenuLeavesTheFocusOnTheDayGrid() {
  QWidget& heading = Child(*widget_, "HeadGrid");
  QWidget& months = Child(*widget_, "cboMonths");
  months.setFocus();
  QTRY_VERIFY(months.hasFocus());
  // An option command that redraws nothing, chosen as a person does; a
  // missing one closes the menu and fails below.
  orvanta::testing::WhenPopupOpen([](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    for (QAction* action : menu != nullptr ? menu->actions() : QList<QAction*>{}) {
      if (action->text().remove(QLatin1Char('&')) == QLatin1String("Show Date Statistics")) {
        menu->setActiveAction(action);
        return QTest::keyClick(menu, Qt::Key_Return);
      }
    }
    popup->close();
  });
  const QPoint point(heading.width() / 2, heading.height() / 2);
  QTest::mousePress(&heading, Qt::RightButton, {}, point);
  QTest::mouseRelease(&heading, Qt::RightButton, {}, point);
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  QVERIFY(widget_->showDateStatistics());
  QTRY_VERIFY(DayGrid().hasFocus());
  QVERIFY(!heading.hasFocus());
}

void FaceAccessTest::dayGridIsATableOfDates() {
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&DayGrid());
  QVERIFY(grid != nullptr);
  QCOMPARE(grid->role(), QAccessible::Table);
  QAccessibleTableInterface* table = grid->tableInterface();
  QVERIFY(table != nullptr);
  QCOMPARE(table->rowCount(), 6);
  QCOMPARE(table->columnCount(), 7);
  QCOMPARE(grid->childCount(), 42);

  struct Case {
    int row;
    int col;
    const char* name;
    bool current;
  };
  const Case cases[] = {
      {0, 0, "Sunday, December 26, 1999", false},  // the month before
      {2, 6, "Saturday, January 15, 2000", true},  // the selected day
      {5, 6, "Saturday, February 5, 2000", false},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* cell = table->cellAt(c.row, c.col);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Cell);
    QCOMPARE(cell->text(QAccessible::Name), QString::fromLatin1(c.name));
    QCOMPARE(bool(cell->state().selected), c.current);
    QCOMPARE(bool(cell->state().focused), c.current);
    QCOMPARE(grid->child(c.row * 7 + c.col), cell);
    QCOMPARE(grid->indexOfChild(cell), c.row * 7 + c.col);
    QCOMPARE(cell->tableCellInterface()->columnHeaderCells().at(0)->text(QAccessible::Name),
             table->columnDescription(c.col));
  }
  QCOMPARE(table->selectedCells(), QList<QAccessibleInterface*>{table->cellAt(2, 6)});
  QCOMPARE(grid->focusChild(), table->cellAt(2, 6));

  // The headers follow the first day of the week.
  QCOMPARE(table->columnDescription(0), QStringLiteral("Sunday"));
  widget_->setFirstDayOfWeek(Qt::Monday);
  QCOMPARE(table->columnDescription(0), QStringLiteral("Monday"));
  QCOMPARE(table->columnDescription(6), QStringLiteral("Sunday"));
}

// A rule's holiday is named after its date, for screen readers and in the
// tooltip; a malformed rule is refused through automationError.
void FaceAccessTest::holidaysOfRulesSayTheirNames() {
  QSignalSpy errors(widget_.get(), &CalendarWidget::automationError);
  widget_->setHolidayRules(QStringLiteral("1/1>nearest=New Year's Day; 1/3Mon=Third Monday"));
  QCOMPARE(errors.count(), 0);
  widget_->setHolidayRules(QStringLiteral("1/3Mox"));
  QCOMPARE(errors.count(), 1);
  QCOMPARE(widget_->holidayRules(),
           QStringLiteral("1/1>nearest=New Year's Day; 1/3Mon=Third Monday"));

  QAccessibleTableInterface* table =
      QAccessible::queryAccessibleInterface(&DayGrid())->tableInterface();
  // Friday 31 December 1999 (row 0, column 5) is 1 January 2000's observed
  // day; Monday 17 January (row 3, column 1) the third Monday.
  QVERIFY(table->cellAt(0, 5)
              ->text(QAccessible::Name)
              .endsWith(QStringLiteral(", New Year's Day (observed)")));
  QVERIFY(table->cellAt(3, 1)->text(QAccessible::Name).endsWith(QStringLiteral(", Third Monday")));
  QCOMPARE(ToolTipAt(DayGrid(), 3, 1), QStringLiteral("Third Monday"));
  QCOMPARE(ToolTipAt(DayGrid(), 3, 2), QString());
}

// The day grid is named by the month shown, the heading is "Weekdays"; a
// day's description says it is a weekend day or holiday, today, or outside
// the month shown (today is Saturday 15 January 2000, weekends "17|").
void FaceAccessTest::tablesAreNamedAndDaysSayWhatElseTheyAre() {
  widget_->setHolidays(QStringLiteral("17|1/3,|"));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&DayGrid());
  QVERIFY(grid != nullptr);
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("January 2000"));
  QAccessibleInterface* heading =
      QAccessible::queryAccessibleInterface(&Child(*widget_, "HeadGrid"));
  QVERIFY(heading != nullptr);
  QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Weekdays"));

  QAccessibleTableInterface* table = grid->tableInterface();
  const struct {
    int row;
    int col;
    const char* description;
  } cases[] = {
      {0, 0, "holiday, outside the month"},  // Sunday 26 December
      {0, 1, "outside the month"},           // Monday 27 December
      {1, 1, "holiday"},                     // Monday 3 January, a holiday
      {1, 2, ""},                            // Tuesday 4 January
      {2, 6, "holiday, today"},              // Saturday 15 January
  };
  for (const auto& c : cases) {
    QCOMPARE(table->cellAt(c.row, c.col)->text(QAccessible::Description),
             QString::fromLatin1(c.description));
  }

  // The week column offers no cells while it is off.
  QAccessibleInterface* weeks = QAccessible::queryAccessibleInterface(&Child(*widget_, "WeekGrid"));
  QVERIFY(weeks != nullptr);
  QCOMPARE(weeks->childCount(), 0);
  QVERIFY(weeks->state().invisible);
  widget_->setShowWeekNumbers(true);
  QCOMPARE(weeks->childCount(), 7);
  QVERIFY(!weeks->state().invisible);
  widget_->setShowWeekNumbers(false);
  QCOMPARE(weeks->childCount(), 0);

  widget_->setDateSelected(QDate(2000, 2, 10));
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("February 2000"));
  widget_->setCalendarType(CalendarWidget::Fiscal);
  QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("2 (Feb) 2000"));
}

// The days of a selected range are selected cells of the table, and each
// says so first in its description; the current cell (the range's far
// end) comes first among them. A single date adds no word.
void FaceAccessTest::selectedDaysSaySoToScreenReaders() {
  widget_->setHolidays(QStringLiteral("17|1/3,|"));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&DayGrid());
  QVERIFY(grid != nullptr);
  QAccessibleTableInterface* table = grid->tableInterface();
  QCOMPARE(table->selectedCellCount(), 1);
  QCOMPARE(table->cellAt(2, 6)->text(QAccessible::Description), QStringLiteral("holiday, today"));

  widget_->setSelectionMode(CalendarWidget::DateRange);
  QVERIFY(widget_->setSelection(QDate(2000, 1, 15), QDate(2000, 1, 3)));
  QCOMPARE(table->cellAt(2, 6)->text(QAccessible::Description),
           QStringLiteral("selected, holiday, today"));
  QCOMPARE(table->cellAt(1, 2)->text(QAccessible::Description), QStringLiteral("selected"));
  QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Description), QStringLiteral("holiday"));
  QVERIFY(table->cellAt(1, 2)->state().selected);
  QVERIFY(!table->cellAt(1, 0)->state().selected);
  const QList<QAccessibleInterface*> selected = table->selectedCells();
  QCOMPARE(selected.size(), 13);  // 3 to 15 January
  QCOMPARE(selected.first(), table->cellAt(1, 1));

  widget_->setSelectionMode(CalendarWidget::SingleDate);
  QCOMPARE(table->selectedCellCount(), 1);
  QCOMPARE(table->cellAt(1, 1)->text(QAccessible::Description), QStringLiteral("holiday"));
}

void FaceAccessTest::spinnerButtonsAreNamedByDirection() {
  struct Case {
    const char* spinner;
    const char* up;
    const char* down;
    QDate afterUp;  // the up arrow goes back in time, the down arrow on
  };
  const Case cases[] = {
      {"updnMonths", "Previous month", "Next month", QDate(1999, 12, 15)},
      {"updnYears", "Previous year", "Next year", QDate(1999, 1, 15)},
  };
  widget_->setSkipToSameDayNumber(true);
  for (const Case& c : cases) {
    widget_->setDateSelected(QDate(2000, 1, 15));
    const QList<QAbstractButton*> buttons =
        Child(*widget_, c.spinner).findChildren<QAbstractButton*>();
    QCOMPARE(buttons.size(), 2);
    QAbstractButton* up = nullptr;
    for (QAbstractButton* button : buttons) {
      QAccessibleInterface* access = QAccessible::queryAccessibleInterface(button);
      QVERIFY(access != nullptr);
      QCOMPARE(access->role(), QAccessible::Button);
      const QString name = access->text(QAccessible::Name);
      QVERIFY2(name == QLatin1String(c.up) || name == QLatin1String(c.down), qPrintable(name));
      if (name == QLatin1String(c.up)) up = button;
    }
    QVERIFY(up != nullptr);
    up->click();
    QCOMPARE(widget_->dateSelected(), c.afterUp);
  }
}

// January 2000 from Sunday 26 December: weeks 1 to 6 of the fiscal year
// that begins that day.
// The host's locale gives the control its language, and what tools read
// follows it at once (weekends "17|", today is Saturday 15 January).
void FaceAccessTest::namesFollowTheLanguage() {
  widget_->setHolidays(QStringLiteral("17|"));
  widget_->setLocale(QLocale(QLocale::German, QLocale::Germany));
  QAccessibleInterface* heading =
      QAccessible::queryAccessibleInterface(&Child(*widget_, "HeadGrid"));
  QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Wochentage"));
  QAccessibleInterface* weeks = QAccessible::queryAccessibleInterface(&Child(*widget_, "WeekGrid"));
  QCOMPARE(weeks->text(QAccessible::Name), QStringLiteral("Kalenderwochen"));
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&DayGrid());
  QAccessibleInterface* today = grid->tableInterface()->cellAt(2, 6);
  QCOMPARE(today->text(QAccessible::Description), QStringLiteral("Feiertag, heute"));
  // The date and its weekday are read in German too; a Locale the host
  // chose wins over the widget's.
  const QLocale german(QLocale::German, QLocale::Germany);
  QCOMPARE(today->text(QAccessible::Name),
           german.toString(QDate(2000, 1, 15), QLocale::LongFormat));
  QCOMPARE(today->tableCellInterface()->columnHeaderCells().at(0)->text(QAccessible::Name),
           QStringLiteral("Samstag"));
  widget_->invoke(QStringLiteral("Locale"), {QStringLiteral("fr_FR")});
  QCOMPARE(today->text(QAccessible::Name), QStringLiteral("samedi 15 janvier 2000"));
  widget_->invoke(QStringLiteral("Locale"), {QString()});
  QStringList arrows;
  for (QAbstractButton* button : Child(*widget_, "updnMonths").findChildren<QAbstractButton*>()) {
    arrows << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
  }
  arrows.sort();
  QCOMPARE(arrows, QStringList({"Nächster Monat", "Vorheriger Monat"}));

  widget_->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  QCOMPARE(heading->text(QAccessible::Name), QStringLiteral("Weekdays"));
}

void FaceAccessTest::weekColumnPaintsBesideTheGrids() {
  QWidget& weeks = Child(*widget_, "WeekGrid");
  QWidget& days = DayGrid();
  QWidget& heading = Child(*widget_, "HeadGrid");
  QCOMPARE(weeks.width(), 0);
  widget_->setShowWeekNumbers(true);
  QVERIFY(weeks.width() > 0);
  QCOMPARE(days.x(), weeks.x() + weeks.width());
  QCOMPARE(heading.x(), days.x());
  QCOMPARE(weeks.y(), heading.y());
  QCOMPARE(weeks.geometry().bottom(), days.geometry().bottom());
  QCOMPARE(weeks.focusPolicy(), Qt::NoFocus);

  // Each row of days has a number on the heading's colour; the corner
  // beside the heading has none.
  const QImage image = weeks.grab().toImage();
  const QColor headingBack = PixelAt(heading, {2, 2});
  const int rowHeight = days.height() / 6;
  for (int r = 0; r <= 6; ++r) {
    const int top = r == 0 ? 0 : days.y() - weeks.y() + (r - 1) * rowHeight;
    const QRect inner(3, top + 3, weeks.width() - 6,
                      (r == 0 ? days.y() - weeks.y() : rowHeight) - 6);
    QCOMPARE(image.pixelColor(inner.topLeft()), headingBack);
    const int painted = inner.width() * inner.height() - PixelsOf(image, inner, headingBack);
    QVERIFY2((painted > 0) == (r > 0), qPrintable(QString::number(r)));
  }

  QAccessibleInterface* column = QAccessible::queryAccessibleInterface(&weeks);
  QVERIFY(column != nullptr);
  QCOMPARE(column->text(QAccessible::Name), QStringLiteral("Week numbers"));
  QCOMPARE(column->tableInterface()->cellAt(3, 0)->text(QAccessible::Name),
           QStringLiteral("Week 3"));

  // A click on the column selects nothing.
  const QDate selected = widget_->dateSelected();
  QTest::mouseClick(&weeks, Qt::LeftButton, {}, QPoint(weeks.width() / 2, weeks.height() / 2));
  QCOMPARE(widget_->dateSelected(), selected);

  widget_->setShowWeekNumbers(false);
  QCOMPARE(weeks.width(), 0);
  QCOMPARE(days.x(), 0);
}

// Today, the 15th, is row 2, column 6. Its frame is black on the white
// of the month's days, and shows on the selection's fill as well.
void FaceAccessTest::todayMarkDiffersFromAPlainCell() {
  QWidget& grid = DayGrid();
  widget_->setDateSelected(QDate(2000, 1, 12));
  const QRect today = AroundCell(grid, 2, 6);
  const QColor black(0, 0, 0);
  const int plain = PixelsOf(grid.grab().toImage(), today, black);
  widget_->setShowToday(true);
  const int marked = PixelsOf(grid.grab().toImage(), today, black);
  QVERIFY2(marked > plain + today.width(),
           qPrintable(QStringLiteral("%1 %2").arg(plain).arg(marked)));

  widget_->setDateSelected(QDate(2000, 1, 15));
  const QImage selectedMarked = grid.grab().toImage().copy(today);
  widget_->setShowToday(false);
  const QImage selectedPlain = grid.grab().toImage().copy(today);
  QVERIFY(selectedMarked != selectedPlain);
}

// Drawn for the screen's device pixels: a grid line one logical pixel wide
// is exactly devicePixelRatio device pixels of its grey, with no blurred
// edge, and the picture has the device resolution.
void FaceAccessTest::sharpAtAnyScale() {
  QWidget& grid = DayGrid();
  const qreal ratio = grid.devicePixelRatioF();
  const QImage image = grid.grab().toImage();
  QCOMPARE(image.devicePixelRatio(), ratio);
  QCOMPARE(image.width(), qRound(grid.width() * ratio));

  // Along a row of row 1 (the 2nd to 8th of January), away from text.
  const int y = qRound(CellCorner(grid, 1, 0).y() * ratio);
  const QColor line(128, 128, 128);
  int runs = 0;
  for (int x = 0; x < image.width();) {
    if (image.pixelColor(x, y) != line) {
      ++x;
      continue;
    }
    int end = x;
    while (end < image.width() && image.pixelColor(end, y) == line) ++end;
    QCOMPARE(end - x, qRound(ratio));
    // Its neighbours are the flat colour of their cells, not a blend with
    // the line.
    for (const auto& [side, away] : {std::pair{x - 1, x - 3}, std::pair{end, end + 2}}) {
      if (away < 0 || away >= image.width()) continue;
      QCOMPARE(image.pixelColor(side, y), image.pixelColor(away, y));
    }
    ++runs;
    x = end;
  }
  QCOMPARE(runs, 7);
}

QTEST_MAIN(FaceAccessTest)
#include "face_access_test.moc"
