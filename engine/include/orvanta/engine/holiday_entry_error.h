// HolidayEntryError: a HolidayRules or WorkDays text refused for one
// malformed entry, named with its number and where it stands in the text.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace orvanta {

class HolidayEntryError : public std::invalid_argument {
 public:
  // kind: what an entry is called ("holiday rule", "work day"); entry: its
  // number from 1; position: the first character of the faulty part, from 1
  // over the whole text.
  // Example: HolidayEntryError("holiday rule", 2, 9, "11/5Thx", "unknown weekday \"Thx\"")
  // says: holiday rule 2 "11/5Thx" at character 9: unknown weekday "Thx".
  HolidayEntryError(std::string_view kind, int entry, std::size_t position,
                    std::string_view entryText, std::string_view problem);

  int Entry() const { return entry_; }
  std::size_t Position() const { return position_; }

 private:
  int entry_;
  std::size_t position_;
};

}  // namespace orvanta
