// A calendar widget alone in a real window with one day marked by the host:
// Thursday 20 January 2000 in bold on red, with the tooltip "Payday"; and a
// holiday rule naming Monday 17 January "Martin Luther King Jr. Day". It
// shows January 2000 (Regular, 15 January selected) and tells what happens
// on its standard output, one line each:
//   ready MX MY OX OY HX HY  the window is up; (MX, MY) is the middle of
//                      the marked day, (OX, OY) that of Tuesday 25 January,
//                      (HX, HY) that of the holiday
//   tooltip TEXT       a tooltip came up with TEXT
//   tooltip hidden     it went
//   clicked YYYY-MM-DD clicked: a mouse click selected that day
#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolTip>
#include <cstdio>

namespace {

void Say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

QPoint CellCentre(const QWidget& grid, int row, int col) {
  return grid.mapToGlobal(
      QPoint((2 * col + 1) * grid.width() / 14, (2 * row + 1) * grid.height() / 12));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  orvanta::CalendarWidget calendar(QDate(2000, 1, 15));
  calendar.setCalendarType(orvanta::CalendarWidget::Regular);
  calendar.setDateSelected(QDate(2000, 1, 15));
  QTextCharFormat payday;
  payday.setBackground(Qt::red);
  payday.setFontWeight(QFont::Bold);
  payday.setToolTip(QStringLiteral("Payday"));
  calendar.setDateTextFormat(QDate(2000, 1, 20), payday);
  calendar.setHolidayRules(QStringLiteral("1/3Mon=Martin Luther King Jr. Day"));
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint() * 1.5);

  auto* grid = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (grid == nullptr) return 1;
  QObject::connect(&calendar, &orvanta::CalendarWidget::clicked, [](const QDate& date) {
    Say(QStringLiteral("clicked ") + date.toString(Qt::ISODate));
  });

  // The tooltip as a person sees it come and go.
  QString shown;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&shown] {
    const QString now = QToolTip::isVisible() ? QToolTip::text() : QString();
    if (now == shown) return;
    shown = now;
    Say(now.isEmpty() ? QStringLiteral("tooltip hidden") : QStringLiteral("tooltip ") + now);
  });
  watch.start(50);

  calendar.show();
  // January 2000 begins on a Saturday: the 20th is row 3, column 4, the
  // 25th row 4, column 2.
  QTimer::singleShot(300, [&calendar, grid] {
    calendar.activateWindow();
    const QPoint marked = CellCentre(*grid, 3, 4);
    const QPoint other = CellCentre(*grid, 4, 2);
    const QPoint holiday = CellCentre(*grid, 3, 1);
    Say(QStringLiteral("ready %1 %2 %3 %4 %5 %6")
            .arg(marked.x())
            .arg(marked.y())
            .arg(other.x())
            .arg(other.y())
            .arg(holiday.x())
            .arg(holiday.y()));
  });
  return application.exec();
}
