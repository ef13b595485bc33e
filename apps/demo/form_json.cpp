#include "form_json.h"

#include <QFile>
#include <QRegularExpression>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace orvanta::demo {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

// The file's name as the system knows it: the bytes Qt itself would use.
std::filesystem::path FilePath(const QString& path) {
  return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A form's value as the widget's map holds it: numbers as int or double.
QVariant MapValue(const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      return value.AsBoolean();
    case VariantType::Integer:
      return int{value.AsInteger()};
    case VariantType::Long:
      return int{value.AsLong()};
    case VariantType::Double:
      return value.AsDouble();
    case VariantType::String:
      return QString::fromStdString(value.AsString());
    default:
      return {};  // a form holds no other kind; the widget refuses it
  }
}

// A value of the widget's map as the form file types it: a whole number as
// an Integer when it fits one, else a Long, as the file reads it back.
Variant FormValue(const QString& path, const QString& key, const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return Variant(value.toBool());
    case QMetaType::QString:
      return Variant(value.toString().toStdString());
    case QMetaType::Int: {
      const int number = value.toInt();
      if (number >= std::numeric_limits<std::int16_t>::min() &&
          number <= std::numeric_limits<std::int16_t>::max()) {
        return Variant(static_cast<std::int16_t>(number));
      }
      return Variant(static_cast<std::int32_t>(number));
    }
    case QMetaType::Double:
      return Variant(value.toDouble());
    default:
      throw common::FormFileError((path + QStringLiteral(": cannot save the form: \"") + key +
                                   QStringLiteral("\" is not a number, a Boolean or a text"))
                                      .toStdString());
  }
}

}  // namespace

DemoForm ReadFormFile(const QString& path) {
  DemoForm form;
  form.parsed = common::LoadForm(FilePath(path));
  for (const auto& [key, value] : form.parsed.Entries()) {
    form.properties.insert(QString::fromStdString(key), MapValue(value));
  }
  return form;
}

std::string RefusalMessage(const DemoForm& form, const QString& refusal) {
  // The widget passes on the control's refusal of a saved value as its
  // text: 'saved property "KEY" is not EXPECTED'.
  static const QRegularExpression refusedValue(
      QStringLiteral("^saved property \"([^\"]*)\" is not (.+)$"));
  const QRegularExpressionMatch match = refusedValue.match(refusal);
  if (!match.hasMatch()) return form.parsed.Source() + ": " + refusal.toStdString();
  return form.parsed.Refusal(match.captured(1).toStdString(), match.captured(2).toStdString());
}

void WriteFormFile(const QVariantMap& properties, const QString& path) {
  common::FormPropertyBag bag;
  for (auto entry = properties.constBegin(); entry != properties.constEnd(); ++entry) {
    bag.Set(entry.key().toStdString(), FormValue(path, entry.key(), entry.value()));
  }
  common::SaveForm(bag, FilePath(path));
}

}  // namespace orvanta::demo
