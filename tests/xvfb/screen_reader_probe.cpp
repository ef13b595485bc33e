// A calendar widget alone in a real window for a screen reader to read:
// Regular, 15 January 2000 selected and today, weekends "17|", the week
// column off. It says "ready" on its standard output once shown.
#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  orvanta::CalendarWidget calendar(QDate(2000, 1, 15));
  calendar.setCalendarType(orvanta::CalendarWidget::Regular);
  calendar.setDateSelected(QDate(2000, 1, 15));
  calendar.setHolidays(QStringLiteral("17|"));
  calendar.show();
  QTimer::singleShot(0, [] {
    std::printf("ready\n");
    std::fflush(stdout);
  });
  return application.exec();
}
