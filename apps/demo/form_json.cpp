#include "apps/demo/form_json.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <string>

#include "apps/common/safe_file.h"

namespace orvanta::demo {
namespace {

// The largest form file the demo reads, as the other hosts.
constexpr std::size_t kMaxFormFileSize = std::size_t{16} << 20;

[[noreturn]] void Fail(const QString& where, const QString& what) {
  throw FormFileError((where + QStringLiteral(": ") + what).toStdString());
}

std::filesystem::path FilePath(const QString& path) {
  return std::filesystem::path(path.toStdU16String());
}

// "LINE:COLUMN" of a byte offset, both counted from 1.
QString Place(const QByteArray& text, qsizetype offset) {
  const QByteArray before = text.left(offset);
  const qsizetype line = before.count('\n') + 1;
  const qsizetype column = offset - (before.lastIndexOf('\n') + 1) + 1;
  return QStringLiteral("%1:%2").arg(line).arg(column);
}

}  // namespace

FormText ReadFormFile(const QString& path) {
  FormText form;
  try {
    form.text = QByteArray::fromStdString(
        common::ReadBoundedFile(FilePath(path), kMaxFormFileSize, "form"));
  } catch (const common::SafeFileError& e) {
    throw FormFileError(e.what());
  }
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(form.text, &error);
  if (error.error != QJsonParseError::NoError) {
    Fail(path + QLatin1Char(':') + Place(form.text, error.offset), error.errorString());
  }
  if (!document.isObject()) Fail(path, QStringLiteral("a form is one JSON object"));
  form.properties = document.object().toVariantMap();
  return form;
}

QString PlaceOfValue(const FormText& form, const QString& key) {
  const QRegularExpression keyThenColon(QLatin1Char('"') + QRegularExpression::escape(key) +
                                        QStringLiteral("\"\\s*:\\s*"));
  const QString text = QString::fromUtf8(form.text);
  const QRegularExpressionMatch match = keyThenColon.match(text);
  if (!match.hasMatch()) return {};
  return Place(form.text, text.left(match.capturedEnd()).toUtf8().size());
}

void WriteFormFile(const QVariantMap& properties, const QString& path) {
  const QByteArray text =
      QJsonDocument(QJsonObject::fromVariantMap(properties)).toJson(QJsonDocument::Indented);
  try {
    common::WriteFileAtomically(FilePath(path), text.toStdString(), "form");
  } catch (const common::SafeFileError& e) {
    throw FormFileError(e.what());
  }
}

}  // namespace orvanta::demo
