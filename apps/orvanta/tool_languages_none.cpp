#include "tool_languages.h"

namespace orvanta::cli {

const toolkit::LanguageSource* ToolLanguages() {
  return nullptr;
}

}  // namespace orvanta::cli
