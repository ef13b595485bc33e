// The Designer plugin as Qt Designer and QUiLoader meet it, design mode, and
// the task menu's Options... recording through a stand-in for Designer's
// form window.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPluginLoader>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>
#include <utility>
#include <vector>

#include "designer/property_pages_edit.h"
#include "orvanta/calendar_widget.h"
#include "support/qt_drivers.h"

namespace {

using orvanta::CalendarWidget;
using orvanta::designer::EditWithPropertyPages;
using orvanta::designer::FormPropertyWriter;
using orvanta::designer::PropertyPagesEdit;
using orvanta::testing::WhenModal;

const QDate kToday(2000, 1, 15);

// What Designer's form window would record: commands of property writes.
// Like Designer's command, a write sets the widget; it also notes what the
// widget held just before, which is what undo would give back.
class RecordingWriter final : public FormPropertyWriter {
 public:
  struct Write {
    QString name;
    QVariant value;
    QVariant before;
  };

  void BeginCommand(const QString& description) override {
    descriptions.push_back(description);
    commands.emplace_back();
    open = true;
  }
  void WriteProperty(QWidget& widget, const QString& name, const QVariant& value) override {
    if (!open) unbracketed = true;
    if (!commands.empty()) {
      commands.back().push_back({name, value, widget.property(name.toUtf8().constData())});
    }
    widget.setProperty(name.toUtf8().constData(), value);
  }
  void EndCommand() override { open = false; }

  QStringList Names(std::size_t command) const {
    QStringList names;
    for (const Write& write : commands.at(command)) names << write.name;
    return names;
  }

  std::vector<QString> descriptions;
  std::vector<std::vector<Write>> commands;
  bool open = false;
  bool unbracketed = false;
};

QDialogButtonBox* Buttons(QWidget& sheet) {
  return sheet.findChild<QDialogButtonBox*>();
}

void Press(QWidget& sheet, QDialogButtonBox::StandardButton which) {
  Buttons(sheet)->button(which)->click();
}

// The next entry of one of the Options page's lists, as a user picks it.
void PickNext(QWidget& sheet, const char* list) {
  QTest::keyClick(sheet.findChild<QComboBox*>(QString::fromLatin1(list)), Qt::Key_Down);
}

}  // namespace

class DesignerPluginTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void pluginTellsDesignerWhatItOffers();
  void domXmlPlacesTheControlAtItsDefaultSize();
  void widgetOutsideDesignerIsTheLiveControl();
  void uiFormLoadsThroughThePlugin();
  void designModeKeepsInputAndMessagesAway();

  void commitWritesEachChangedPropertyOnce();
  void commitWithNothingChangedWritesNothing();
  void applyIsRecordedAndCancelIsNot();
  void okRecordsWhatWasNotYetApplied();

 private:
  std::unique_ptr<QPluginLoader> loader_;
  QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

void DesignerPluginTest::init() {
  loader_ = std::make_unique<QPluginLoader>(QStringLiteral(PLUGIN_FILE));
  QObject* instance = loader_->instance();
  QVERIFY2(instance != nullptr, qPrintable(loader_->errorString()));
  plugin_ = qobject_cast<QDesignerCustomWidgetInterface*>(instance);
  QVERIFY(plugin_ != nullptr);
}

void DesignerPluginTest::cleanup() {
  plugin_ = nullptr;
  loader_.reset();  // the instance stays loaded for the next test
}

void DesignerPluginTest::pluginTellsDesignerWhatItOffers() {
  QCOMPARE(loader_->metaData().value("IID").toString(),
           QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
  QCOMPARE(plugin_->name(), QStringLiteral("orvanta::CalendarWidget"));
  QCOMPARE(plugin_->group(), QStringLiteral("Orvanta Calendar"));
  QCOMPARE(plugin_->includeFile(), QStringLiteral("orvanta/calendar_widget.h"));
  QVERIFY(!plugin_->isContainer());
  QVERIFY(!plugin_->toolTip().isEmpty());
  QVERIFY(plugin_->whatsThis().size() > plugin_->toolTip().size());
  const QIcon icon = plugin_->icon();
  QVERIFY(!icon.isNull());
  QVERIFY(!icon.pixmap(16, 16).isNull());
}

void DesignerPluginTest::domXmlPlacesTheControlAtItsDefaultSize() {
  QXmlStreamReader xml(plugin_->domXml());
  QString widgetClass, widgetName;
  QSize size;
  QStringList elements;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    elements << xml.name().toString();
    if (xml.name() == QLatin1String("widget")) {
      widgetClass = xml.attributes().value("class").toString();
      widgetName = xml.attributes().value("name").toString();
    } else if (xml.name() == QLatin1String("width")) {
      size.setWidth(xml.readElementText().toInt());
    } else if (xml.name() == QLatin1String("height")) {
      size.setHeight(xml.readElementText().toInt());
    }
  }
  QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
  QCOMPARE(elements.value(0), QStringLiteral("ui"));
  QCOMPARE(widgetClass, plugin_->name());
  QCOMPARE(widgetName, QStringLiteral("calendar"));
  const std::unique_ptr<QWidget> widget(plugin_->createWidget(nullptr));
  QCOMPARE(size, widget->sizeHint());
  QVERIFY(size.width() > 100 && size.height() > 100);
}

// QUiLoader creates its widgets through the plugin and never initializes
// it with a form editor: the control must act as at run time.
void DesignerPluginTest::widgetOutsideDesignerIsTheLiveControl() {
  plugin_->initialize(nullptr);
  QVERIFY(plugin_->isInitialized());
  const std::unique_ptr<QWidget> widget(plugin_->createWidget(nullptr));
  QCOMPARE(widget->metaObject()->className(), "orvanta::CalendarWidget");
  QVERIFY(widget->setProperty("calendarType", 2));
  QCOMPARE(widget->property("calendarType").toInt(), 2);
  auto* grid = widget->findChild<QWidget*>(QStringLiteral("CalGrid"));
  QVERIFY(grid != nullptr);
  QVERIFY(!grid->testAttribute(Qt::WA_TransparentForMouseEvents));
  QVERIFY(grid->focusPolicy() != Qt::NoFocus);
}

void DesignerPluginTest::uiFormLoadsThroughThePlugin() {
  QUiLoader loader;
  loader.clearPluginPaths();
  loader.addPluginPath(QStringLiteral(PLUGIN_DIR));
  QVERIFY(loader.availableWidgets().contains(QStringLiteral("orvanta::CalendarWidget")));

  QFile file(QStringLiteral(FORM_FILE));
  QVERIFY(file.open(QIODevice::ReadOnly));
  const std::unique_ptr<QWidget> form(loader.load(&file));
  QVERIFY2(form != nullptr, qPrintable(loader.errorString()));
  auto* calendar = form->findChild<QWidget*>(QStringLiteral("calendar"));
  QVERIFY(calendar != nullptr);
  QCOMPARE(calendar->metaObject()->className(), "orvanta::CalendarWidget");

  // One property of each kind the form sets; the rest keep their defaults.
  const struct {
    const char* name;
    QVariant expected;
  } rows[] = {
      {"dateSelected", QDate(2024, 12, 25)},
      {"calendarType", int{CalendarWidget::Regular}},
      {"firstDayOfWeek", int{Qt::Monday}},
      {"yearSpan", 6},
      {"monthRange", 3},
      {"hiliteHolidays", true},
      {"holidays", QStringLiteral("17|1/1,12/25,|")},
      {"briteBackColor", QColor(255, 255, 192)},
      {"firstMonthOfYear", int{CalendarWidget::January}},
      {"showDateStatistics", false},
  };
  for (const auto& row : rows) {
    QVariant actual = calendar->property(row.name);
    if (actual.metaType().flags() & QMetaType::IsEnumeration) actual = actual.toInt();
    QVERIFY2(actual == row.expected,
             qPrintable(QStringLiteral("%1: %2").arg(row.name, actual.toString())));
  }
}

void DesignerPluginTest::designModeKeepsInputAndMessagesAway() {
  CalendarWidget calendar(kToday);
  calendar.setDateSelected(kToday);
  calendar.show();
  auto* grid = calendar.findChild<QWidget*>(QStringLiteral("CalGrid"));
  QVERIFY(grid != nullptr);
  QVERIFY(QTest::qWaitForWindowExposed(&calendar));
  QList<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> livePolicies;
  for (QWidget* child : calendar.findChildren<QWidget*>()) {
    livePolicies.append({child, child->focusPolicy()});
  }

  calendar.setDesignMode(true);
  QVERIFY(calendar.designMode());
  for (QWidget* child : calendar.findChildren<QWidget*>()) {
    if (child->window() != calendar.window()) continue;
    QVERIFY2(child->testAttribute(Qt::WA_TransparentForMouseEvents),
             qPrintable(child->objectName()));
    QCOMPARE(child->focusPolicy(), Qt::NoFocus);
  }
  // Clicks and keys sent to the day grid directly do nothing: the first
  // cell is 26 December 1999.
  const QPoint firstCell(grid->width() / 14, grid->height() / 12);
  QTest::mouseClick(grid, Qt::LeftButton, {}, firstCell);
  QTest::keyClick(grid, Qt::Key_Right);
  QCOMPARE(calendar.dateSelected(), kToday);

  // A refused date raises no message box; the property editor hears of it.
  // A box that did open would be closed by the guard, which goes with this
  // scope so that it cannot close a later test's dialog.
  int boxes = 0;
  QTimer guard;
  guard.setSingleShot(true);
  connect(&guard, &QTimer::timeout, [&boxes] {
    if (QWidget* box = QApplication::activeModalWidget()) {
      ++boxes;
      box->close();
    }
  });
  guard.start(50);
  QSignalSpy refusals(&calendar, &CalendarWidget::propertyChanged);
  calendar.setDateSelected(QDate(100, 6, 1));
  QCOMPARE(boxes, 0);
  QCOMPARE(calendar.dateSelected(), kToday);
  QCOMPARE(refusals.count(), 1);

  // Properties still show on the face, and no child takes the focus (no
  // focus frame on the day grid).
  calendar.setCalendarType(CalendarWidget::Regular);
  calendar.setDateSelected(QDate(2000, 2, 1));
  calendar.setDateSelected(kToday);
  QCOMPARE(calendar.calendarType(), CalendarWidget::Regular);
  for (QWidget* child : calendar.findChildren<QWidget*>()) {
    QVERIFY2(!child->hasFocus(), qPrintable(child->objectName()));
  }

  calendar.setDesignMode(false);
  QVERIFY(!calendar.designMode());
  QVERIFY(!grid->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Every child has its own focus policy back, the year box's line edit
  // (its focus proxy) included.
  for (const auto& [child, policy] : livePolicies) {
    QVERIFY(child != nullptr);
    QVERIFY2(child->focusPolicy() == policy, qPrintable(child->objectName()));
  }
  QTest::mouseClick(grid, Qt::LeftButton, {}, firstCell);
  QCOMPARE(calendar.dateSelected(), QDate(1999, 12, 26));
}

void DesignerPluginTest::commitWritesEachChangedPropertyOnce() {
  CalendarWidget calendar(kToday);
  RecordingWriter writer;
  PropertyPagesEdit edit(calendar, writer);
  // What the pages' apply does: every option through its setter, changed
  // or not, one more than once.
  calendar.setMonthRange(6);
  calendar.setMonthRange(12);
  calendar.setMonthRange(6);
  calendar.setCalendarType(CalendarWidget::Regular);
  calendar.setYearSpan(calendar.yearSpan());
  calendar.setHolidays(QStringLiteral("17|7/4,|"));
  calendar.setBriteBackColor(QColor(255, 0, 0));

  QCOMPARE(edit.Commit(),
           (QStringList{"calendarType", "monthRange", "briteBackColor", "holidays"}));
  QCOMPARE(writer.commands.size(), std::size_t{1});
  QCOMPARE(writer.descriptions.front(), QStringLiteral("Options"));
  QVERIFY(!writer.unbracketed && !writer.open);
  const struct {
    QVariant value;
    QVariant before;
  } expected[] = {
      {QVariant::fromValue(CalendarWidget::Regular), QVariant::fromValue(CalendarWidget::Fiscal)},
      {6, 12},
      {QColor(255, 0, 0), QColor(0, 255, 255)},
      {QStringLiteral("17|7/4,|"), QStringLiteral("17|")},
  };
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    const RecordingWriter::Write& write = writer.commands[0][i];
    QCOMPARE(write.value, expected[i].value);
    // Undo gives back what the widget held before the pages applied.
    QCOMPARE(write.before, expected[i].before);
  }
  QCOMPARE(calendar.calendarType(), CalendarWidget::Regular);
  QCOMPARE(calendar.monthRange(), 6);

  // A later commit writes only what changed since.
  calendar.setMonthRange(6);
  calendar.setFirstDayOfWeek(Qt::Monday);
  QCOMPARE(edit.Commit(), QStringList{"firstDayOfWeek"});
  QCOMPARE(writer.commands.size(), std::size_t{2});
}

void DesignerPluginTest::commitWithNothingChangedWritesNothing() {
  CalendarWidget calendar(kToday);
  RecordingWriter writer;
  PropertyPagesEdit edit(calendar, writer);
  calendar.setCalendarType(CalendarWidget::Regular);
  calendar.setCalendarType(CalendarWidget::Fiscal);
  calendar.setMonthRange(calendar.monthRange());
  QVERIFY(edit.Commit().isEmpty());
  QVERIFY(writer.commands.empty());
}

void DesignerPluginTest::applyIsRecordedAndCancelIsNot() {
  CalendarWidget calendar(kToday);
  calendar.show();
  RecordingWriter writer;
  auto recordedAtApply = std::make_shared<QStringList>();
  WhenModal([&writer, recordedAtApply](QWidget* sheet) {
    PickNext(*sheet, "cboOptions(0)");  // Fiscal to Regular
    Press(*sheet, QDialogButtonBox::Apply);
    if (!writer.commands.empty()) *recordedAtApply = writer.Names(0);
    PickNext(*sheet, "cboOptions(1)");  // Sunday to Monday, never applied
    Press(*sheet, QDialogButtonBox::Cancel);
  });
  EditWithPropertyPages(calendar, writer);

  QCOMPARE(*recordedAtApply, QStringList{"calendarType"});
  QCOMPARE(writer.commands.size(), std::size_t{1});
  QCOMPARE(calendar.calendarType(), CalendarWidget::Regular);
  QCOMPARE(calendar.firstDayOfWeek(), Qt::Sunday);
  QVERIFY(QApplication::activeModalWidget() == nullptr);

  // Cancel alone records nothing and leaves the control as it was.
  WhenModal([](QWidget* sheet) {
    PickNext(*sheet, "cboOptions(2)");
    QTest::keyClick(sheet->findChild<QCheckBox*>(QStringLiteral("chkStats")), Qt::Key_Space);
    Press(*sheet, QDialogButtonBox::Cancel);
  });
  EditWithPropertyPages(calendar, writer);
  QCOMPARE(writer.commands.size(), std::size_t{1});
  QCOMPARE(calendar.firstMonthOfYear(), CalendarWidget::January);
  QVERIFY(!calendar.showDateStatistics());
}

void DesignerPluginTest::okRecordsWhatWasNotYetApplied() {
  CalendarWidget calendar(kToday);
  calendar.show();
  RecordingWriter writer;
  WhenModal([](QWidget* sheet) {
    PickNext(*sheet, "cboOptions(3)");  // 4-4-5 to 13x4
    Press(*sheet, QDialogButtonBox::Apply);
    QTest::keyClick(sheet->findChild<QCheckBox*>(QStringLiteral("chkHilite")), Qt::Key_Space);
    Press(*sheet, QDialogButtonBox::Ok);
  });
  EditWithPropertyPages(calendar, writer);

  QCOMPARE(writer.commands.size(), std::size_t{2});
  QCOMPARE(writer.Names(0), QStringList{"lengthOfFiscalMonth"});
  QCOMPARE(writer.Names(1), QStringList{"hiliteHolidays"});
  QCOMPARE(writer.commands[1][0].value, QVariant(true));
  QCOMPARE(calendar.lengthOfFiscalMonth(), CalendarWidget::ThirteenByFour);
  QVERIFY(calendar.hiliteHolidays());
}

QTEST_MAIN(DesignerPluginTest)
#include "designer_plugin_test.moc"
