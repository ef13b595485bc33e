#include "apps/demo/form_json.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <string>

namespace orvanta::demo {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& what) {
  throw FormFileError((path + QStringLiteral(": ") + what).toStdString());
}

// "LINE:COLUMN" of a byte offset, both counted from 1.
QString Place(const QByteArray& text, qsizetype offset) {
  const QByteArray before = text.left(offset);
  const qsizetype line = before.count('\n') + 1;
  const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
  return QStringLiteral("%1:%2").arg(line).arg(column);
}

}  // namespace

QVariantMap ReadFormFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail(path, file.errorString());
  const QByteArray text = file.readAll();
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(text, &error);
  if (error.error != QJsonParseError::NoError) {
    Fail(path + QLatin1Char(':') + Place(text, error.offset), error.errorString());
  }
  if (!document.isObject()) Fail(path, QStringLiteral("a form is one JSON object"));
  return document.object().toVariantMap();
}

void WriteFormFile(const QVariantMap& properties, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) Fail(path, file.errorString());
  file.write(
      QJsonDocument(QJsonObject::fromVariantMap(properties)).toJson(QJsonDocument::Indented));
  if (!file.commit()) Fail(path, file.errorString());
}

}  // namespace orvanta::demo
