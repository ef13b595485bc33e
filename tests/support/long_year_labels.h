// A Holidays text of about 10 MB: 10,000 year labels among the entries and
// no ";", so that every label's segment runs to the end of the text. The
// labels name the years 100..9999 in turn and then repeat; only the last
// run of entries holds 12/31.
#pragma once

#include <string>

namespace orvanta::testing {

inline std::string LongYearLabelsText() {
  constexpr int kLabels = 10000;
  constexpr int kEntriesPerLabel = 170;  // about 1,000 characters
  std::string text = "|";
  text += '|';
  text.reserve(10'500'000);
  for (int label = 0; label < kLabels; ++label) {
    text += std::to_string(100 + label % 9900);
    text += ':';
    for (int entry = 0; entry < kEntriesPerLabel; ++entry) {
      // Appended piece by piece: g++ 12 warns falsely on chained string sums.
      if (label == kLabels - 1 && entry == kEntriesPerLabel - 1) {
        text += "12/31";
      } else {
        text += std::to_string(1 + entry % 12);
        text += '/';
        text += std::to_string(1 + entry % 28);
      }
      text += ',';
    }
  }
  return text;
}

}  // namespace orvanta::testing
