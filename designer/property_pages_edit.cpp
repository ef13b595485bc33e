#include "property_pages_edit.h"

#include <QMetaProperty>
#include <QObject>
#include <utility>
#include <vector>

#include "orvanta/calendar_widget.h"

namespace orvanta::designer {
namespace {

// The names of metaObject's designable, writable properties beyond
// QWidget's, in declared order.
QStringList DesignableNames(const QMetaObject& metaObject) {
  QStringList names;
  for (int i = QWidget::staticMetaObject.propertyCount(); i < metaObject.propertyCount(); ++i) {
    const QMetaProperty property = metaObject.property(i);
    if (property.isWritable() && property.isDesignable()) {
      names << QString::fromLatin1(property.name());
    }
  }
  return names;
}

}  // namespace

QVariant FormPropertyWriter::FormValue(QWidget& widget, const QString& name) const {
  return widget.property(name.toUtf8().constData());
}

QVariantMap DesignableProperties(const QWidget& widget) {
  QVariantMap values;
  for (const QString& name : DesignableNames(*widget.metaObject())) {
    values.insert(name, widget.property(name.toUtf8().constData()));
  }
  return values;
}

PropertyPagesEdit::PropertyPagesEdit(QWidget& widget, FormPropertyWriter& writer)
    : widget_(widget), writer_(writer), held_(DesignableProperties(widget)) {}

QStringList PropertyPagesEdit::Commit() {
  // The form's values are read while the widget still shows the new ones.
  std::vector<std::pair<QString, QVariant>> changes;
  for (const QString& name : DesignableNames(*widget_.metaObject())) {
    const QByteArray key = name.toUtf8();
    if (widget_.property(key.constData()) != held_.value(name)) {
      changes.emplace_back(name, writer_.FormValue(widget_, name));
    }
  }
  if (changes.empty()) return {};

  // The form records a change as "from what the widget holds to the new
  // value", so the widget must hold the old value first.
  for (const auto& change : changes) {
    widget_.setProperty(change.first.toUtf8().constData(), held_.value(change.first));
  }
  QStringList written;
  writer_.BeginCommand(QStringLiteral("Options"));
  for (const auto& [name, value] : changes) {
    writer_.WriteProperty(widget_, name, value);
    written << name;
  }
  writer_.EndCommand();
  held_ = DesignableProperties(widget_);
  return written;
}

void EditWithPropertyPages(CalendarWidget& widget, FormPropertyWriter& writer) {
  PropertyPagesEdit edit(widget, writer);
  const QMetaObject::Connection applied =
      QObject::connect(&widget, &CalendarWidget::propertyPagesApplied, [&edit] { edit.Commit(); });
  widget.showPropertyPages();
  QObject::disconnect(applied);
}

}  // namespace orvanta::designer
