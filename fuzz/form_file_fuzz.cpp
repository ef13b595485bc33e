// Arbitrary bytes as a form file: the reader refuses with FormFileError or
// accepts, and what it accepts writes back to the same form.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "apps/common/form_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  orvanta::common::FormPropertyBag bag;
  try {
    bag = orvanta::common::ParseForm(text, "fuzz");
  } catch (const orvanta::common::FormFileError&) {
    return 0;
  }
  if (!(orvanta::common::ParseForm(orvanta::common::FormatForm(bag), "again") == bag)) std::abort();
  return 0;
}
