// The columns of a statistics row, in output order: the figures of
// engine/statistics_fields.h, then the two month lists, then the error.
#pragma once

#include <cstddef>
#include <string_view>

#include "orvanta/engine/statistics_fields.h"

namespace orvanta::cli {

inline constexpr std::string_view kErrorName = "Error";

inline constexpr std::size_t kStatisticColumns = kStatisticFields.size() + kMonthListFields.size();

// Room for the text of one 16-bit integer.
inline constexpr std::size_t kMaxInt16Text = 6;  // "-32768"

}  // namespace orvanta::cli
