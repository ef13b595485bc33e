// Two calendar controls on one window, a Regular and a Fiscal 4-4-5 one, kept
// on the same date: pick a day in either and the other follows. The status
// line shows the date's week number in both calendars and whether it is a
// work day.
//
//   two_calendars [--today YYYY-MM-DD] [--date YYYY-MM-DD]
//                 [--screenshot FILE.png] [--quit]
//
// --today fixes the date the controls take for today; --date selects a date
// in the Fiscal control (the Regular one follows); --screenshot saves a
// picture of the window and exits; --quit prints the status line and exits.

#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {

using orvanta::CalendarWidget;

class TwoCalendars : public QWidget {
 public:
  explicit TwoCalendars(const QDate& today) {
    setWindowTitle(QStringLiteral("Orvanta Calendar: Regular and Fiscal"));
    regular_ = MakeCalendar(today);
    regular_->setCalendarType(CalendarWidget::Regular);
    fiscal_ = MakeCalendar(today);
    fiscal_->setCalendarType(CalendarWidget::Fiscal);
    fiscal_->setLengthOfFiscalMonth(CalendarWidget::FourFourFive);
    for (CalendarWidget* calendar : {regular_, fiscal_}) {
      // Saturday and Sunday are weekend days; New Year's Day and Christmas
      // Day holidays. Both are drawn in italics.
      calendar->setHolidays(QStringLiteral("17|1/1,12/25,|"));
      calendar->setHiliteHolidays(true);
    }
    status_ = new QLabel(this);

    auto* calendars = new QHBoxLayout;
    calendars->addWidget(Captioned(QStringLiteral("Regular"), regular_));
    calendars->addWidget(Captioned(QStringLiteral("Fiscal 4-4-5"), fiscal_));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(calendars);
    layout->addWidget(status_);

    Follow(regular_, fiscal_);
    Follow(fiscal_, regular_);
    for (CalendarWidget* calendar : {regular_, fiscal_}) {
      connect(calendar, &CalendarWidget::newDateSelected, this, &TwoCalendars::ShowStatus);
    }
    ShowStatus();
  }

  CalendarWidget* Fiscal() const { return fiscal_; }
  QString Status() const { return status_->text(); }

 private:
  CalendarWidget* MakeCalendar(const QDate& today) {
    return today.isValid() ? new CalendarWidget(today, this) : new CalendarWidget(this);
  }

  QWidget* Captioned(const QString& caption, QWidget* calendar) {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(caption, box));
    layout->addWidget(calendar);
    return box;
  }

  // dateSelectedChanged comes only when the stored date changes, and the
  // follower is set only when it differs, so the two never echo each other.
  void Follow(CalendarWidget* leader, CalendarWidget* follower) {
    connect(leader, &CalendarWidget::dateSelectedChanged, follower, [follower](const QDate& date) {
      if (follower->dateSelected() != date) follower->setDateSelected(date);
    });
  }

  // Both controls raise newDateSelected once their figures are current; the
  // last of them leaves the line right.
  void ShowStatus() {
    const QDate date = regular_->dateSelected();
    const bool workDay = !regular_->isDateAHoliday(date);
    status_->setText(
        QStringLiteral("%1: Regular week %2, Fiscal week %3, %4")
            .arg(date.toString(Qt::ISODate))
            .arg(regular_->statistics().weekNumber())
            .arg(fiscal_->statistics().weekNumber())
            .arg(workDay ? QStringLiteral("work day") : QStringLiteral("weekend day or holiday")));
  }

  CalendarWidget* regular_ = nullptr;
  CalendarWidget* fiscal_ = nullptr;
  QLabel* status_ = nullptr;
};

QDate DateOption(const QCommandLineParser& parser, const QString& name) {
  if (!parser.isSet(name)) return {};
  const QDate date = QDate::fromString(parser.value(name), Qt::ISODate);
  if (!date.isValid()) {
    std::fprintf(stderr, "two_calendars: --%s needs a date YYYY-MM-DD\n", qPrintable(name));
    std::exit(2);
  }
  return date;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A Regular and a Fiscal calendar control kept on one date."));
  parser.addHelpOption();
  parser.addOptions({
      {QStringLiteral("today"), QStringLiteral("The date the controls take for today."),
       QStringLiteral("YYYY-MM-DD")},
      {QStringLiteral("date"), QStringLiteral("Select this date in the Fiscal control."),
       QStringLiteral("YYYY-MM-DD")},
      {QStringLiteral("screenshot"), QStringLiteral("Save a picture of the window, then exit."),
       QStringLiteral("FILE.png")},
      {QStringLiteral("quit"), QStringLiteral("Print the status line, then exit.")},
  });
  parser.process(app);

  TwoCalendars window(DateOption(parser, QStringLiteral("today")));
  if (const QDate date = DateOption(parser, QStringLiteral("date")); date.isValid()) {
    window.Fiscal()->setDateSelected(date);
  }
  window.show();

  if (parser.isSet(QStringLiteral("screenshot"))) {
    const QString file = parser.value(QStringLiteral("screenshot"));
    QTimer::singleShot(0, &window, [&window, file] {
      const bool saved = window.grab().save(file);
      if (!saved) std::fprintf(stderr, "two_calendars: cannot write %s\n", qPrintable(file));
      QApplication::exit(saved ? 0 : 1);
    });
  } else if (parser.isSet(QStringLiteral("quit"))) {
    QTimer::singleShot(0, &window, [&window] {
      std::printf("%s\n", qPrintable(window.Status()));
      QApplication::exit(0);
    });
  }
  return app.exec();
}
