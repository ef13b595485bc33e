// The demo's form file: the widget's saved properties as one JSON object,
// key to value, as the other hosts of this repository store a form
// ({"CalendarType": 2, "Holidays": "17|7/4,|"}).
#pragma once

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

// Reads and parses a form file. Throws FormFileError.
QVariantMap ReadFormFile(const QString& path);
// Writes a form file atomically (a temporary file, then a rename), so that
// a failed save never destroys the one before. Throws FormFileError.
void WriteFormFile(const QVariantMap& properties, const QString& path);

}  // namespace orvanta::demo
