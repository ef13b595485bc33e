// The widget's font sizes the whole face: at each size every text the face
// shows fits its cell or box, the face grows with the font, and a font set
// while the widget is shown lays the face out again. Public header, Qt's
// accessibility (for the grids' cells) and child widgets by name only.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTest>
#include <memory>

#include "orvanta/calendar_widget.h"

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2024, 5, 17);

// A shown widget at the size its hint asks for, with the font set first, as
// a host's layout would give it.
std::unique_ptr<CalendarWidget> WidgetAt(qreal points, bool weekNumbers = false) {
  auto widget = std::make_unique<CalendarWidget>(kToday);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setShowWeekNumbers(weekNumbers);
  QFont font = widget->font();
  font.setPointSizeF(points);
  widget->setFont(font);
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget.get())) return nullptr;
  // A layout asks once the widget is polished, as here.
  widget->resize(widget->sizeHint());
  return widget;
}

QWidget& Child(const CalendarWidget& widget, const char* name) {
  auto* child = widget.findChild<QWidget*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return *child;
}

// A grid cell's rectangle on the screen and its name (the heading's cells
// are named by their text).
QAccessibleInterface* Cell(QWidget& grid, int row, int col) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&grid);
  return access != nullptr && access->tableInterface() != nullptr
             ? access->tableInterface()->cellAt(row, col)
             : nullptr;
}

// Where a combo box shows its text.
QRect TextField(const QComboBox& combo) {
  QStyleOptionComboBox option;
  option.initFrom(&combo);
  option.editable = combo.isEditable();
  return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                       &combo);
}

// The places of the children, as one list of rectangles.
QList<QRect> Places(const CalendarWidget& widget) {
  QList<QRect> places;
  for (const char* name : {"cboMonths", "cboYears", "HeadGrid", "CalGrid", "WeekGrid"}) {
    places << Child(widget, name).geometry();
  }
  return places;
}

}  // namespace

class FaceFontTest final : public QObject {
  Q_OBJECT

 private slots:
  void everyTextFitsItsPlace_data();
  void everyTextFitsItsPlace();
  void faceGrowsWithTheFont();
  void fontSetWhileShownLaysTheFaceOut();
  void defaultFontKeepsTheDefaultFace();
};

void FaceFontTest::everyTextFitsItsPlace_data() {
  QTest::addColumn<qreal>("points");
  QTest::addColumn<bool>("weekNumbers");
  for (const qreal points : {8.0, 12.0, 16.0, 24.0}) {
    QTest::addRow("%g pt", points) << points << false;
    QTest::addRow("%g pt, week column", points) << points << true;
  }
}

void FaceFontTest::everyTextFitsItsPlace() {
  QFETCH(qreal, points);
  QFETCH(bool, weekNumbers);
  const auto widget = WidgetAt(points, weekNumbers);
  QVERIFY(widget);
  const QFontMetrics metrics(widget->font());

  // The lists: as high as their font asks, every entry within the text
  // field.
  for (const char* name : {"cboMonths", "cboYears"}) {
    auto& combo = static_cast<QComboBox&>(Child(*widget, name));
    QCOMPARE(combo.font().pointSizeF(), points);
    QVERIFY2(combo.height() >= combo.sizeHint().height(), name);
    const QRect field = TextField(combo);
    QVERIFY2(field.height() >= metrics.height(), name);
    for (int i = 0; i < combo.count(); ++i) {
      QVERIFY2(metrics.horizontalAdvance(combo.itemText(i)) <= field.width(),
               qPrintable(combo.itemText(i)));
    }
  }
  QCOMPARE(static_cast<QComboBox&>(Child(*widget, "cboMonths")).count(), 12);

  // The heading: each name within its cell, above the day grid's top.
  QWidget& heading = Child(*widget, "HeadGrid");
  QWidget& days = Child(*widget, "CalGrid");
  QCOMPARE(heading.font().pointSizeF(), points);
  QCOMPARE(days.font().pointSizeF(), points);
  const int visibleHeading = days.geometry().top() - heading.geometry().top();
  for (int c = 0; c < 7; ++c) {
    QAccessibleInterface* cell = Cell(heading, 0, c);
    QVERIFY(cell);
    const QString name = cell->text(QAccessible::Name);
    QVERIFY2(name.size() >= 2, qPrintable(name));
    QVERIFY2(metrics.horizontalAdvance(name) < cell->rect().width(), qPrintable(name));
    QVERIFY2(metrics.height() < std::min(cell->rect().height(), visibleHeading), qPrintable(name));
  }

  // The days: the widest number within the smallest cell, past the inset
  // the grid draws it at.
  int widestDay = 0;
  for (int day = 1; day <= 31; ++day) {
    widestDay = std::max(widestDay, metrics.horizontalAdvance(QString::number(day)));
  }
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 7; ++c) {
      QAccessibleInterface* cell = Cell(days, r, c);
      QVERIFY(cell);
      const QRect rect = cell->rect();
      QVERIFY2(widestDay + 5 <= rect.width(), qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
      QVERIFY2(metrics.ascent() + 3 <= rect.height(),
               qPrintable(QStringLiteral("%1,%2").arg(r).arg(c)));
    }
  }

  // The week column: two digits within it.
  if (weekNumbers) {
    QWidget& weeks = Child(*widget, "WeekGrid");
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("53")) + 4 <= weeks.width());
  }
}

// Every size hint and every child's size grows, or stays, from one size to
// the next larger.
void FaceFontTest::faceGrowsWithTheFont() {
  QSize lastHint;
  QSize lastMinimum;
  QList<QRect> lastPlaces;
  for (const qreal points : {8.0, 12.0, 16.0, 24.0}) {
    const auto widget = WidgetAt(points, true);
    QVERIFY(widget);
    const QList<QRect> places = Places(*widget);
    if (!lastPlaces.isEmpty()) {
      QVERIFY(widget->sizeHint().width() >= lastHint.width());
      QVERIFY(widget->sizeHint().height() >= lastHint.height());
      QVERIFY(widget->minimumSizeHint().width() >= lastMinimum.width());
      QVERIFY(widget->minimumSizeHint().height() >= lastMinimum.height());
      for (int i = 0; i < places.size(); ++i) {
        QVERIFY2(places[i].height() >= lastPlaces[i].height(), qPrintable(QString::number(i)));
        QVERIFY2(places[i].width() >= lastPlaces[i].width(), qPrintable(QString::number(i)));
      }
    }
    lastHint = widget->sizeHint();
    lastMinimum = widget->minimumSizeHint();
    lastPlaces = places;
  }
  // From the smallest to the largest the face grows for real.
  const auto small = WidgetAt(8.0);
  const auto large = WidgetAt(24.0);
  QVERIFY(small && large);
  QVERIFY(large->sizeHint().height() > small->sizeHint().height());
  QVERIFY(Child(*large, "HeadGrid").height() > Child(*small, "HeadGrid").height());
  QVERIFY(Child(*large, "cboMonths").height() > Child(*small, "cboMonths").height());
}

// A new font on a shown widget, with no resize: the face takes it at once,
// and a smaller font again gives back the same places as before.
void FaceFontTest::fontSetWhileShownLaysTheFaceOut() {
  const auto widget = WidgetAt(9.0, true);
  QVERIFY(widget);
  const QList<QRect> before = Places(*widget);
  const QSize hintBefore = widget->sizeHint();

  QFont font = widget->font();
  font.setPointSizeF(20);
  widget->setFont(font);
  QCOMPARE(Child(*widget, "CalGrid").font().pointSizeF(), 20.0);
  QVERIFY(Child(*widget, "cboMonths").height() > before[0].height());
  QVERIFY(Child(*widget, "HeadGrid").height() > before[2].height());
  QVERIFY(Child(*widget, "HeadGrid").geometry().top() > before[2].top());
  QVERIFY(widget->sizeHint().height() > hintBefore.height());

  font.setPointSizeF(9.0);
  widget->setFont(font);
  QCOMPARE(Places(*widget), before);
  QCOMPARE(widget->sizeHint(), hintBefore);
}

// Without a font of the host's, the grids keep the face's own small font
// and the widget its default size.
void FaceFontTest::defaultFontKeepsTheDefaultFace() {
  CalendarWidget widget(kToday);
  const int dpiX = widget.logicalDpiX();
  const int dpiY = widget.logicalDpiY();
  QCOMPARE(widget.sizeHint(), QSize(qRound(3345.0 * dpiX / 1440), qRound(2985.0 * dpiY / 1440)));
  QCOMPARE(Child(widget, "CalGrid").font().pointSizeF(), 8.25);
  QCOMPARE(Child(widget, "HeadGrid").height(), qRound(400.0 * dpiY / 1440));
}

QTEST_MAIN(FaceFontTest)
#include "face_font_test.moc"
