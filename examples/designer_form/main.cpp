// A form made in Qt Designer with an Orvanta calendar on it, shown as uic
// built it into this program, or as QUiLoader builds it from the .ui file at
// run time.
//
//   designer_form [--load FORM.ui] [--quit]
//
// Prints the calendar properties that the form sets, one "name value" a
// line. --load builds the form from FORM.ui with QUiLoader, which creates
// the calendar through its Qt Designer plugin: put the plugin's folder on
// Qt's plugin path (QT_PLUGIN_PATH=<prefix>/<libdir>/qt6/plugins, libdir
// being lib/x86_64-linux-gnu on Debian amd64). --quit exits after printing
// instead of showing the form.

#include <orvanta/calendar_widget.h>

#include <QApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QDate>
#include <QFile>
#include <QMetaProperty>
#include <QUiLoader>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "ui_form.h"

namespace {

// A property's value as text: enumerations by name, colours as #rrggbb,
// dates as YYYY-MM-DD.
QString Text(const QObject& object, const char* name) {
  const QMetaObject& meta = *object.metaObject();
  const QMetaProperty property = meta.property(meta.indexOfProperty(name));
  const QVariant value = object.property(name);
  if (property.isEnumType())
    return QString::fromLatin1(property.enumerator().valueToKey(value.toInt()));
  if (value.userType() == QMetaType::QColor) return value.value<QColor>().name();
  if (value.userType() == QMetaType::QDate) return value.toDate().toString(Qt::ISODate);
  if (value.userType() == QMetaType::Bool) return value.toBool() ? "true" : "false";
  return value.toString();
}

// By name only: a calendar QUiLoader made comes from the plugin, which
// holds a copy of its own when the library is static.
void Print(const QWidget& form) {
  const auto* calendar = form.findChild<QWidget*>(QStringLiteral("calendar"));
  if (calendar == nullptr) {
    std::fprintf(stderr, "designer_form: the form holds no widget named calendar\n");
    return;
  }
  std::printf("class %s\n", calendar->metaObject()->className());
  for (const char* name : {"dateSelected", "calendarType", "firstDayOfWeek", "yearSpan",
                           "monthRange", "hiliteHolidays", "holidays", "briteBackColor"}) {
    std::printf("%s %s\n", name, qPrintable(Text(*calendar, name)));
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("A Qt Designer form with an Orvanta calendar, built by uic or QUiLoader"));
  parser.addHelpOption();
  const QCommandLineOption load(QStringLiteral("load"),
                                QStringLiteral("Build the form from FILE with QUiLoader."),
                                QStringLiteral("FILE"));
  const QCommandLineOption quit(QStringLiteral("quit"),
                                QStringLiteral("Print the calendar's properties and exit."));
  parser.addOptions({load, quit});
  parser.process(app);

  std::unique_ptr<QWidget> form;
  if (parser.isSet(load)) {
    QFile file(parser.value(load));
    if (!file.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "designer_form: cannot read %s\n", qPrintable(file.fileName()));
      return 1;
    }
    QUiLoader loader;
    form.reset(loader.load(&file));
    if (!form) {
      std::fprintf(stderr, "designer_form: %s: %s\n", qPrintable(file.fileName()),
                   qPrintable(loader.errorString()));
      return 1;
    }
    // Without the plugin, QUiLoader puts a plain QWidget in its place.
    const auto* calendar = form->findChild<QWidget*>(QStringLiteral("calendar"));
    if (calendar == nullptr ||
        qstrcmp(calendar->metaObject()->className(), "orvanta::CalendarWidget") != 0) {
      std::fprintf(stderr,
                   "designer_form: no calendar control; is the Designer plugin's folder on "
                   "QT_PLUGIN_PATH?\n");
      return 1;
    }
  } else {
    form = std::make_unique<QWidget>();
    Ui::CalendarForm ui;
    ui.setupUi(form.get());
  }
  Print(*form);
  if (parser.isSet(quit)) return 0;
  form->show();
  return app.exec();
}
