// "Options..." in the task menu Qt Designer shows for a CalendarWidget on a
// form (its context menu; also its preferred edit action): the property
// pages at design time, whose OK and Apply go through the form window's
// cursor.
#pragma once

#include <QAction>
#include <QList>
#include <QPointer>
#include <QtDesigner/QDesignerTaskMenuExtension>
#include <QtDesigner/QExtensionFactory>

#include "orvanta/calendar_widget.h"

namespace orvanta::designer {

class OptionsTaskMenu : public QObject, public QDesignerTaskMenuExtension {
  Q_OBJECT
  Q_INTERFACES(QDesignerTaskMenuExtension)

 public:
  OptionsTaskMenu(CalendarWidget* widget, QObject* parent);

  QAction* preferredEditAction() const override;
  QList<QAction*> taskActions() const override;

 private:
  void editOptions();

  QPointer<CalendarWidget> widget_;
  QAction* options_;
};

// Makes an OptionsTaskMenu for each CalendarWidget Designer asks about.
class OptionsTaskMenuFactory : public QExtensionFactory {
  Q_OBJECT

 public:
  explicit OptionsTaskMenuFactory(QExtensionManager* parent = nullptr);

 protected:
  QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override;
};

}  // namespace orvanta::designer
