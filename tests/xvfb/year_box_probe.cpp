// A calendar widget alone in a real window, for tests that drive it with
// the window system's own key and mouse events. It tells what happens on
// its standard output, one line each, as soon as it happens:
//   ready X Y GX GY  the window is up; (X, Y) is the middle of the year box,
//                    (GX, GY) the middle of the day grid
//   text T           the year box shows T
//   date YYYY-MM-DD  newDateSelected, with the selected date
//   message T        the control shows a message box saying T
#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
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
  calendar.move(0, 0);
  calendar.resize(calendar.sizeHint() * 1.5);

  auto* years = calendar.findChild<QComboBox*>(QStringLiteral("cboYears"));
  if (years == nullptr || years->lineEdit() == nullptr) return 1;
  QObject::connect(years->lineEdit(), &QLineEdit::textChanged,
                   [](const QString& text) { Say(QStringLiteral("text ") + text); });
  QObject::connect(&calendar, &orvanta::CalendarWidget::newDateSelected, [&calendar] {
    Say(QStringLiteral("date ") + calendar.dateSelected().toString(Qt::ISODate));
  });

  // A message box runs its own loop; each one is reported once.
  QPointer<QWidget> reported;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&reported] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box == reported) return;
    reported = box;
    Say(QStringLiteral("message ") + box->text());
  });
  watch.start(20);

  calendar.show();
  auto* grid = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  if (grid == nullptr) return 1;
  QTimer::singleShot(300, [&calendar, years, grid] {
    calendar.activateWindow();
    const QPoint centre = years->mapToGlobal(years->rect().center());
    const QPoint gridCentre = grid->mapToGlobal(grid->rect().center());
    Say(QStringLiteral("ready %1 %2 %3 %4")
            .arg(centre.x())
            .arg(centre.y())
            .arg(gridCentre.x())
            .arg(gridCentre.y()));
  });
  return application.exec();
}
