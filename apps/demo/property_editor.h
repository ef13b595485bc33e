// PropertyEditor: the read-write properties of a calendar widget as a table
// of name and editor, read and written by their automation names through
// CalendarWidget::invoke, as a design environment's property browser does.
// Dates and text are typed (Enter or leaving the field applies), Booleans
// are check boxes, enumerations lists of their names, colours a swatch
// that opens a colour picker.
#pragma once

#include <orvanta/calendar_widget.h>

#include <QMetaType>
#include <QPointer>
#include <QTableWidget>
#include <QVariant>
#include <functional>
#include <vector>

namespace orvanta::demo {

class PropertyEditor final : public QTableWidget {
 public:
  explicit PropertyEditor(QWidget* parent = nullptr);

  // The widget edited from now on; nullptr for none, which disables the
  // editors.
  void SetCalendar(CalendarWidget* calendar);
  // Shows the values in force again.
  void Refresh();

  // After every put, refused or not.
  std::function<void()> onEdited;

  // The editor of a property by its automation name; nullptr for none.
  QWidget* Editor(const QString& name) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Row {
    QString name;     // the automation name, "CalendarType"
    QWidget* editor;  // a child of the table
  };

  void AddRow(const QString& name, QWidget* editor);
  QWidget* CreateEditor(const QString& name, const QMetaProperty& property);
  // A value through the automation interface, as typed or picked.
  void Put(const QString& name, const QVariant& value);
  // A value of the Qt property's own type and numbering.
  void PutQtProperty(const QString& name, const QVariant& value);
  void Show(const Row& row);

  QPointer<CalendarWidget> calendar_;
  std::vector<Row> rows_;
};

}  // namespace orvanta::demo
