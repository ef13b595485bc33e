# Writes the C++ source of TranslationCatalogue (toolkit/qt/
# translation_catalogues.h): the bytes of each compiled catalogue as an
# array, found by its language's name.
#
#   cmake -DOUTPUT=<file.cpp> -DLANGUAGES=de,fr -DQM_DIR=<dir> -P EmbedCatalogues.cmake
#
# The catalogue of language xx is QM_DIR/orvanta_xx.qm.
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")
if(NOT LANGUAGES)
  message(FATAL_ERROR "EmbedCatalogues: no LANGUAGES given")
endif()

set(arrays "")
set(entries "")
foreach(language IN LISTS LANGUAGES)
  string(MAKE_C_IDENTIFIER "${language}" identifier)
  file(READ "${QM_DIR}/orvanta_${language}.qm" hex HEX)
  # Sixteen bytes a line.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REPEAT "0x..," 16 line)
  string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
  string(APPEND arrays "alignas(4) const unsigned char kCatalogue_${identifier}[] = {\n    ${bytes}\n};\n\n")
  string(APPEND entries "    {\"${language}\", kCatalogue_${identifier}},\n")
endforeach()

file(WRITE "${OUTPUT}.new" "// Made by cmake/EmbedCatalogues.cmake from the compiled catalogues of
// translations/, again whenever one of them changes.
#include \"translation_catalogues.h\"

namespace orvanta::toolkit::qt {
namespace {

${arrays}struct Catalogue {
  std::string_view language;
  std::span<const unsigned char> data;
};

const Catalogue kCatalogues[] = {
${entries}};

}  // namespace

std::span<const unsigned char> TranslationCatalogue(std::string_view language) {
  for (const Catalogue& catalogue : kCatalogues) {
    if (catalogue.language == language) return catalogue.data;
  }
  return {};
}

}  // namespace orvanta::toolkit::qt
")
# Unchanged bytes leave the object file be.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
