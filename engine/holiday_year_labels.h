// Finding a year's segment in the per-year part of a Holidays text: shared
// by the text's readers and its edits inside the engine, not installed.
#pragma once

#include <cstddef>
#include <string_view>

namespace orvanta {

// Position of the first occurrence of the year's label in yearHolidays that
// is not preceded by a digit ("500:" does not count inside "1500:"); npos
// when there is none.
std::size_t FindYearLabel(std::string_view yearHolidays, int year);

}  // namespace orvanta
