// Design-time edits through the control's property pages. The pages change
// the control directly, as they do at run time; a form editor has to
// record each change itself, so that it reaches the form's file and undo
// takes it back. PropertyPagesEdit turns what the pages did into those
// records: each property that changed, written once, by name.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

namespace orvanta {
class CalendarWidget;
}

namespace orvanta::designer {

// Where design-time changes are recorded: Qt Designer's form window (its
// cursor and undo stack), or a test's recorder.
class FormPropertyWriter {
 public:
  virtual ~FormPropertyWriter() = default;
  // A property's value as the form editor reads it from the widget as it
  // is now (Designer wraps enumerations and texts in types of its own).
  virtual QVariant FormValue(QWidget& widget, const QString& name) const;
  // Brackets the writes of one Apply, so that one undo takes them back.
  virtual void BeginCommand(const QString& description) = 0;
  virtual void WriteProperty(QWidget& widget, const QString& name, const QVariant& value) = 0;
  virtual void EndCommand() = 0;
};

// The properties a form editor shows for widget's class beyond QWidget's
// own: writable and designable, by name.
QVariantMap DesignableProperties(const QWidget& widget);

class PropertyPagesEdit {
 public:
  // Remembers widget's designable properties as they are now.
  PropertyPagesEdit(QWidget& widget, FormPropertyWriter& writer);

  // The pages have changed the widget. Puts the changed properties back as
  // remembered, then writes each of them once through the writer, so that
  // the form's undo restores the value from before. Returns the names
  // written, in declared order; nothing is written when nothing changed.
  QStringList Commit();

 private:
  QWidget& widget_;
  FormPropertyWriter& writer_;
  QVariantMap held_;
};

// Opens the control's property pages (Options and the colour page) and
// records what each OK or Apply changed through writer. Cancel, and edits
// never applied, record nothing. Returns when the pages are closed.
void EditWithPropertyPages(CalendarWidget& widget, FormPropertyWriter& writer);

}  // namespace orvanta::designer
