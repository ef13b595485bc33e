// The Qt Designer plugin of orvanta::CalendarWidget: the widget box entry
// (group "Orvanta Calendar"), the widget Designer places on a form, and
// "Options..." in its task menu.
#pragma once

#include <QIcon>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class QDesignerFormEditorInterface;

namespace orvanta::designer {

class CalendarWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit CalendarWidgetPlugin(QObject* parent = nullptr);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  // Inside Designer's form windows the widget is in design mode; anywhere
  // else (QUiLoader at run time, Designer's preview) it is the live control.
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  // A newly placed control at its default size, named "calendar".
  QString domXml() const override;

 private:
  QDesignerFormEditorInterface* core_ = nullptr;
  bool initialized_ = false;
  mutable QString domXml_;
};

}  // namespace orvanta::designer
