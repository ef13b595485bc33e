// The host's own marks on days (QCalendarWidget's date text formats),
// through the public header only, offscreen: kept and cleared as
// QCalendarWidget keeps them, painted over the control's colours on the day
// they mark, and their tooltip shown for that day. Today is fixed at
// Saturday 2000-01-15, shown under Regular: January 2000 runs from
// Sunday 26 December in row 0, so 20 January is row 3, column 4, and the
// selected 15th row 2, column 6.
#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QTest>
#include <QTextCharFormat>
#include <QToolTip>
#include <memory>

#include "orvanta/calendar_widget.h"

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2000, 1, 15);
const QDate kMarked(2000, 1, 20);
constexpr int kMarkedRow = 3;
constexpr int kMarkedCol = 4;
constexpr int kSelectedRow = 2;
constexpr int kSelectedCol = 6;

const QColor kBack(255, 255, 0);
const QColor kFore(255, 0, 255);

std::unique_ptr<CalendarWidget> ShownWidget() {
  auto widget = std::make_unique<CalendarWidget>(kToday);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget.get())) return nullptr;
  return widget;
}

QWidget& DayGrid(const CalendarWidget& widget) {
  auto* grid = widget.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (grid == nullptr) qFatal("no day grid");
  return *grid;
}

// A day cell, less the grid lines at its right and bottom, as even shares
// of the grid: the true edges may lie a pixel or two away.
QRect Cell(const QWidget& grid, int row, int col) {
  const int left = col * grid.width() / 7;
  const int top = row * grid.height() / 6;
  return QRect(left, top, (col + 1) * grid.width() / 7 - left - 1,
               (row + 1) * grid.height() / 6 - top - 1);
}

// A point of the cell away from its text, which is at the top left.
QPoint Corner(const QWidget& grid, int row, int col) {
  const QRect cell = Cell(grid, row, col);
  return {cell.left() + cell.width() * 3 / 4, cell.top() + cell.height() * 3 / 5};
}

// Pixels of the cell drawn (or smoothed) mostly in kFore, which neither
// the control's colours (blue, grey and black on cyan and white) nor kBack
// come near.
int ForePixels(const QImage& image, const QRect& cell) {
  int count = 0;
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 150 && c.blue() > 150 && c.green() < 100) ++count;
    }
  }
  return count;
}

QTextCharFormat Format(const QColor& back, const QColor& fore) {
  QTextCharFormat format;
  if (back.isValid()) format.setBackground(back);
  if (fore.isValid()) format.setForeground(fore);
  return format;
}

// Sends the tooltip request a resting mouse makes over the cell, and gives
// what the tooltip then says.
QString ToolTipOver(QWidget& grid, int row, int col) {
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) return QStringLiteral("(stays)");
  const QPoint at = Cell(grid, row, col).center();
  QHelpEvent event(QEvent::ToolTip, at, grid.mapToGlobal(at));
  QApplication::sendEvent(&grid, &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class DayFormatsTest final : public QObject {
  Q_OBJECT

 private slots:
  void formatsAreKeptAndCleared();
  void markedDayIsPaintedInItsFormat();
  void onlyWhatTheFormatSetsIsOverridden();
  void selectedDayKeepsTheSelectionColours();
  void aChangeShowsAtOnce();
  void markedDayShowsItsToolTip();
};

void DayFormatsTest::formatsAreKeptAndCleared() {
  CalendarWidget widget(kToday);
  QTextCharFormat payday = Format(kBack, QColor());
  payday.setToolTip(QStringLiteral("Payday"));
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  const QDate other(2000, 2, 29);

  widget.setDateTextFormat(kMarked, payday);
  widget.setDateTextFormat(other, bold);
  QCOMPARE(widget.dateTextFormat(kMarked), payday);
  QCOMPARE(widget.dateTextFormat(kMarked).toolTip(), QStringLiteral("Payday"));
  QCOMPARE(widget.dateTextFormat(kToday), QTextCharFormat());
  QCOMPARE(widget.dateTextFormat(),
           (QMap<QDate, QTextCharFormat>{{kMarked, payday}, {other, bold}}));

  // A new format replaces the day's; an empty one takes the mark away.
  widget.setDateTextFormat(kMarked, bold);
  QCOMPARE(widget.dateTextFormat(kMarked), bold);
  widget.setDateTextFormat(other, QTextCharFormat());
  QCOMPARE(widget.dateTextFormat(), (QMap<QDate, QTextCharFormat>{{kMarked, bold}}));

  // A null date clears every mark, whatever the format.
  widget.setDateTextFormat(other, payday);
  widget.setDateTextFormat(QDate(), payday);
  QVERIFY(widget.dateTextFormat().isEmpty());
  QCOMPARE(widget.dateTextFormat(kMarked), QTextCharFormat());
}

void DayFormatsTest::markedDayIsPaintedInItsFormat() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QWidget& grid = DayGrid(*widget);
  const QRect marked = Cell(grid, kMarkedRow, kMarkedCol);
  const QImage before = grid.grab().toImage();
  QCOMPARE(ForePixels(before, marked), 0);

  widget->setDateTextFormat(kMarked, Format(kBack, kFore));
  const QImage after = grid.grab().toImage();
  QCOMPARE(after.pixelColor(Corner(grid, kMarkedRow, kMarkedCol)), kBack);
  QVERIFY(ForePixels(after, marked) > 0);
  // The days beside it keep their look (within a few pixels of the edges,
  // which lie near, not at, the even shares).
  for (const int col : {kMarkedCol - 1, kMarkedCol + 1}) {
    const QRect inside = Cell(grid, kMarkedRow, col).adjusted(3, 3, -3, -3);
    QCOMPARE(after.copy(inside), before.copy(inside));
  }

  // A date of another month marks nothing on this page; the mark shows
  // again on its own page.
  widget->setDateTextFormat(QDate(), QTextCharFormat());
  widget->setDateTextFormat(kMarked.addMonths(1), Format(kBack, kFore));
  QCOMPARE(grid.grab().toImage(), before);
  widget->showNextMonth();
  QCOMPARE(widget->monthShown(), 2);
  bool found = false;
  const QImage february = grid.grab().toImage();
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 7; ++col) {
      if (february.pixelColor(Corner(grid, row, col)) == kBack) {
        QVERIFY2(!found, "more than one day marked");
        found = true;
        // 20 February 2000 is a Sunday of the fourth row.
        QCOMPARE(row, 3);
        QCOMPARE(col, 0);
      }
    }
  }
  QVERIFY(found);
}

// Each property the format sets wins on its own; what it leaves unset
// stays the control's.
void DayFormatsTest::onlyWhatTheFormatSetsIsOverridden() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QWidget& grid = DayGrid(*widget);
  const QRect cell = Cell(grid, kMarkedRow, kMarkedCol);
  const QPoint corner = Corner(grid, kMarkedRow, kMarkedCol);
  const QImage plain = grid.grab().toImage();
  const QColor ownBack = plain.pixelColor(corner);

  widget->setDateTextFormat(kMarked, Format(QColor(), kFore));
  QImage image = grid.grab().toImage();
  QCOMPARE(image.pixelColor(corner), ownBack);
  QVERIFY(ForePixels(image, cell) > 0);

  widget->setDateTextFormat(kMarked, Format(kBack, QColor()));
  image = grid.grab().toImage();
  QCOMPARE(image.pixelColor(corner), kBack);
  QCOMPARE(ForePixels(image, cell), 0);

  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  QTextCharFormat italic;
  italic.setFontItalic(true);
  QTextCharFormat underline;
  underline.setFontUnderline(true);
  QList<QImage> drawn{plain.copy(cell)};
  for (const QTextCharFormat& format : {bold, italic, underline}) {
    widget->setDateTextFormat(kMarked, format);
    image = grid.grab().toImage();
    QCOMPARE(image.pixelColor(corner), ownBack);
    QVERIFY2(!drawn.contains(image.copy(cell)), "the text looks as another format's");
    drawn << image.copy(cell);
  }
}

void DayFormatsTest::selectedDayKeepsTheSelectionColours() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QWidget& grid = DayGrid(*widget);
  const QPoint corner = Corner(grid, kSelectedRow, kSelectedCol);
  const QColor highlight = grid.palette().color(QPalette::Highlight);
  QCOMPARE(grid.grab().toImage().pixelColor(corner), highlight);

  widget->setDateTextFormat(kToday, Format(kBack, kFore));
  const QImage image = grid.grab().toImage();
  QCOMPARE(image.pixelColor(corner), highlight);
  QCOMPARE(ForePixels(image, Cell(grid, kSelectedRow, kSelectedCol)), 0);

  // Selected elsewhere, the day takes its format.
  widget->setDateSelected(kMarked);
  QCOMPARE(grid.grab().toImage().pixelColor(corner), kBack);
}

// What the window shows, not a fresh grab: a new format, a cleared one.
void DayFormatsTest::aChangeShowsAtOnce() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QWidget& grid = DayGrid(*widget);
  const QPoint corner = grid.mapTo(widget.get(), Corner(grid, kMarkedRow, kMarkedCol));
  const auto onScreen = [&] {
    return widget->screen()->grabWindow(widget->winId()).toImage().pixelColor(corner);
  };
  const QColor ownBack = onScreen();
  QVERIFY(ownBack != kBack);
  widget->setDateTextFormat(kMarked, Format(kBack, kFore));
  QTRY_COMPARE(onScreen(), kBack);
  widget->setDateTextFormat(QDate(), QTextCharFormat());
  QTRY_COMPARE(onScreen(), ownBack);
}

void DayFormatsTest::markedDayShowsItsToolTip() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QWidget& grid = DayGrid(*widget);
  QTextCharFormat payday = Format(kBack, QColor());
  payday.setToolTip(QStringLiteral("Payday"));
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  widget->setDateTextFormat(kMarked, payday);
  widget->setDateTextFormat(kMarked.addDays(1), bold);

  QCOMPARE(ToolTipOver(grid, kMarkedRow, kMarkedCol), QStringLiteral("Payday"));
  QCOMPARE(ToolTipOver(grid, kMarkedRow, kMarkedCol + 1), QString());
  QCOMPARE(ToolTipOver(grid, kMarkedRow, kMarkedCol - 1), QString());

  // The keyboard's and assistive tools' way to it: the day's description
  // ends with it, after what the control says of the day.
  QAccessibleInterface* days = QAccessible::queryAccessibleInterface(&grid);
  QVERIFY(days != nullptr && days->tableInterface() != nullptr);
  const auto description = [days](int row, int col) {
    return days->tableInterface()->cellAt(row, col)->text(QAccessible::Description);
  };
  QCOMPARE(description(kMarkedRow, kMarkedCol), QStringLiteral("Payday"));
  QCOMPARE(description(kMarkedRow, kMarkedCol + 1), QString());
  widget->setDateTextFormat(kToday, payday);
  QCOMPARE(description(kSelectedRow, kSelectedCol), QStringLiteral("holiday, today, Payday"));

  // Mirrored, the day is drawn from the right, and its tooltip with it.
  widget->setLocale(QLocale(QStringLiteral("ar_EG")));
  QTRY_VERIFY(grid.isRightToLeft());
  QCOMPARE(ToolTipOver(grid, kMarkedRow, 6 - kMarkedCol), QStringLiteral("Payday"));
  QCOMPARE(ToolTipOver(grid, kMarkedRow, kMarkedCol), QString());
  QToolTip::hideText();
}

QTEST_MAIN(DayFormatsTest)
#include "day_formats_test.moc"
