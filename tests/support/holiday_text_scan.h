// The Holidays rule read straight off the text, scanning it on every
// question. Slow and obviously faithful: the indexed HolidayCalendar must
// answer exactly as this does, for any text.
#pragma once

#include <string>
#include <string_view>

#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta::testing {

class HolidayTextScan {
 public:
  explicit HolidayTextScan(std::string_view text) {
    const std::size_t p = text.find('|');
    if (p == std::string_view::npos) return;
    weekend_ = text.substr(0, p);
    const std::size_t q = text.find('|', p + 1);
    if (q == std::string_view::npos) {
      standard_ = text.substr(p + 1);
    } else {
      standard_ = text.substr(p + 1, q - p - 1);
      years_ = text.substr(q + 1);
    }
  }

  bool IsDateAHoliday(Date d) const {
    const char digit = static_cast<char>('0' + Weekday(d, 1));
    if (weekend_.find(digit) != std::string::npos) return true;
    const std::string key = std::to_string(Month(d)) + "/" + std::to_string(Day(d)) + ",";
    return Found(standard_, key) || Found(ListForYear(Year(d)), key);
  }

  std::string ListForYear(int year) const {
    const std::string label = std::to_string(year) + ":";
    std::size_t pos = years_.find(label);
    while (pos != std::string::npos && pos > 0 && years_[pos - 1] >= '0' &&
           years_[pos - 1] <= '9') {
      pos = years_.find(label, pos + 1);
    }
    if (pos == std::string::npos) return "";
    const std::string rest = years_.substr(pos + label.size());
    const std::size_t semicolon = rest.find(';');
    return semicolon == std::string::npos ? rest : rest.substr(0, semicolon + 1);
  }

  static bool Found(const std::string& entries, const std::string& key) {
    for (std::size_t pos = entries.find(key); pos != std::string::npos;
         pos = entries.find(key, pos + 1)) {
      if (pos == 0 || entries[pos - 1] == ',') return true;
    }
    return false;
  }

 private:
  std::string weekend_;
  std::string standard_;
  std::string years_;
};

}  // namespace orvanta::testing
