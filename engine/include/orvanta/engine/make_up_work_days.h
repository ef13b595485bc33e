// MakeUpWorkDays: the days listed as work days whatever the weekend days
// and holidays say, as countries move work days onto weekends.
//
// The text lists ISO dates (YYYY-MM-DD) separated by commas, blanks, ";" or
// line breaks; a date may be followed by "=NAME", the name running to the
// next comma, ";" or line break.
// Example: "2026-01-04=New Year make-up, 2026-02-14 2026-02-28".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "date.h"

namespace orvanta {

struct MakeUpWorkDay {
  Date date;
  std::string name;

  bool operator==(const MakeUpWorkDay&) const = default;
};

class MakeUpWorkDays {
 public:
  MakeUpWorkDays() = default;
  // Throws HolidayEntryError naming the first malformed entry. A date
  // listed twice keeps its first name.
  static MakeUpWorkDays Parse(std::string_view text);

  // In date order, each date once.
  const std::vector<MakeUpWorkDay>& Days() const { return days_; }
  bool Empty() const { return days_.empty(); }
  // The listed day of that date (its time of day ignored), or nullptr.
  const MakeUpWorkDay* Find(Date d) const;

 private:
  std::vector<MakeUpWorkDay> days_;
};

}  // namespace orvanta
