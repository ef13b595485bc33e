// The demo's form file: the widget's saved properties, read and written by
// the form file of every host in this repository (apps/common/form_file.h),
// so that the demo accepts and refuses exactly what the console does, with
// the same messages.
#pragma once

#include <QString>
#include <QVariantMap>
#include <string>

#include "apps/common/form_file.h"

namespace orvanta::demo {

// A form as read: the widget's map of it, and the parsed form, which knows
// where each value stands in the file.
struct DemoForm {
  common::FormPropertyBag parsed;
  QVariantMap properties;
};

// Reads and parses a form file. Throws common::FormFileError.
DemoForm ReadFormFile(const QString& path);

// The message for the widget's refusal of a form: a refused value named
// by its place in the file, as the console names it
// ("FILE:LINE:COLUMN: "KEY": expected a number"); any other refusal after
// the file's name.
std::string RefusalMessage(const DemoForm& form, const QString& refusal);

// Writes a form file atomically, only over a regular file. Throws
// common::FormFileError.
void WriteFormFile(const QVariantMap& properties, const QString& path);

}  // namespace orvanta::demo
