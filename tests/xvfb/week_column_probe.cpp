// A calendar widget alone in a real window with its week column and today
// mark on, showing 15 January 2000 (Regular, weeks from Sunday). It tells
// on its standard output, one line each:
//   ready WX WY DX DY  the window is up; (WX, WY) is the middle of the week
//                      column's fourth row of days, (DX, DY) the middle of
//                      the day beside it in the fourth column (19 January)
//   date YYYY-MM-DD    newDateSelected, with the selected date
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
  calendar.setDateSelected(QDate(2000, 1, 15));
  calendar.setShowWeekNumbers(true);
  calendar.setShowToday(true);
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint() * 1.5);

  auto* weeks = calendar.findChild<QWidget*>(QStringLiteral("WeekGrid"));
  auto* days = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (weeks == nullptr || days == nullptr) return 1;
  QObject::connect(&calendar, &orvanta::CalendarWidget::newDateSelected, [&calendar] {
    Say(QStringLiteral("date ") + calendar.dateSelected().toString(Qt::ISODate));
  });

  calendar.show();
  QTimer::singleShot(300, [&calendar, weeks, days] {
    calendar.activateWindow();
    const int rowMiddle = days->height() * 7 / 12;  // 3.5 rows of 6
    const QPoint week = days->mapToGlobal(QPoint(-weeks->width() / 2, rowMiddle));
    const QPoint day = days->mapToGlobal(QPoint(days->width() * 7 / 14, rowMiddle));
    Say(QStringLiteral("ready %1 %2 %3 %4").arg(week.x()).arg(week.y()).arg(day.x()).arg(day.y()));
  });
  return application.exec();
}
