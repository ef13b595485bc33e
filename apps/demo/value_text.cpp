#include "value_text.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <QVariantList>

namespace orvanta::demo {

QString ValueText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QDate:
      return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime:
      return value.toDateTime().toString(Qt::ISODate);
    case QMetaType::Double:
      return QString::number(value.toDouble(), 'g', 17);
    default:
      break;
  }
  if (value.canConvert<QVariantList>() && value.typeId() != QMetaType::QString) {
    QStringList items;
    for (const QVariant& item : value.value<QVariantList>()) items << ValueText(item);
    return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
  }
  return value.toString();
}

QVariant ParseTypedValue(QMetaType type, const QString& text) {
  if (type.id() == QMetaType::QString) return text;
  const QString trimmed = text.trimmed();
  if (type.id() == QMetaType::QDate) {
    // An emptied date clears a date limit (the control refuses no date
    // for DateSelected).
    if (trimmed.isEmpty()) return {};
    const QDate date = QDate::fromString(trimmed, Qt::ISODate);
    if (date.isValid()) return date;
  }
  if (type.id() == QMetaType::Bool && (trimmed == "true" || trimmed == "false")) {
    return trimmed == QStringLiteral("true");
  }
  bool number = false;
  const double value = trimmed.toDouble(&number);
  if (number) return value;
  return text;
}

QString AutomationName(const char* propertyName) {
  QString name = QString::fromLatin1(propertyName);
  if (!name.isEmpty()) name[0] = name[0].toUpper();
  return name;
}

QByteArray PropertyName(const QString& automationName) {
  QByteArray name = automationName.toLatin1();
  if (!name.isEmpty()) name[0] = static_cast<char>(QChar::toLower(static_cast<char32_t>(name[0])));
  return name;
}

}  // namespace orvanta::demo
