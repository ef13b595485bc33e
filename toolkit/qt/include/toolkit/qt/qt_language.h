// QtLanguageSource: languages from Qt's locale data (QLocale) and the
// translated captions: the control's own catalogues, built into the
// library, and Qt's own for the standard buttons where the system has them.
// Needs Qt's core library only, so that tools without windows can draw a
// face in another language.
#pragma once

#include <memory>
#include <string_view>

#include "toolkit/language.h"

namespace orvanta::toolkit::qt {

class QtLanguageSource final : public LanguageSource {
 public:
  // nullptr for an empty name and for a name Qt reads as the C locale:
  // both mean the control's own English.
  std::unique_ptr<Language> Load(std::string_view localeName) const override;
};

}  // namespace orvanta::toolkit::qt
