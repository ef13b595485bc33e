// HolidayKeySet: the month/day keys of a run of Holidays entries, as one bit
// per day of each month. Part of the engine's implementation, not of its
// installed interface.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvanta {

// The month/day keys that a run of entries matches. Defined beside
// HolidayCalendar, which reads the per-year part with the same scanner.
class HolidayKeySet {
 public:
  // Every whole entry of the run that is a month/day key.
  static HolidayKeySet FromEntries(std::string_view entries);
  // Adds the key that starts at entries[pos], if one does.
  void AddKeyAt(std::string_view entries, std::size_t pos);
  bool Contains(int month, int day) const { return (days_[month - 1] >> day & 1U) != 0; }
  bool Empty() const;
  // Bit d of element m - 1: the key m/d.
  const std::array<std::uint32_t, 12>& Days() const { return days_; }

 private:
  std::array<std::uint32_t, 12> days_{};  // bit d of days_[m - 1]: m/d
};

}  // namespace orvanta
