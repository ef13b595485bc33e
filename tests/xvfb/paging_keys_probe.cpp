// A calendar widget alone in a real window, for the paging keys, the main
// keyboard's plus and minus, the arrows off the day grid and the wheel. It
// shows 15 January 2000 (Regular, keeping the day number) with the day grid
// focused, and tells what happens on its standard output, one line each:
//   ready GX GY HX HY  the window is up; (GX, GY) is the middle of the day
//                      grid, (HX, HY) the middle of the weekday heading
//   date YYYY-MM-DD    newDateSelected, with the selected date
//   page YYYY M        currentPageChanged: the page turned
#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

void Say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  orvanta::CalendarWidget calendar(QDate(2000, 1, 15));
  calendar.setCalendarType(orvanta::CalendarWidget::Regular);
  calendar.setSkipToSameDayNumber(true);
  calendar.setDateSelected(QDate(2000, 1, 15));
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint() * 1.5);

  auto* grid = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  auto* heading = calendar.findChild<QWidget*>(QStringLiteral("HeadGrid"));
  if (grid == nullptr || heading == nullptr) return 1;
  QObject::connect(
      &calendar, &orvanta::CalendarWidget::currentPageChanged,
      [](int year, int month) { Say(QStringLiteral("page %1 %2").arg(year).arg(month)); });
  QObject::connect(&calendar, &orvanta::CalendarWidget::newDateSelected, [&calendar] {
    Say(QStringLiteral("date ") + calendar.dateSelected().toString(Qt::ISODate));
  });

  calendar.show();
  QTimer::singleShot(300, [&calendar, grid, heading] {
    calendar.activateWindow();
    grid->setFocus();
    const QPoint gridCentre = grid->mapToGlobal(grid->rect().center());
    const QPoint headingCentre = heading->mapToGlobal(heading->rect().center());
    Say(QStringLiteral("ready %1 %2 %3 %4")
            .arg(gridCentre.x())
            .arg(gridCentre.y())
            .arg(headingCentre.x())
            .arg(headingCentre.y()));
  });
  return application.exec();
}
