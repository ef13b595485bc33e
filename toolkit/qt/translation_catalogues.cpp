#include "translation_catalogues.h"

namespace orvanta::toolkit::qt {

std::span<const unsigned char> TranslationCatalogue(std::string_view) {
  return {};
}

}  // namespace orvanta::toolkit::qt
