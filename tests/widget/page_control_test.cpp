// Page control as a host uses it (QCalendarWidget's names), through the
// public header only, offscreen. The control shows the page of its selected
// date, so every page move is a move of the date: the steps must be the
// spinners' own, a named page the month list's choice, and a refusal must
// leave everything as it was. Today is fixed at Saturday 2000-01-15.
#include <QAbstractButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "orvanta/calendar_widget.h"

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2000, 1, 15);

struct Layout {
  CalendarWidget::CalendarType type;
  CalendarWidget::FiscalMonthLength length;
};
constexpr Layout kRegular{CalendarWidget::Regular, CalendarWidget::FourFourFive};
constexpr Layout kFourFourFive{CalendarWidget::Fiscal, CalendarWidget::FourFourFive};
constexpr Layout kThirteenPeriods{CalendarWidget::Fiscal, CalendarWidget::ThirteenByFour};

// Before the first show the year list is centred on today: 1996..2004, or
// 1999..2001 with a year span of 1.
std::unique_ptr<CalendarWidget> ShownWidget(const Layout& layout, const QDate& date,
                                            int yearSpan = 4) {
  auto widget = std::make_unique<CalendarWidget>(kToday);
  widget->setYearSpan(yearSpan);
  widget->setCalendarType(layout.type);
  widget->setLengthOfFiscalMonth(layout.length);
  widget->setDateSelected(date);
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget.get())) return nullptr;
  return widget;
}

template <typename Child>
Child& ChildOf(const CalendarWidget& widget, const char* name) {
  auto* child = widget.findChild<Child*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return *child;
}

// The spinner's arrow that goes forward in time (the lower one) or back.
QAbstractButton& Arrow(const CalendarWidget& widget, const char* spinner, bool forward) {
  const QList<QAbstractButton*> arrows =
      ChildOf<QWidget>(widget, spinner).findChildren<QAbstractButton*>();
  if (arrows.size() != 2) qFatal("%s has no two arrows", spinner);
  const bool firstLower = arrows[0]->y() > arrows[1]->y();
  return *(forward == firstLower ? arrows[0] : arrows[1]);
}

// What the month list and the year box show. Under either calendar from
// January the entry of the month list is the page's month or period.
std::pair<int, int> ListsShow(const CalendarWidget& widget) {
  return {ChildOf<QComboBox>(widget, "cboYears").currentText().toInt(),
          ChildOf<QComboBox>(widget, "cboMonths").currentIndex() + 1};
}

void ChooseMonthEntry(const CalendarWidget& widget, int entry) {
  QComboBox& months = ChildOf<QComboBox>(widget, "cboMonths");
  months.setCurrentIndex(entry - 1);
  emit months.activated(entry - 1);
}

struct Step {
  const char* name;
  void (CalendarWidget::*slot)();
  const char* spinner;
  bool forward;
};
const Step kSteps[] = {
    {"next month", &CalendarWidget::showNextMonth, "updnMonths", true},
    {"previous month", &CalendarWidget::showPreviousMonth, "updnMonths", false},
    {"next year", &CalendarWidget::showNextYear, "updnYears", true},
    {"previous year", &CalendarWidget::showPreviousYear, "updnYears", false},
};

}  // namespace

Q_DECLARE_METATYPE(Layout)

class PageControlTest final : public QObject {
  Q_OBJECT

 private slots:
  void stepsAreTheSpinnersSteps_data();
  void stepsAreTheSpinnersSteps();
  void aNamedPageIsTheMonthListsChoice_data();
  void aNamedPageIsTheMonthListsChoice();
  void refusedMovesChangeNothing_data();
  void refusedMovesChangeNothing();
  void todayAndTheSelectedDatesPage();
  void movesBeforeTheFirstShow();
  void pagesStopAtTheDateLimits();
};

void PageControlTest::stepsAreTheSpinnersSteps_data() {
  QTest::addColumn<Layout>("layout");
  QTest::addColumn<QDate>("start");
  QTest::addColumn<bool>("sameDayNumber");
  // The last day of a long month, and a fiscal date in the fifth week of
  // its month, meet shorter months on the way.
  QTest::newRow("Regular") << kRegular << QDate(2000, 1, 31) << false;
  QTest::newRow("Regular, same day number") << kRegular << QDate(2000, 1, 31) << true;
  QTest::newRow("Fiscal 4-4-5") << kFourFourFive << QDate(2000, 3, 22) << false;
  QTest::newRow("Fiscal 13 periods") << kThirteenPeriods << QDate(2000, 12, 27) << false;
}

// Each slot against the spinner's arrow on a twin widget, step after step:
// the same date, the same page, announced once, agreeing with the lists.
void PageControlTest::stepsAreTheSpinnersSteps() {
  QFETCH(Layout, layout);
  QFETCH(QDate, start);
  QFETCH(bool, sameDayNumber);
  const auto hosted = ShownWidget(layout, start);
  const auto clicked = ShownWidget(layout, start);
  QVERIFY(hosted && clicked);
  hosted->setSkipToSameDayNumber(sameDayNumber);
  clicked->setSkipToSameDayNumber(sameDayNumber);
  QSignalSpy pages(hosted.get(), &CalendarWidget::currentPageChanged);
  QSignalSpy errors(hosted.get(), &CalendarWidget::automationError);

  const int order[] = {0, 0, 2, 1, 3, 3, 1, 2, 0};
  for (const int k : order) {
    const Step& step = kSteps[k];
    const std::pair<int, int> before{hosted->yearShown(), hosted->monthShown()};
    const int announced = pages.count();
    (hosted.get()->*step.slot)();
    QTest::mouseClick(&Arrow(*clicked, step.spinner, step.forward), Qt::LeftButton);
    QCOMPARE(hosted->dateSelected(), clicked->dateSelected());
    const std::pair<int, int> shown{hosted->yearShown(), hosted->monthShown()};
    QCOMPARE(shown, (std::pair<int, int>{clicked->yearShown(), clicked->monthShown()}));
    const orvanta::DateStatistics figures = hosted->statistics();
    if (layout.type == CalendarWidget::Fiscal) {
      QCOMPARE(shown, (std::pair<int, int>{figures.yearNumber(), figures.monthNumber()}));
    } else {
      QCOMPARE(shown, (std::pair<int, int>{hosted->dateSelected().year(),
                                           hosted->dateSelected().month()}));
    }
    QCOMPARE(ListsShow(*hosted), shown);
    QVERIFY2(shown != before, step.name);
    QCOMPARE(pages.count(), announced + 1);
    QCOMPARE(pages.last(), (QList<QVariant>{shown.first, shown.second}));
  }
  QCOMPARE(errors.count(), 0);
}

void PageControlTest::aNamedPageIsTheMonthListsChoice_data() {
  QTest::addColumn<Layout>("layout");
  QTest::addColumn<QDate>("start");
  QTest::addColumn<int>("year");
  QTest::addColumn<int>("month");
  QTest::addColumn<QDate>("expected");
  QTest::newRow("Regular, 31 January to February")
      << kRegular << QDate(2000, 1, 31) << 2000 << 2 << QDate(2000, 2, 29);
  QTest::newRow("Regular, into a short February of another year")
      << kRegular << QDate(2000, 1, 31) << 2001 << 2 << QDate(2001, 2, 28);
  QTest::newRow("Regular, the page shown") << kRegular << kToday << 2000 << 1 << kToday;
  QTest::newRow("Regular, beyond the listed years")
      << kRegular << kToday << 2050 << 6 << QDate(2050, 6, 15);
  // Fiscal 2000 of 13 periods is long: its period 13 has five weeks
  // (26 November to 30 December 2000), 2001's has four.
  QTest::newRow("13 periods, the fifth week into a four-week period")
      << kThirteenPeriods << QDate(2000, 12, 27) << 2000 << 1 << QDate(2000, 1, 19);
  QTest::newRow("13 periods, into the next year's last period")
      << kThirteenPeriods << QDate(2000, 12, 27) << 2001 << 13 << QDate(2001, 12, 26);
  QTest::newRow("13 periods, a week and weekday into the next year")
      << kThirteenPeriods << QDate(2000, 3, 7) << 2001 << 1 << QDate(2001, 1, 16);
  QTest::newRow("4-4-5, from a quarter's long month")
      << kFourFourFive << QDate(2000, 3, 21) << 2000 << 2 << QDate(2000, 2, 15);
}

// setCurrentPage lands where it must; within the year shown, choosing the
// same entry of the month list on a twin lands on the same day.
void PageControlTest::aNamedPageIsTheMonthListsChoice() {
  QFETCH(Layout, layout);
  QFETCH(QDate, start);
  QFETCH(int, year);
  QFETCH(int, month);
  QFETCH(QDate, expected);
  const auto widget = ShownWidget(layout, start);
  QVERIFY(widget);
  const std::pair<int, int> before{widget->yearShown(), widget->monthShown()};
  QSignalSpy pages(widget.get(), &CalendarWidget::currentPageChanged);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);

  widget->setCurrentPage(year, month);
  QCOMPARE(errors.count(), 0);
  QCOMPARE(widget->dateSelected(), expected);
  QCOMPARE(widget->yearShown(), year);
  QCOMPARE(widget->monthShown(), month);
  QCOMPARE(ListsShow(*widget), (std::pair<int, int>{year, month}));
  if (before == std::pair<int, int>{year, month}) {
    QCOMPARE(pages.count(), 0);
  } else {
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.last(), (QList<QVariant>{year, month}));
  }

  if (year == before.first) {
    const auto twin = ShownWidget(layout, start);
    QVERIFY(twin);
    ChooseMonthEntry(*twin, month);
    QCOMPARE(twin->dateSelected(), expected);
  }
}

void PageControlTest::refusedMovesChangeNothing_data() {
  QTest::addColumn<Layout>("layout");
  QTest::addColumn<QDate>("start");
  QTest::addColumn<std::function<void(CalendarWidget&)>>("move");
  QTest::addColumn<QString>("error");
  using Move = std::function<void(CalendarWidget&)>;
  const auto page = [](int year, int month) -> Move {
    return [year, month](CalendarWidget& w) { w.setCurrentPage(year, month); };
  };
  const QDate last(2001, 12, 15);
  const QDate first(1999, 1, 15);
  QTest::newRow("next month after the last listed year")
      << kRegular << last << Move(&CalendarWidget::showNextMonth)
      << "The next month lies beyond the listed years 1999..2001";
  QTest::newRow("next year after the last listed year")
      << kRegular << last << Move(&CalendarWidget::showNextYear) << "The next year lies beyond";
  QTest::newRow("previous month before the first listed year")
      << kRegular << first << Move(&CalendarWidget::showPreviousMonth)
      << "The previous month lies beyond";
  QTest::newRow("previous year before the first listed year, Fiscal")
      << kFourFourFive << first << Move(&CalendarWidget::showPreviousYear)
      << "The previous year lies beyond";
  QTest::newRow("month 13 of a Regular year")
      << kRegular << last << page(2001, 13) << "Month 13 is not one of 1..12";
  QTest::newRow("month 0") << kRegular << last << page(2001, 0) << "Month 0 is not one of 1..12";
  QTest::newRow("period 13 of a twelve-month layout")
      << kFourFourFive << last << page(2001, 13) << "Month 13 is not one of 1..12";
  QTest::newRow("period 14 of thirteen")
      << kThirteenPeriods << last << page(2001, 14) << "Month 14 is not one of 1..13";
  QTest::newRow("a year past the listable ones")
      << kRegular << last << page(9999, 1) << "out of range";
  QTest::newRow("a fiscal year past the valid dates")
      << kThirteenPeriods << last << page(12000, 1) << "valid dates";
  QTest::newRow("a year before the listable ones")
      << kRegular << first << page(101, 12) << "out of range";
}

void PageControlTest::refusedMovesChangeNothing() {
  QFETCH(Layout, layout);
  QFETCH(QDate, start);
  using Move = std::function<void(CalendarWidget&)>;
  QFETCH(Move, move);
  QFETCH(QString, error);
  const auto widget = ShownWidget(layout, start, 1);
  QVERIFY(widget);
  const std::pair<int, int> shown{widget->yearShown(), widget->monthShown()};
  const QString years = ChildOf<QComboBox>(*widget, "cboYears").currentText();
  QSignalSpy pages(widget.get(), &CalendarWidget::currentPageChanged);
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);

  move(*widget);
  QCOMPARE(errors.count(), 1);
  const QString message = errors.at(0).at(0).toString();
  QVERIFY2(message.contains(error), qPrintable(message));
  QCOMPARE(widget->dateSelected(), start);
  QCOMPARE((std::pair<int, int>{widget->yearShown(), widget->monthShown()}), shown);
  QCOMPARE(ChildOf<QComboBox>(*widget, "cboYears").currentText(), years);
  QCOMPARE(ListsShow(*widget), shown);
  QCoreApplication::processEvents();
  QCOMPARE(pages.count(), 0);
  QCOMPARE(selection.count(), 0);
}

// goToToday selects today itself, from any page; showSelectedDate turns to
// the page of a date the arrow keys took off the page, and does nothing
// more when it is shown.
void PageControlTest::todayAndTheSelectedDatesPage() {
  const auto widget = ShownWidget(kRegular, QDate(2003, 7, 9));
  QVERIFY(widget);
  QSignalSpy pages(widget.get(), &CalendarWidget::currentPageChanged);
  widget->goToToday();
  QCOMPARE(widget->dateSelected(), kToday);
  QCOMPARE(pages.count(), 1);
  QCOMPARE(pages.last(), (QList<QVariant>{2000, 1}));
  widget->goToToday();
  QCOMPARE(pages.count(), 1);

  // January 2000 shows 26 December to 5 February; Monday 31 January is on
  // the last row, and Right moves the date within the grid.
  widget->setDateSelected(QDate(2000, 1, 31));
  QWidget& grid = ChildOf<QWidget>(*widget, "CalGrid");
  QTest::keyClick(&grid, Qt::Key_Right);
  QCOMPARE(widget->dateSelected(), QDate(2000, 2, 1));
  QCoreApplication::processEvents();
  QCOMPARE(widget->monthShown(), 1);
  QCOMPARE(pages.count(), 1);

  widget->showSelectedDate();
  QCOMPARE(widget->dateSelected(), QDate(2000, 2, 1));
  QCOMPARE(widget->monthShown(), 2);
  QCOMPARE(ListsShow(*widget), (std::pair<int, int>{2000, 2}));
  QCOMPARE(pages.count(), 2);
  widget->showSelectedDate();
  QCoreApplication::processEvents();
  QCOMPARE(pages.count(), 2);
}

// Before the first show the page is the selected date's, and the moves
// already move it; the first show draws that page.
void PageControlTest::movesBeforeTheFirstShow() {
  CalendarWidget widget(kToday);
  widget.setCalendarType(CalendarWidget::Regular);
  widget.setSkipToSameDayNumber(true);
  QSignalSpy errors(&widget, &CalendarWidget::automationError);
  widget.setCurrentPage(2000, 5);
  QCOMPARE(widget.dateSelected(), QDate(2000, 5, 15));
  widget.showNextYear();
  QCOMPARE(widget.dateSelected(), QDate(2001, 5, 15));
  QCOMPARE(widget.yearShown(), 2001);
  QCOMPARE(widget.monthShown(), 5);
  widget.show();
  QVERIFY(QTest::qWaitForWindowExposed(&widget));
  QCOMPARE(ListsShow(widget), (std::pair<int, int>{2001, 5}));
  QCOMPARE(errors.count(), 0);
}

// A named page or a step past a limit goes as far as the limit's day; a
// step from there is refused.
void PageControlTest::pagesStopAtTheDateLimits() {
  const auto widget = ShownWidget(kRegular, QDate(2000, 1, 12));
  QVERIFY(widget);
  widget->setDateRange(QDate(1999, 12, 20), QDate(2000, 3, 10));
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);
  widget->setCurrentPage(2000, 6);
  QCOMPARE(widget->dateSelected(), QDate(2000, 3, 10));
  QCOMPARE(widget->monthShown(), 3);
  widget->setCurrentPage(1999, 12);
  QCOMPARE(widget->dateSelected(), QDate(1999, 12, 20));
  QCOMPARE(errors.count(), 0);
  widget->showPreviousMonth();
  QCOMPARE(widget->dateSelected(), QDate(1999, 12, 20));
}

QTEST_MAIN(PageControlTest)
#include "page_control_test.moc"
