// A calendar widget in Arabic (Egypt) alone in a real window: a face written
// right to left. It shows 15 January 2000 (Regular) with the day grid
// focused, and tells what happens on its standard output, one line each:
//   ready X Y W H      the window is up; the day grid's place on the screen
//   date YYYY-MM-DD    newDateSelected, with the selected date
//   year TEXT          the year box's text after each date
//   focus NAME         the focus went to the named child (or its edit)
#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QComboBox>
#include <QLocale>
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
  calendar.setLocale(QLocale(QStringLiteral("ar_EG")));
  calendar.setCalendarType(orvanta::CalendarWidget::Regular);
  calendar.setDateSelected(QDate(2000, 1, 15));
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint() * 1.5);

  auto* grid = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  auto* years = calendar.findChild<QComboBox*>(QStringLiteral("cboYears"));
  if (grid == nullptr || years == nullptr) return 1;
  QObject::connect(&calendar, &orvanta::CalendarWidget::newDateSelected, [&calendar, years] {
    Say(QStringLiteral("date ") + calendar.dateSelected().toString(Qt::ISODate));
    Say(QStringLiteral("year ") + years->currentText());
  });

  // The year box's edit holds the focus for the box.
  QObject::connect(&application, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
    for (QWidget* w = now; w != nullptr; w = w->parentWidget()) {
      if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) {
        Say(QStringLiteral("focus ") + w->objectName());
        return;
      }
    }
  });

  calendar.show();
  QTimer::singleShot(300, [&calendar, grid] {
    calendar.activateWindow();
    grid->setFocus();
    const QPoint topLeft = grid->mapToGlobal(QPoint(0, 0));
    Say(QStringLiteral("ready %1 %2 %3 %4")
            .arg(topLeft.x())
            .arg(topLeft.y())
            .arg(grid->width())
            .arg(grid->height()));
  });
  return application.exec();
}
