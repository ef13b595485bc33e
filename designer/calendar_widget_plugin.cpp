#include "calendar_widget_plugin.h"

#include <QPointer>
#include <QTimer>
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QExtensionManager>

#include "calendar_icon.h"
#include "options_task_menu.h"
#include "orvanta/calendar_widget.h"

namespace orvanta::designer {
namespace {

bool OnFormWindow(QWidget* widget) {
  return widget != nullptr && QDesignerFormWindowInterface::findFormWindow(widget) != nullptr;
}

}  // namespace

CalendarWidgetPlugin::CalendarWidgetPlugin(QObject* parent) : QObject(parent) {}

QString CalendarWidgetPlugin::name() const {
  return QStringLiteral("orvanta::CalendarWidget");
}

QString CalendarWidgetPlugin::group() const {
  return QStringLiteral("Orvanta Calendar");
}

QString CalendarWidgetPlugin::toolTip() const {
  return QStringLiteral("Orvanta Calendar: a Regular or Fiscal month to pick a date from");
}

QString CalendarWidgetPlugin::whatsThis() const {
  return QStringLiteral(
      "The Orvanta calendar control. It shows one month of a Regular calendar, or one month or "
      "period of a Fiscal calendar of whole weeks (4-4-5, 4-5-4, 5-4-4 or 13x4), lets the user "
      "pick a date and computes the date's statistics: week, month, quarter and year numbers and "
      "bounds. It knows weekend days and holidays. \"Options...\" in its context menu opens its "
      "property pages.");
}

QString CalendarWidgetPlugin::includeFile() const {
  return QStringLiteral("orvanta/calendar_widget.h");
}

QIcon CalendarWidgetPlugin::icon() const {
  return CalendarIcon();
}

bool CalendarWidgetPlugin::isContainer() const {
  return false;
}

QWidget* CalendarWidgetPlugin::createWidget(QWidget* parent) {
  auto* calendar = new CalendarWidget(parent);
  if (core_ == nullptr) return calendar;
  if (OnFormWindow(parent)) {
    calendar->setDesignMode(true);
  } else {
    // Designer may give the form its parent only once it is built.
    QTimer::singleShot(0, calendar, [calendar] {
      if (OnFormWindow(calendar)) calendar->setDesignMode(true);
    });
  }
  return calendar;
}

bool CalendarWidgetPlugin::isInitialized() const {
  return initialized_;
}

void CalendarWidgetPlugin::initialize(QDesignerFormEditorInterface* core) {
  if (initialized_) return;
  initialized_ = true;
  core_ = core;
  if (core_ == nullptr) return;
  QExtensionManager* manager = core_->extensionManager();
  manager->registerExtensions(new OptionsTaskMenuFactory(manager),
                              Q_TYPEID(QDesignerTaskMenuExtension));
}

QString CalendarWidgetPlugin::domXml() const {
  if (domXml_.isEmpty()) {
    // The default size is twips at the screen's DPI, so it is asked of a
    // control rather than written down.
    const QSize size = CalendarWidget().sizeHint();
    domXml_ = QStringLiteral(
                  "<ui language=\"c++\">\n"
                  " <widget class=\"orvanta::CalendarWidget\" name=\"calendar\">\n"
                  "  <property name=\"geometry\">\n"
                  "   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>\n"
                  "  </property>\n"
                  " </widget>\n"
                  "</ui>\n")
                  .arg(size.width())
                  .arg(size.height());
  }
  return domXml_;
}

}  // namespace orvanta::designer
