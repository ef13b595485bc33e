// A calendar widget in a real window with a font of the given size (in
// points, the first argument), showing May 2024 (Regular, weeks from
// Sunday) with the week column. It tells on its standard output, one line
// each:
//   ready DX DY      the window is up; (DX, DY) is the middle of the day
//                    grid's cell for Wednesday 22 May (row 3, column 3)
//   date YYYY-MM-DD  newDateSelected, with the selected date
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
  if (argc < 2) return 2;
  orvanta::CalendarWidget calendar(QDate(2024, 5, 17));
  calendar.setCalendarType(orvanta::CalendarWidget::Regular);
  calendar.setDateSelected(QDate(2024, 5, 17));
  calendar.setShowWeekNumbers(true);
  QFont font = calendar.font();
  font.setPointSizeF(QString::fromLocal8Bit(argv[1]).toDouble());
  calendar.setFont(font);
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint());

  auto* days = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (days == nullptr) return 1;
  QObject::connect(&calendar, &orvanta::CalendarWidget::newDateSelected, [&calendar] {
    Say(QStringLiteral("date ") + calendar.dateSelected().toString(Qt::ISODate));
  });

  calendar.show();
  QTimer::singleShot(300, [&calendar, days] {
    calendar.activateWindow();
    const QPoint day = days->mapToGlobal(QPoint(days->width() * 7 / 14, days->height() * 7 / 12));
    Say(QStringLiteral("ready %1 %2").arg(day.x()).arg(day.y()));
  });
  return application.exec();
}
