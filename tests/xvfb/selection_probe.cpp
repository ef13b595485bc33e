// A calendar widget alone in a real window, selecting date ranges, with its
// week column on, showing 15 January 2000 (Regular, weeks from Sunday: the
// page starts on 26 December 1999). It tells on its standard output, one
// line each:
//   day YYYY-MM-DD X Y  the middle of that day's cell, for the days the
//                       test clicks (first the anchor, 12 January)
//   week ROW X Y        the middle of the week number of that row of days
//   ready               every position is told and the window is up
//   selection S E       selectionChanged, with selectionStart and
//                       selectionEnd
// With "dark" or "classic" as its argument it shows a dark palette or the
// Classic colours instead of the light palette, for screenshots.
#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QPalette>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

using orvanta::CalendarWidget;

const QDate kFirstCell(1999, 12, 26);

void Say(const QString& line) {
  std::printf("%s\n", qPrintable(line));
  std::fflush(stdout);
}

QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(45, 45, 48));
  palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
  palette.setColor(QPalette::Base, QColor(30, 30, 32));
  palette.setColor(QPalette::AlternateBase, QColor(40, 40, 44));
  palette.setColor(QPalette::Text, QColor(230, 230, 230));
  palette.setColor(QPalette::Disabled, QPalette::Text, QColor(130, 130, 130));
  palette.setColor(QPalette::Link, QColor(120, 170, 255));
  palette.setColor(QPalette::Button, QColor(55, 55, 58));
  palette.setColor(QPalette::ButtonText, QColor(230, 230, 230));
  palette.setColor(QPalette::Highlight, QColor(38, 110, 200));
  palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
  return palette;
}

// Tells the middle of a day's cell and of a row's week number, in screen
// coordinates.
void TellPositions(const QWidget& days, const QWidget& weeks) {
  for (const QDate& day : {QDate(2000, 1, 12), QDate(2000, 1, 19), QDate(2000, 1, 4),
                           QDate(2000, 1, 6), QDate(2000, 1, 13)}) {
    const auto cell = static_cast<int>(kFirstCell.daysTo(day));
    const QPoint point = days.mapToGlobal(QPoint((2 * (cell % 7) + 1) * days.width() / 14,
                                                 (2 * (cell / 7) + 1) * days.height() / 12));
    Say(QStringLiteral("day %1 %2 %3")
            .arg(day.toString(Qt::ISODate))
            .arg(point.x())
            .arg(point.y()));
  }
  for (int row = 0; row < 6; ++row) {
    const int x = weeks.mapToGlobal(QPoint(weeks.width() / 2, 0)).x();
    const int y = days.mapToGlobal(QPoint(0, (2 * row + 1) * days.height() / 12)).y();
    Say(QStringLiteral("week %1 %2 %3").arg(row).arg(x).arg(y));
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const char* look = argc > 1 ? argv[1] : "";
  if (std::strcmp(look, "dark") == 0) application.setPalette(DarkPalette());
  CalendarWidget calendar(QDate(2000, 1, 15));
  calendar.setCalendarType(CalendarWidget::Regular);
  calendar.setColorScheme(std::strcmp(look, "classic") == 0 ? CalendarWidget::Classic
                                                            : CalendarWidget::System);
  calendar.setDateSelected(QDate(2000, 1, 15));
  calendar.setShowWeekNumbers(true);
  calendar.setShowToday(true);
  calendar.setSelectionMode(CalendarWidget::DateRange);
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint() * 1.5);

  auto* weeks = calendar.findChild<QWidget*>(QStringLiteral("WeekGrid"));
  auto* days = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (weeks == nullptr || days == nullptr) return 1;
  QObject::connect(&calendar, &CalendarWidget::selectionChanged, [&calendar] {
    Say(QStringLiteral("selection %1 %2")
            .arg(calendar.selectionStart().toString(Qt::ISODate),
                 calendar.selectionEnd().toString(Qt::ISODate)));
  });

  calendar.show();
  QTimer::singleShot(300, [&calendar, weeks, days] {
    calendar.activateWindow();
    TellPositions(*days, *weeks);
    Say(QStringLiteral("ready"));
  });
  return application.exec();
}
