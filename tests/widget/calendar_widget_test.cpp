// orvanta::CalendarWidget as a host and Qt Designer reach it: its public
// header and Qt's meta-object system only (properties and signals by name,
// child widgets by object name), offscreen. Today is fixed at Saturday
// 2000-01-15 so that every date below is repeatable.
#include "orvanta/calendar_widget.h"

#include <QAbstractButton>
#include <QImage>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <memory>

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2000, 1, 15);

// A Fiscal month list of 99 periods from mid-9998 runs past 9999, while a
// Regular one of 12 does not.
const QDate kLateDate(9998, 6, 15);

std::unique_ptr<CalendarWidget> ShownWidget() {
  auto widget = std::make_unique<CalendarWidget>(kToday);
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget.get())) return nullptr;
  return widget;
}

QMetaMethod NotifySignal(const QObject& object, const char* property) {
  const QMetaObject& meta = *object.metaObject();
  return meta.property(meta.indexOfProperty(property)).notifySignal();
}

QStringList FirstArguments(const QSignalSpy& spy) {
  QStringList texts;
  for (const QList<QVariant>& arguments : spy) texts << arguments.at(0).toString();
  return texts;
}

QWidget& Child(const CalendarWidget& widget, const char* name) {
  auto* child = widget.findChild<QWidget*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return *child;
}

// The day cells are nearly equal shares of the grid (the last row and
// column take what is left over), so a fraction of a share lands inside
// the cell.
QPoint CellPoint(const QWidget& grid, int row, int col, double fraction) {
  return {static_cast<int>((col + fraction) * grid.width() / 7),
          static_cast<int>((row + fraction) * grid.height() / 6)};
}

QColor PaintedBackground(QWidget& grid, int row, int col) {
  return grid.grab().toImage().pixelColor(CellPoint(grid, row, col, 0.7));
}

}  // namespace

class CalendarWidgetTest final : public QObject {
  Q_OBJECT

 private slots:
  void setterRepairsAsTheAutomationPut_data();
  void setterRepairsAsTheAutomationPut();
  void refusedPutsChangeNothing();
  void clickOnAnotherDaySelectsIt();
  void qtSignalsFollowTheGestures();
  void currentPageChangedNamesThePage();
  void pagingKeysAndTheWheelTurnThePage();
  void invokeReachesEveryKindOfMember();
  void everyPropertyWritesBackWhatItReads();
  void statisticsValueHasEveryFigure_data();
  void statisticsValueHasEveryFigure();
  void invokeRefusals_data();
  void invokeRefusals();
  void workDayArithmetic();
  void weekColumnAndTodayMarkAreDesignableAndSaved();
  void savedPropertiesRoundTrip();
  void refusedMapChangesNothing_data();
  void refusedMapChangesNothing();
  void systemColoursAreThePalettesColours_data();
  void systemColoursAreThePalettesColours();
  void systemSchemeFollowsADarkPaletteAndDisabledLooksDisabled();
  void enabledIsTheWidgetsOwn();
  void childrenKeepTheControlsNames();
  void sizeHintsKeepEveryChildUsable();
};

// Each row writes a value by property name on one widget and puts the same
// value through invoke on another: both must end with the value expected,
// refuse alike and notify the host alike.
void CalendarWidgetTest::setterRepairsAsTheAutomationPut_data() {
  QTest::addColumn<QByteArray>("property");
  QTest::addColumn<QVariant>("written");
  QTest::addColumn<QString>("member");
  QTest::addColumn<QVariant>("put");
  QTest::addColumn<QVariant>("expected");
  QTest::addColumn<QString>("error");

  const auto row = [](const char* name, const char* property, QVariant written, const char* member,
                      QVariant put, QVariant expected, QString error = {}) {
    QTest::newRow(name) << QByteArray(property) << written << QString::fromLatin1(member) << put
                        << expected << error;
  };
  row("date", "dateSelected", QDate(2000, 3, 7), "DateSelected", QDate(2000, 3, 7),
      QDate(2000, 3, 7));
  row("the same date", "dateSelected", kToday, "DateSelected", kToday, kToday);
  row("an invalid date", "dateSelected", QDate(), "DateSelected", QDate(), kToday, "Type mismatch");
  row("enumeration by number", "calendarType", 2, "CalendarType", 2, 2);
  row("enumeration by name", "calendarType", "Regular", "CalendarType", 2, 2);
  row("enumeration out of range kept", "calendarType", 5, "CalendarType", 5, 1);
  row("context menu out of range is none", "contextMenu", 9, "ContextMenu", 9, 1);
  // Qt numbers the week from Monday = 1, the automation from Sunday = 1.
  row("first day of week", "firstDayOfWeek", int{Qt::Saturday}, "FirstDayOfWeek", 7, 7);
  row("first day of week by name", "firstDayOfWeek", "Monday", "FirstDayOfWeek", 2, 2);
  row("first day of week Sunday", "firstDayOfWeek", int{Qt::Sunday}, "FirstDayOfWeek", 1, 1);
  row("first day of week out of range kept", "firstDayOfWeek", 9, "FirstDayOfWeek", 9, 1);
  row("first month out of range kept", "firstMonthOfYear", 13, "FirstMonthOfYear", 13, 1);
  row("fiscal month length", "lengthOfFiscalMonth", 2, "LengthOfFiscalMonth", 2, 2);
  row("fiscal month length by name", "lengthOfFiscalMonth", "FourFiveFour", "LengthOfFiscalMonth",
      3, 3);
  row("fiscal month length 5-4-4", "lengthOfFiscalMonth", 4, "LengthOfFiscalMonth", 4, 4);
  row("fiscal month length out of range kept", "lengthOfFiscalMonth", 5, "LengthOfFiscalMonth", 5,
      1);
  row("first week in year", "firstWeekInYear", 4, "FirstWeekInYear", 4, 4);
  row("year span", "yearSpan", 10, "YearSpan", 10, 10);
  row("year span out of range kept", "yearSpan", 0, "YearSpan", 0, 4);
  row("year span beyond an Integer", "yearSpan", 40000, "YearSpan", 40000, 4, "Overflow");
  row("month range 0 is the default", "monthRange", 0, "MonthRange", 0, 12);
  row("month range clamped high", "monthRange", 150, "MonthRange", 150, 99);
  row("month range clamped low", "monthRange", -5, "MonthRange", -5, 1);
  row("colour", "briteBackColor", QColor(0x12, 0x34, 0x56), "BriteBackColor",
      QColor(0x12, 0x34, 0x56), 0x563412U);
  row("an invalid colour", "briteBackColor", QColor(), "BriteBackColor", QColor(), 0xFFFF00U,
      "Type mismatch");
  row("switch on", "showDateStatistics", true, "ShowDateStatistics", true, true);
  row("switch off", "hiliteHolidays", false, "HiliteHolidays", false, false);
  row("skip to same day number", "skipToSameDayNumber", true, "SkipToSameDayNumber", true, true);
  row("holidays", "holidays", "17|7/4,|", "Holidays", "17|7/4,|", "17|7/4,|");
  row("week numbers", "showWeekNumbers", true, "ShowWeekNumbers", true, true);
  row("today mark", "showToday", true, "ShowToday", 1, true);
}

void CalendarWidgetTest::setterRepairsAsTheAutomationPut() {
  QFETCH(QByteArray, property);
  QFETCH(QVariant, written);
  QFETCH(QString, member);
  QFETCH(QVariant, put);
  QFETCH(QVariant, expected);
  QFETCH(QString, error);

  const auto bySetter = ShownWidget();
  const auto byInvoke = ShownWidget();
  QVERIFY(bySetter && byInvoke);
  const QVariant before = bySetter->invoke(member);
  QSignalSpy notified(bySetter.get(), NotifySignal(*bySetter, property.constData()));
  QSignalSpy setterNotices(bySetter.get(), &CalendarWidget::propertyChanged);
  QSignalSpy setterErrors(bySetter.get(), &CalendarWidget::automationError);
  QSignalSpy invokeNotices(byInvoke.get(), &CalendarWidget::propertyChanged);
  QSignalSpy invokeErrors(byInvoke.get(), &CalendarWidget::automationError);

  QVERIFY(bySetter->setProperty(property.constData(), written));
  byInvoke->invoke(member, {put});

  QCOMPARE(bySetter->invoke(member), expected);
  QCOMPARE(byInvoke->invoke(member), expected);
  QCOMPARE(bySetter->property(property.constData()), byInvoke->property(property.constData()));
  QCOMPARE(notified.count(), expected == before ? 0 : 1);
  QCOMPARE(FirstArguments(setterNotices), FirstArguments(invokeNotices));
  QCOMPARE(FirstArguments(setterErrors), error.isEmpty() ? QStringList() : QStringList{error});
  QCOMPARE(FirstArguments(invokeErrors), FirstArguments(setterErrors));
}

// The control refuses these only after it started: the value and the
// selection are put back, so no NOTIFY comes, only the error.
void CalendarWidgetTest::refusedPutsChangeNothing() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setMonthRange(99);
  widget->setDateSelected(kLateDate);
  QCOMPARE(widget->dateSelected(), kLateDate);
  QSignalSpy typeChanged(widget.get(), &CalendarWidget::calendarTypeChanged);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);
  QSignalSpy notices(widget.get(), &CalendarWidget::propertyChanged);

  widget->setCalendarType(CalendarWidget::Fiscal);
  QCOMPARE(widget->calendarType(), CalendarWidget::Regular);
  QCOMPARE(typeChanged.count(), 0);
  QCOMPARE(FirstArguments(notices), QStringList{"CalendarType"});
  QCOMPARE(errors.count(), 1);

  // A date whose figures would leave the valid dates.
  const auto fiscal = ShownWidget();
  QVERIFY(fiscal);
  fiscal->setMonthRange(99);
  QSignalSpy dateChanged(fiscal.get(), &CalendarWidget::dateSelectedChanged);
  QSignalSpy dateErrors(fiscal.get(), &CalendarWidget::automationError);
  fiscal->setDateSelected(kLateDate);
  QCOMPARE(fiscal->dateSelected(), kToday);
  QCOMPARE(dateChanged.count(), 0);
  QCOMPARE(dateErrors.count(), 1);
  QVERIFY2(dateErrors.at(0).at(0).toString().contains("outside the valid dates"),
           qPrintable(dateErrors.at(0).at(0).toString()));
}

// Regular calendar, Sunday first: January 2000 from Sunday 26 December;
// row 2, column 3 is Wednesday 12 January.
void CalendarWidgetTest::clickOnAnotherDaySelectsIt() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);
  QSignalSpy selected(widget.get(), &CalendarWidget::newDateSelected);
  QSignalSpy dateChanged(widget.get(), &CalendarWidget::dateSelectedChanged);
  QWidget& grid = Child(*widget, "CalGrid");

  const QPoint cell = CellPoint(grid, 2, 3, 0.5);
  QTest::mousePress(&grid, Qt::LeftButton, {}, cell);
  QTest::mouseRelease(&grid, Qt::LeftButton, {}, cell);

  QCOMPARE(widget->dateSelected(), QDate(2000, 1, 12));
  QCOMPARE(selected.count(), 2);
  QCOMPARE(selected.at(0).at(0).toBool(), false);  // entering the cell
  QCOMPARE(selected.at(1).at(0).toBool(), true);   // the click
  QCOMPARE(dateChanged.count(), 1);
  QCOMPARE(dateChanged.at(0).at(0).toDate(), QDate(2000, 1, 12));
  QCOMPARE(widget->statistics().dayOfYear(), 12);
}

// The signals a QCalendarWidget host connects to: clicked and activated
// with the day, selectionChanged with every new date.
void CalendarWidgetTest::qtSignalsFollowTheGestures() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);
  QWidget& grid = Child(*widget, "CalGrid");
  QSignalSpy clicked(widget.get(), &CalendarWidget::clicked);
  QSignalSpy activated(widget.get(), &CalendarWidget::activated);
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);

  QTest::mouseClick(&grid, Qt::LeftButton, {}, CellPoint(grid, 2, 3, 0.5));
  QCOMPARE(clicked.count(), 1);
  QCOMPARE(clicked.at(0).at(0).toDate(), QDate(2000, 1, 12));
  QCOMPARE(selection.count(), 1);
  QCOMPARE(activated.count(), 0);

  QTest::mouseDClick(&grid, Qt::LeftButton, {}, CellPoint(grid, 3, 1, 0.5));
  QCOMPARE(activated.count(), 1);
  QCOMPARE(activated.at(0).at(0).toDate(), QDate(2000, 1, 17));

  QTest::keyClick(&grid, Qt::Key_Right);
  QTest::keyClick(&grid, Qt::Key_Return);
  QCOMPARE(activated.count(), 2);
  QCOMPARE(activated.at(1).at(0).toDate(), QDate(2000, 1, 18));

  // A program's put changes the selection but is no click.
  const int clicks = clicked.count();
  const int changes = selection.count();
  widget->setDateSelected(QDate(2000, 1, 20));
  QCOMPARE(clicked.count(), clicks);
  QCOMPARE(selection.count(), changes + 1);
  widget->setDateSelected(QDate(2000, 1, 20));
  QCOMPARE(selection.count(), changes + 1);
}

// The calendar year and month under Regular, the fiscal year and month
// under Fiscal; only when the page changes.
void CalendarWidgetTest::currentPageChangedNamesThePage() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QSignalSpy pages(widget.get(), &CalendarWidget::currentPageChanged);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setDateSelected(QDate(2000, 3, 7));
  QCOMPARE(pages.count(), 1);
  QCOMPARE(pages.at(0), (QList<QVariant>{2000, 3}));
  widget->setDateSelected(QDate(2000, 3, 20));
  QCOMPARE(pages.count(), 1);

  // Fiscal, February first: 7 March 2000 lies in the second fiscal month
  // of the fiscal year 2000.
  widget->setCalendarType(CalendarWidget::Fiscal);
  widget->setFirstMonthOfYear(CalendarWidget::February);
  widget->setDateSelected(QDate(2000, 3, 7));
  const orvanta::DateStatistics figures = widget->statistics();
  QCOMPARE(pages.last(), (QList<QVariant>{figures.yearNumber(), figures.monthNumber()}));
  QCOMPARE(figures.monthNumber(), 2);

  // The user's spinner (its lower arrow goes forward) turns the page once
  // the redraw is done.
  const int before = pages.count();
  auto* spinner = widget->findChild<QWidget*>(QStringLiteral("updnMonths"));
  QVERIFY(spinner != nullptr);
  const QList<QAbstractButton*> arrows = spinner->findChildren<QAbstractButton*>();
  QCOMPARE(arrows.size(), 2);
  QAbstractButton* lower = arrows[0]->y() > arrows[1]->y() ? arrows[0] : arrows[1];
  QTest::mouseClick(lower, Qt::LeftButton);
  QTRY_COMPARE(pages.count(), before + 1);
  QCOMPARE(pages.last(), (QList<QVariant>{2000, 3}));
}

// Page Down, the wheel over the heading and the main keyboard's plus turn
// the page as QCalendarWidget's do; Home keeps it.
void CalendarWidgetTest::pagingKeysAndTheWheelTurnThePage() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setSkipToSameDayNumber(true);
  widget->setDateSelected(QDate(2000, 1, 15));
  QWidget& grid = Child(*widget, "CalGrid");
  QWidget& heading = Child(*widget, "HeadGrid");
  QSignalSpy pages(widget.get(), &CalendarWidget::currentPageChanged);
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);

  QTest::keyClick(&grid, Qt::Key_PageDown);
  QCOMPARE(widget->dateSelected(), QDate(2000, 2, 15));
  QTRY_COMPARE(pages.count(), 1);
  QCOMPARE(pages.last(), (QList<QVariant>{2000, 2}));

  const QPointF at = heading.rect().center();
  QWheelEvent towards(at, heading.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&heading, &towards);
  QCOMPARE(widget->dateSelected(), QDate(2000, 3, 15));
  QTRY_COMPARE(pages.count(), 2);
  QCOMPARE(pages.last(), (QList<QVariant>{2000, 3}));

  QTest::keyClick(&grid, Qt::Key_Home);
  QCOMPARE(widget->dateSelected(), QDate(2000, 3, 1));
  QTest::keyClick(&grid, Qt::Key_Plus, Qt::ShiftModifier);
  QCOMPARE(widget->dateSelected(), QDate(2000, 4, 1));
  QTRY_COMPARE(pages.count(), 3);
  QCOMPARE(pages.last(), (QList<QVariant>{2000, 4}));
  QCOMPARE(selection.count(), 4);
}

void CalendarWidgetTest::invokeReachesEveryKindOfMember() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setHolidays("17|");
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);

  // Names in any case; figures as the statistics value gives them.
  QCOMPARE(widget->invoke("weeknumber"), QVariant(widget->statistics().weekNumber()));
  QCOMPARE(widget->invoke("BeginMonth"), QVariant(widget->statistics().beginMonth()));
  QVariantList prior;
  for (const int offset : widget->statistics().priorMonths()) prior << offset;
  QCOMPARE(prior.size(), 12);
  QCOMPARE(widget->invoke("PriorMonths"), QVariant(prior));
  QCOMPARE(widget->invoke("HeadForeColor"), QVariant(0x00FFFFU));
  QCOMPARE(widget->invoke("Enabled"), QVariant(true));

  // Methods: Saturday 15 January is a weekend day; a date argument may be
  // an ISO text.
  QCOMPARE(widget->invoke("IsDateAHoliday", {kToday}), QVariant(true));
  QCOMPARE(widget->invoke("NextWorkDay", {"2000-01-15"}), QVariant(QDate(2000, 1, 17)));
  QCOMPARE(widget->invoke("PreviousWorkDay", {kToday}), QVariant(QDate(2000, 1, 14)));
  QCOMPARE(widget->invoke("RefreshGrid", {true}), QVariant());

  // A date with a time of day comes back with it.
  const QDateTime noon(QDate(2000, 2, 3), QTime(12, 0));
  QCOMPARE(widget->invoke("DateSelected", {noon}), QVariant());
  QCOMPARE(widget->invoke("DateSelected"), QVariant(noon));
  QCOMPARE(widget->dateSelected(), QDate(2000, 2, 3));

  // The invokables, by name as a script engine calls them.
  bool holiday = false;
  QVERIFY(QMetaObject::invokeMethod(widget.get(), "isDateAHoliday", Q_RETURN_ARG(bool, holiday),
                                    Q_ARG(QDate, QDate(2000, 1, 17))));
  QVERIFY(!holiday);
  QCOMPARE(errors.count(), 0);

  // Without a work day to find, the invokable gives an invalid date.
  widget->setHolidays("1234567|");
  QCOMPARE(widget->nextWorkDay(kToday), QDate());
  QCOMPARE(errors.count(), 1);
}

// Every Qt property reaches the control's property of its name: what it
// reads it takes back unchanged, with no refusal and no change notice.
void CalendarWidgetTest::everyPropertyWritesBackWhatItReads() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);
  QSignalSpy changes(widget.get(), &CalendarWidget::dateSelectedChanged);
  const QMetaObject& meta = CalendarWidget::staticMetaObject;
  int written = 0;
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    if (!property.isWritable()) continue;
    const QVariant value = property.read(widget.get());
    QVERIFY2(value.isValid(), property.name());
    QVERIFY2(property.write(widget.get(), value), property.name());
    QVERIFY2(property.read(widget.get()) == value, property.name());
    ++written;
  }
  QCOMPARE(written, 29);
  QCOMPARE(errors.count(), 0);
  QCOMPARE(changes.count(), 0);
}

void CalendarWidgetTest::statisticsValueHasEveryFigure_data() {
  QTest::addColumn<int>("calendarType");
  QTest::addColumn<int>("lengthOfFiscalMonth");
  QTest::addColumn<QDate>("date");
  QTest::newRow("regular leap day") << int(CalendarWidget::Regular) << 1 << QDate(2024, 2, 29);
  QTest::newRow("fiscal 4-4-5, 53-week year")
      << int(CalendarWidget::Fiscal) << 1 << QDate(2000, 12, 31);
  QTest::newRow("fiscal 13x4") << int(CalendarWidget::Fiscal) << 2 << QDate(2013, 7, 4);
  QTest::newRow("fiscal 5-4-4, late") << int(CalendarWidget::Fiscal) << 4 << QDate(9998, 6, 15);
}

// Every property of the value is the automation figure of the same name,
// read from the same control: the value and the interface cannot drift.
void CalendarWidgetTest::statisticsValueHasEveryFigure() {
  QFETCH(int, calendarType);
  QFETCH(int, lengthOfFiscalMonth);
  QFETCH(QDate, date);
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(static_cast<CalendarWidget::CalendarType>(calendarType));
  widget->setLengthOfFiscalMonth(
      static_cast<CalendarWidget::FiscalMonthLength>(lengthOfFiscalMonth));
  QSignalSpy selection(widget.get(), &CalendarWidget::selectionChanged);
  widget->setDateSelected(date);
  QCOMPARE(widget->dateSelected(), date);
  QVERIFY(!selection.isEmpty());

  const orvanta::DateStatistics figures = widget->statistics();
  QCOMPARE(widget->property("statistics").value<orvanta::DateStatistics>(), figures);
  const QMetaObject& meta = orvanta::DateStatistics::staticMetaObject;
  QCOMPARE(meta.propertyCount() - meta.propertyOffset(), 30);
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    const QString name = QString::fromLatin1(property.name());
    const QVariant value = property.readOnGadget(&figures);
    if (name == QLatin1String("statsDate")) {
      QCOMPARE(value.toDate(), date);
      continue;
    }
    const QString automationName = name.left(1).toUpper() + name.mid(1);
    const QVariant expected = widget->invoke(automationName);
    QVERIFY2(expected.isValid(), qPrintable(automationName));
    if (value.metaType() == QMetaType::fromType<QList<int>>()) {
      QVariantList list;
      for (const int offset : value.value<QList<int>>()) list << offset;
      QCOMPARE(QVariant(list), expected);
    } else {
      QVERIFY2(value == expected, qPrintable(automationName));
    }
  }

  // The property's notice is selectionChanged; a form editor leaves it out.
  const QMetaProperty statistics = CalendarWidget::staticMetaObject.property(
      CalendarWidget::staticMetaObject.indexOfProperty("statistics"));
  QCOMPARE(statistics.notifySignal().name(), QByteArray("selectionChanged"));
  QVERIFY(!statistics.isWritable());
  QVERIFY(!statistics.isDesignable());
}

void CalendarWidgetTest::invokeRefusals_data() {
  QTest::addColumn<QString>("holidays");
  QTest::addColumn<QString>("member");
  QTest::addColumn<QVariantList>("args");
  QTest::addColumn<QString>("error");

  QTest::newRow("unknown member") << "17|"
                                  << "NoSuchMember" << QVariantList{}
                                  << "No member named NoSuchMember";
  QTest::newRow("read-only property")
      << "17|"
      << "DaysInYear" << QVariantList{5} << "Property is read-only: DaysInYear";
  QTest::newRow("text for a number") << "17|"
                                     << "YearSpan" << QVariantList{"ten"} << "Type mismatch";
  QTest::newRow("two values for a property")
      << "17|"
      << "YearSpan" << QVariantList{1, 2} << "Wrong number of arguments for YearSpan: 2 given";
  QTest::newRow("method without its argument")
      << "17|"
      << "NextWorkDay" << QVariantList{} << "Wrong number of arguments for NextWorkDay: 0 given";
  QTest::newRow("no work day at all") << "1234567|"
                                      << "NextWorkDay" << QVariantList{kToday}
                                      << "no work day exists: every weekday is a weekend day";
}

void CalendarWidgetTest::invokeRefusals() {
  QFETCH(QString, holidays);
  QFETCH(QString, member);
  QFETCH(QVariantList, args);
  QFETCH(QString, error);
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setHolidays(holidays);
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);

  QCOMPARE(widget->invoke(member, args), QVariant());
  QCOMPARE(FirstArguments(errors), QStringList{error});
}

// The invokables and invoke agree; Saturday 15 January 2000 is today.
void CalendarWidgetTest::workDayArithmetic() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setHolidays("17|1/17,|");  // Monday 17 January a holiday
  QSignalSpy errors(widget.get(), &CalendarWidget::automationError);

  QCOMPARE(widget->workDaysBetween(QDate(2000, 1, 10), QDate(2000, 1, 21)), 9);
  QCOMPARE(widget->workDaysBetween(QDate(2000, 1, 21), QDate(2000, 1, 10)), -9);
  QCOMPARE(widget->invoke("workdaysbetween", {"2000-01-10", QDate(2000, 1, 21)}), QVariant(9));
  QCOMPARE(widget->addWorkDays(kToday, 1), QDate(2000, 1, 18));
  QCOMPARE(widget->addWorkDays(QDate(2000, 1, 18), -1), QDate(2000, 1, 14));
  QCOMPARE(widget->addWorkDays(kToday, 0), kToday);
  QCOMPARE(widget->invoke("AddWorkDays", {kToday, 2}), QVariant(QDate(2000, 1, 19)));
  // A time of day is kept.
  const QDateTime evening(kToday, QTime(18, 0));
  QCOMPARE(widget->invoke("AddWorkDays", {evening, 1}),
           QVariant(QDateTime(QDate(2000, 1, 18), QTime(18, 0))));
  int count = 0;
  QVERIFY(QMetaObject::invokeMethod(widget.get(), "workDaysBetween", Q_RETURN_ARG(int, count),
                                    Q_ARG(QDate, kToday), Q_ARG(QDate, kToday)));
  QCOMPARE(count, 0);
  QCOMPARE(errors.count(), 0);

  // Refusals: an invalid date and no result within the valid dates.
  QCOMPARE(widget->addWorkDays(QDate(9999, 12, 31), 1), QDate());
  QCOMPARE(widget->workDaysBetween(QDate(), kToday), 0);
  QCOMPARE(widget->invoke("AddWorkDays", {kToday}), QVariant());
  QCOMPARE(FirstArguments(errors).size(), 3);
  QCOMPARE(FirstArguments(errors).at(2),
           QString("Wrong number of arguments for AddWorkDays: 1 given"));
}

void CalendarWidgetTest::weekColumnAndTodayMarkAreDesignableAndSaved() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  const QMetaObject& meta = *widget->metaObject();
  for (const char* name : {"showWeekNumbers", "showToday"}) {
    const QMetaProperty property = meta.property(meta.indexOfProperty(name));
    QVERIFY2(property.isDesignable() && property.isWritable() && property.hasNotifySignal(), name);
    QCOMPARE(widget->property(name), QVariant(false));
  }
  // Off, neither is saved; on, each under its automation name (a newly
  // placed control saves its HiliteHolidays as well).
  const QVariantMap placed = widget->saveProperties();
  QCOMPARE(placed, (QVariantMap{{"HiliteHolidays", false}}));
  widget->setShowWeekNumbers(true);
  widget->setShowToday(true);
  const QVariantMap saved = widget->saveProperties();
  QCOMPARE(saved, (QVariantMap{
                      {"HiliteHolidays", false}, {"ShowWeekNumbers", true}, {"ShowToday", true}}));
  QVERIFY(widget->restoreProperties({}));
  QVERIFY(!widget->showWeekNumbers() && !widget->showToday());
  QVERIFY(widget->restoreProperties(saved));
  QVERIFY(widget->showWeekNumbers() && widget->showToday());
}

void CalendarWidgetTest::savedPropertiesRoundTrip() {
  const auto saving = ShownWidget();
  QVERIFY(saving);
  saving->setCalendarType(CalendarWidget::Regular);
  saving->setYearSpan(6);
  saving->setHolidays("17|12/25,|");
  saving->setShowDateStatistics(true);
  saving->invoke("BriteBackColor", {0x8000000DU});
  saving->setDateSelected(QDate(2001, 5, 5));  // not saved

  const QVariantMap saved = saving->saveProperties();
  // Typed as the form file holds them; defaults left out (a newly placed
  // control does not highlight holidays, unlike a saved one by default).
  const QVariantMap expected{{"CalendarType", 2},
                             {"HiliteHolidays", false},
                             {"YearSpan", 6},
                             {"Holidays", "17|12/25,|"},
                             {"ShowDateStatistics", true},
                             {"BriteBackColor", static_cast<int>(0x8000000DU)}};
  QCOMPARE(saved, expected);
  QCOMPARE(saved.value("CalendarType").typeId(), QMetaType::Int);

  const auto restoring = ShownWidget();
  QVERIFY(restoring);
  QSignalSpy typeChanged(restoring.get(), &CalendarWidget::calendarTypeChanged);
  QSignalSpy spanChanged(restoring.get(), &CalendarWidget::yearSpanChanged);
  QSignalSpy rangeChanged(restoring.get(), &CalendarWidget::monthRangeChanged);
  QString error;
  QVERIFY2(restoring->restoreProperties(saved, &error), qPrintable(error));
  QCOMPARE(restoring->saveProperties(), saved);
  QCOMPARE(restoring->dateSelected(), kToday);
  QCOMPARE(typeChanged.count(), 1);
  QCOMPARE(spanChanged.count(), 1);
  QCOMPARE(rangeChanged.count(), 0);
  // The face follows: the grid shows the Regular month of the date.
  QCOMPARE(restoring->statistics().beginMonth(), QDate(2000, 1, 1));

  // A missing key takes its default.
  QVERIFY(restoring->restoreProperties({}));
  QCOMPARE(restoring->saveProperties(), QVariantMap());
  QCOMPARE(typeChanged.count(), 2);
}

void CalendarWidgetTest::refusedMapChangesNothing_data() {
  QTest::addColumn<QVariantMap>("saved");
  QTest::addColumn<QString>("error");

  QTest::newRow("text for a number") << QVariantMap{{"YearSpan", 8}, {"CalendarType", "Regular"}}
                                     << "saved property \"CalendarType\" is not a number";
  QTest::newRow("number beyond an Integer")
      << QVariantMap{{"MonthRange", 24}, {"YearSpan", 100000}}
      << "saved property \"YearSpan\" is not a number from -32768 to 32767";
  QTest::newRow("a kind the form has not")
      << QVariantMap{{"Holidays", QVariantList{"17|"}}}
      << "saved property \"Holidays\" is not a number, a Boolean or a text";
  // Missing, CalendarType goes back to Fiscal, where 99 periods from the
  // selected date run past 9999.
  QTest::newRow("options the selected date cannot take")
      << QVariantMap{{"MonthRange", 99}, {"YearSpan", 8}} << "outside the valid dates";
}

void CalendarWidgetTest::refusedMapChangesNothing() {
  QFETCH(QVariantMap, saved);
  QFETCH(QString, error);
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setDateSelected(kLateDate);
  const QVariantMap before = widget->saveProperties();
  const QList<int> laterMonths = widget->statistics().laterMonths();
  QSignalSpy notices(widget.get(), &CalendarWidget::propertyChanged);
  QSignalSpy selected(widget.get(), &CalendarWidget::newDateSelected);

  QString message;
  QVERIFY(!widget->restoreProperties(saved, &message));
  QVERIFY2(message.contains(error), qPrintable(message));
  QCOMPARE(widget->saveProperties(), before);
  QCOMPARE(widget->dateSelected(), kLateDate);
  QCOMPARE(widget->statistics().laterMonths(), laterMonths);
  QCOMPARE(notices.count(), 0);
  QCOMPARE(selected.count(), 0);
}

// The automation's system colours 0x800000NN read back, and are painted, as
// the host palette's colours; a new palette shows through.
void CalendarWidgetTest::systemColoursAreThePalettesColours_data() {
  QTest::addColumn<uint>("colour");
  QTest::addColumn<QPalette::ColorRole>("role");
  QTest::newRow("window") << 0x80000005U << QPalette::Base;
  QTest::newRow("window text") << 0x80000008U << QPalette::Text;
  QTest::newRow("highlight") << 0x8000000DU << QPalette::Highlight;
  QTest::newRow("button face") << 0x8000000FU << QPalette::Button;
}

void CalendarWidgetTest::systemColoursAreThePalettesColours() {
  QFETCH(uint, colour);
  QFETCH(QPalette::ColorRole, role);
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);
  QWidget& grid = Child(*widget, "CalGrid");

  widget->invoke("BriteBackColor", {colour});
  widget->invoke("RefreshGrid");
  QCOMPARE(widget->invoke("BriteBackColor"), QVariant(colour));
  QCOMPARE(widget->briteBackColor(), widget->palette().color(role));
  QCOMPARE(PaintedBackground(grid, 2, 3), widget->palette().color(role));  // 12 January

  QPalette palette = widget->palette();
  palette.setColor(role, QColor(10, 20, 30));
  widget->setPalette(palette);
  QCOMPARE(widget->briteBackColor(), QColor(10, 20, 30));
  QCOMPARE(PaintedBackground(grid, 2, 3), QColor(10, 20, 30));
}

// Under the System scheme a dark palette gives a dark face, and a palette
// change shows at once; a disabled control paints with the palette's
// disabled colours in either scheme.
void CalendarWidgetTest::systemSchemeFollowsADarkPaletteAndDisabledLooksDisabled() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Regular);  // January 2000, shown from 26 December
  QWidget& grid = Child(*widget, "CalGrid");
  QWidget& heading = Child(*widget, "HeadGrid");
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
  dark.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
  dark.setColor(QPalette::ButtonText, Qt::white);
  dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x10, 0x10, 0x10));
  dark.setColor(QPalette::Disabled, QPalette::Button, QColor(0x50, 0x50, 0x50));
  widget->setPalette(dark);

  QCOMPARE(PaintedBackground(grid, 2, 3), QColor(0x00, 0xFF, 0xFF));  // Classic: the colours
  widget->setColorScheme(CalendarWidget::System);
  QCOMPARE(widget->colorScheme(), CalendarWidget::System);
  QCOMPARE(PaintedBackground(grid, 2, 3), QColor(0x20, 0x20, 0x20));  // January, odd: Base
  QCOMPARE(PaintedBackground(grid, 0, 3), QColor(0x30, 0x30, 0x30));  // December, even
  QCOMPARE(heading.grab().toImage().pixelColor(heading.width() / 14, 2), QColor(0x40, 0x40, 0x40));

  QPalette lighter = dark;
  lighter.setColor(QPalette::Active, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
  lighter.setColor(QPalette::Inactive, QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
  widget->setPalette(lighter);
  QCOMPARE(PaintedBackground(grid, 2, 3), QColor(0xE0, 0xE0, 0xE0));

  for (const CalendarWidget::ColorScheme scheme :
       {CalendarWidget::System, CalendarWidget::Classic}) {
    widget->setColorScheme(scheme);
    widget->setEnabled(false);
    QCOMPARE(PaintedBackground(grid, 2, 3), QColor(0x10, 0x10, 0x10));
    QCOMPARE(heading.grab().toImage().pixelColor(heading.width() / 14, 2),
             QColor(0x50, 0x50, 0x50));
    widget->setEnabled(true);
  }
}

void CalendarWidgetTest::enabledIsTheWidgetsOwn() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  QSignalSpy notices(widget.get(), &CalendarWidget::propertyChanged);

  widget->setEnabled(false);
  QCOMPARE(widget->invoke("Enabled"), QVariant(false));
  QVERIFY(!Child(*widget, "CalGrid").isEnabled());
  QCOMPARE(FirstArguments(notices), QStringList{"Enabled"});

  notices.clear();
  widget->invoke("Enabled", {true});
  QVERIFY(widget->isEnabled());
  QVERIFY(Child(*widget, "CalGrid").isEnabled());
  QCOMPARE(FirstArguments(notices), QStringList{"Enabled"});
}

void CalendarWidgetTest::childrenKeepTheControlsNames() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  for (const char* name :
       {"CalGrid", "HeadGrid", "cboMonths", "cboYears", "updnMonths", "updnYears"}) {
    QVERIFY2(Child(*widget, name).isVisible(), name);
  }
}

// At its minimum size the month list and the year box still show their
// entries, the spinners stand clear of them, and each row of days keeps a
// line of text.
void CalendarWidgetTest::sizeHintsKeepEveryChildUsable() {
  const auto widget = ShownWidget();
  QVERIFY(widget);
  const int dpiX = widget->logicalDpiX();
  const int dpiY = widget->logicalDpiY();
  QCOMPARE(widget->sizeHint(), QSize(qRound(3345.0 * dpiX / 1440), qRound(2985.0 * dpiY / 1440)));
  QCOMPARE(widget->size(), widget->sizeHint());

  const QSize minimum = widget->minimumSizeHint();
  QVERIFY(minimum.width() <= widget->sizeHint().width());
  QVERIFY(minimum.height() < widget->sizeHint().height());
  widget->resize(minimum);
  const QWidget& months = Child(*widget, "cboMonths");
  const QWidget& years = Child(*widget, "cboYears");
  const QWidget& yearSpinner = Child(*widget, "updnYears");
  const QWidget& grid = Child(*widget, "CalGrid");
  QVERIFY(months.width() >= months.minimumSizeHint().width());
  QVERIFY(years.width() >= years.minimumSizeHint().width());
  QVERIFY(months.geometry().right() < yearSpinner.geometry().left());
  QVERIFY(yearSpinner.geometry().right() < years.geometry().left());
  QVERIFY(grid.height() / 6 >= grid.fontMetrics().height());
}

QTEST_MAIN(CalendarWidgetTest)
#include "calendar_widget_test.moc"
