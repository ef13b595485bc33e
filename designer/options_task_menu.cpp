#include "options_task_menu.h"

#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowCursorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerPropertySheetExtension>
#include <QtDesigner/QExtensionManager>

#include "property_pages_edit.h"

namespace orvanta::designer {
namespace {

// Designer's form window as the place where changes are recorded: each
// write is an undoable command of the form, and its property sheet says
// how the form holds a value.
class FormWindowWriter final : public FormPropertyWriter {
 public:
  explicit FormWindowWriter(QDesignerFormWindowInterface& form) : form_(form) {}

  QVariant FormValue(QWidget& widget, const QString& name) const override {
    auto* sheet =
        qt_extension<QDesignerPropertySheetExtension*>(form_.core()->extensionManager(), &widget);
    const int index = sheet != nullptr ? sheet->indexOf(name) : -1;
    return index >= 0 ? sheet->property(index) : FormPropertyWriter::FormValue(widget, name);
  }
  void BeginCommand(const QString& description) override { form_.beginCommand(description); }
  void WriteProperty(QWidget& widget, const QString& name, const QVariant& value) override {
    form_.cursor()->setWidgetProperty(&widget, name, value);
  }
  void EndCommand() override { form_.endCommand(); }

 private:
  QDesignerFormWindowInterface& form_;
};

}  // namespace

OptionsTaskMenu::OptionsTaskMenu(CalendarWidget* widget, QObject* parent)
    : QObject(parent), widget_(widget), options_(new QAction(tr("Options..."), this)) {
  connect(options_, &QAction::triggered, this, &OptionsTaskMenu::editOptions);
}

QAction* OptionsTaskMenu::preferredEditAction() const {
  return options_;
}

QList<QAction*> OptionsTaskMenu::taskActions() const {
  return {options_};
}

void OptionsTaskMenu::editOptions() {
  if (!widget_) return;
  QDesignerFormWindowInterface* form = QDesignerFormWindowInterface::findFormWindow(widget_);
  if (form == nullptr) return;
  FormWindowWriter writer(*form);
  EditWithPropertyPages(*widget_, writer);
}

OptionsTaskMenuFactory::OptionsTaskMenuFactory(QExtensionManager* parent)
    : QExtensionFactory(parent) {}

QObject* OptionsTaskMenuFactory::createExtension(QObject* object, const QString& iid,
                                                 QObject* parent) const {
  if (iid != QLatin1String(Q_TYPEID(QDesignerTaskMenuExtension))) return nullptr;
  if (auto* calendar = qobject_cast<CalendarWidget*>(object)) {
    return new OptionsTaskMenu(calendar, parent);
  }
  return nullptr;
}

}  // namespace orvanta::designer
