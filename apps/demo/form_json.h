// The demo's form file: the widget's saved properties as one JSON object,
// key to value, as the other hosts of this repository store a form
// ({"CalendarType": 2, "Holidays": "17|7/4,|"}). Read with a size bound,
// written atomically, only over a regular file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>
#include <stdexcept>

namespace orvanta::demo {

// A form file that cannot be read, parsed or written. The message names
// the file and, for a parse error, the line and column.
class FormFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A form as read: its properties and its text, for the places of values.
struct FormText {
  QVariantMap properties;
  QByteArray text;
};

// Reads and parses a form file. Throws FormFileError.
FormText ReadFormFile(const QString& path);
// "LINE:COLUMN" where the value of key starts in the form's text; empty
// when the text does not hold the key.
QString PlaceOfValue(const FormText& form, const QString& key);
// Writes a form file atomically. Throws FormFileError.
void WriteFormFile(const QVariantMap& properties, const QString& path);

}  // namespace orvanta::demo
