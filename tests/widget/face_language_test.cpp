// The face in the user's language: names and digits as QLocale gives them,
// the widget's own locale followed unless a host chose Locale, only a chosen
// Locale saved, a right-to-left locale mirrored, and a year typed in the
// locale's digits. Public header, Qt's accessibility and children by name.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <memory>

#include "orvanta/calendar_widget.h"

namespace {

using orvanta::CalendarWidget;

const QDate kToday(2024, 5, 17);

std::unique_ptr<CalendarWidget> ShownWidget(const QLocale& locale) {
  auto widget = std::make_unique<CalendarWidget>(kToday);
  widget->setCalendarType(CalendarWidget::Regular);
  widget->setLocale(locale);
  widget->resize(widget->sizeHint());
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget.get())) return nullptr;
  return widget;
}

template <typename T = QWidget>
T& Child(const CalendarWidget& widget, const char* name) {
  auto* child = widget.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("no child %s", name);
  return *child;
}

QAccessibleInterface* Cell(QWidget& grid, int row, int col) {
  QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&grid);
  return access != nullptr && access->tableInterface() != nullptr
             ? access->tableInterface()->cellAt(row, col)
             : nullptr;
}

QString CellText(QWidget& grid, int row, int col) {
  QAccessibleInterface* cell = Cell(grid, row, col);
  return cell != nullptr ? cell->text(QAccessible::Name) : QString();
}

QStringList Entries(const QComboBox& combo) {
  QStringList entries;
  for (int i = 0; i < combo.count(); ++i) entries << combo.itemText(i);
  return entries;
}

QString Year(const QLocale& locale, int year) {
  QLocale plain = locale;
  plain.setNumberOptions(QLocale::OmitGroupSeparator);
  return plain.toString(year);
}

}  // namespace

class FaceLanguageTest final : public QObject {
  Q_OBJECT

 private slots:
  void namesAndDigitsAreTheLocales_data();
  void namesAndDigitsAreTheLocales();
  void fiscalEntriesNameTheLocalesShortMonths();
  void theCLocaleKeepsTheControlsEnglish();
  void followsTheWidgetsLocaleUnlessAHostChoseOne();
  void rightToLeftMirrorsTheFace();
  void yearBoxTakesTheLocalesDigits();
};

void FaceLanguageTest::namesAndDigitsAreTheLocales_data() {
  QTest::addColumn<QString>("name");
  for (const char* name :
       {"de_DE", "fr_FR", "es_ES", "ja_JP", "zh_CN", "ar_EG", "ru_RU", "ko_KR"}) {
    QTest::newRow(name) << QString::fromLatin1(name);
  }
}

void FaceLanguageTest::namesAndDigitsAreTheLocales() {
  QFETCH(QString, name);
  const QLocale locale(name);
  const auto widget = ShownWidget(locale);
  QVERIFY(widget);

  QStringList months;
  for (int m = 1; m <= 12; ++m) months << locale.standaloneMonthName(m, QLocale::LongFormat);
  QCOMPARE(Entries(Child<QComboBox>(*widget, "cboMonths")), months);
  QCOMPARE(Child<QComboBox>(*widget, "cboYears").currentText(), Year(locale, 2024));

  // The heading names each weekday in one of the locale's forms, the same
  // form throughout, from Sunday (the control's default first day).
  QWidget& heading = Child(*widget, "HeadGrid");
  int formsMatched = 0;
  for (const QLocale::FormatType form :
       {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
    bool all = true;
    for (int c = 0; c < 7; ++c) {
      const int qtDay = c == 0 ? 7 : c;
      all = all && CellText(heading, 0, c) == locale.dayName(qtDay, form);
    }
    formsMatched += all ? 1 : 0;
  }
  QVERIFY2(formsMatched >= 1, qPrintable(CellText(heading, 0, 0)));

  // Day cells are named by their dates, so the digits are checked through
  // the week column, which names its numbers: 17 May 2024 is in the third
  // row of days (row 3 of the column, under the corner).
  widget->setShowWeekNumbers(true);
  const QString week = CellText(Child(*widget, "WeekGrid"), 3, 0);
  QVERIFY2(week.contains(locale.toString(widget->statistics().weekNumber())), qPrintable(week));
}

void FaceLanguageTest::fiscalEntriesNameTheLocalesShortMonths() {
  const QLocale locale(QStringLiteral("de_DE"));
  const auto widget = ShownWidget(locale);
  QVERIFY(widget);
  widget->setCalendarType(CalendarWidget::Fiscal);
  const QStringList entries = Entries(Child<QComboBox>(*widget, "cboMonths"));
  QCOMPARE(entries.size(), 12);
  QCOMPARE(entries[2], QStringLiteral("3 (") + locale.standaloneMonthName(3, QLocale::ShortFormat) +
                           QStringLiteral(")"));
}

void FaceLanguageTest::theCLocaleKeepsTheControlsEnglish() {
  const auto widget = ShownWidget(QLocale::c());
  QVERIFY(widget);
  QCOMPARE(Entries(Child<QComboBox>(*widget, "cboMonths")).first(), QStringLiteral("January"));
  QWidget& heading = Child(*widget, "HeadGrid");
  QCOMPARE(CellText(heading, 0, 0).left(2), QStringLiteral("Su"));
  QCOMPARE(Child<QComboBox>(*widget, "cboYears").currentText(), QStringLiteral("2024"));
}

// A form saved on a German desktop must not force German elsewhere: only a
// Locale a host chose is saved, and it wins over the widget's own.
void FaceLanguageTest::followsTheWidgetsLocaleUnlessAHostChoseOne() {
  const auto widget = ShownWidget(QLocale(QStringLiteral("de_DE")));
  QVERIFY(widget);
  const auto firstMonth = [&] { return Entries(Child<QComboBox>(*widget, "cboMonths")).first(); };
  QCOMPARE(firstMonth(), QStringLiteral("Januar"));
  QVERIFY(!widget->saveProperties().contains(QStringLiteral("Locale")));

  widget->invoke(QStringLiteral("Locale"), {QStringLiteral("fr_FR")});
  QCOMPARE(firstMonth(), QStringLiteral("janvier"));
  QCOMPARE(widget->saveProperties().value(QStringLiteral("Locale")).toString(),
           QStringLiteral("fr_FR"));
  widget->setLocale(QLocale(QStringLiteral("es_ES")));
  QCOMPARE(firstMonth(), QStringLiteral("janvier"));

  widget->invoke(QStringLiteral("Locale"), {QString()});
  QCOMPARE(firstMonth(), QStringLiteral("enero"));

  QVERIFY(widget->restoreProperties(
      {{QStringLiteral("CalendarType"), 2}, {QStringLiteral("Locale"), QStringLiteral("de_DE")}}));
  QCOMPARE(firstMonth(), QStringLiteral("Januar"));
}

void FaceLanguageTest::rightToLeftMirrorsTheFace() {
  const auto widget = ShownWidget(QLocale(QStringLiteral("ar_EG")));
  QVERIFY(widget);
  widget->setShowWeekNumbers(true);
  QWidget& days = Child(*widget, "CalGrid");
  QVERIFY(days.isRightToLeft());
  // The first weekday's column is the rightmost; the week column stands at
  // the right of the days; the month list at the right of the year box.
  QVERIFY(Cell(days, 0, 0)->rect().left() > Cell(days, 0, 6)->rect().left());
  QVERIFY(Child(*widget, "WeekGrid").geometry().left() >= days.geometry().right());
  QVERIFY(Child(*widget, "cboMonths").geometry().left() >
          Child(*widget, "cboYears").geometry().left());

  // Back to a left-to-right locale, everything returns.
  widget->setLocale(QLocale(QStringLiteral("de_DE")));
  QVERIFY(!days.isRightToLeft());
  QVERIFY(Cell(days, 0, 0)->rect().left() < Cell(days, 0, 6)->rect().left());
  QVERIFY(Child(*widget, "WeekGrid").geometry().right() <= days.geometry().left());
}

void FaceLanguageTest::yearBoxTakesTheLocalesDigits() {
  const QLocale arabic(QStringLiteral("ar_EG"));
  const auto widget = ShownWidget(arabic);
  QVERIFY(widget);
  auto& years = Child<QComboBox>(*widget, "cboYears");
  QLineEdit* edit = years.lineEdit();
  QVERIFY(edit != nullptr);
  for (const auto& [typed, year] :
       {std::pair{Year(arabic, 2010), 2010}, std::pair{QStringLiteral("2011"), 2011}}) {
    years.setFocus();
    edit->selectAll();
    // Typed as a keyboard of the locale types: one key per character.
    for (const QChar digit : typed) {
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(digit), Qt::NoModifier);
    }
    QCOMPARE(widget->dateSelected().year(), year);
    QCOMPARE(years.currentText(), Year(arabic, year));
  }
}

QTEST_MAIN(FaceLanguageTest)
#include "face_language_test.moc"
