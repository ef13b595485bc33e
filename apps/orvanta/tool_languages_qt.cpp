#include "tool_languages.h"
#include "toolkit/qt/qt_language.h"

namespace orvanta::cli {

const toolkit::LanguageSource* ToolLanguages() {
  static const toolkit::qt::QtLanguageSource languages;
  return &languages;
}

}  // namespace orvanta::cli
