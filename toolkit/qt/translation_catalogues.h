// The control's translated captions, compiled from its .ts files and built
// into the library, so that no path has to be found at run time.
#pragma once

#include <span>
#include <string_view>

namespace orvanta::toolkit::qt {

// The compiled catalogue (.qm) of a language ("de", "zh_CN"); empty when
// the control has none.
std::span<const unsigned char> TranslationCatalogue(std::string_view language);

}  // namespace orvanta::toolkit::qt
