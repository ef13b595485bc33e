// The languages the tool can draw a face in: Qt's locale data when the tool
// was built with Qt, else none (the control's own English only).
#pragma once

#include "toolkit/language.h"

namespace orvanta::cli {

// nullptr when the tool has no locale data. Lives as long as the process.
const toolkit::LanguageSource* ToolLanguages();

}  // namespace orvanta::cli
