#include "orvanta/engine/holiday_edits.h"

#include <string>

#include "holiday_year_labels.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta {

bool ToggleWeekendDay(HolidayParts& parts, Date d) {
  const char digit = static_cast<char>('0' + Weekday(d, 1));
  const std::size_t pos = parts.weekendDays.find(digit);
  if (pos != std::string::npos) {
    parts.weekendDays.erase(pos, 1);
    return false;
  }
  parts.weekendDays += digit;
  return true;
}

bool ToggleStandardHoliday(HolidayParts& parts, Date d) {
  const std::string key = HolidayKey(d);
  const std::size_t pos = FindEntry(parts.standardHolidays, key);
  if (pos != std::string::npos) {
    parts.standardHolidays.erase(pos, key.size());
    return false;
  }
  parts.standardHolidays += key;
  return true;
}

bool ToggleYearHoliday(HolidayParts& parts, Date d) {
  const int year = Year(d);
  const std::string label = YearLabel(year);
  const std::string key = HolidayKey(d);
  std::string& years = parts.yearHolidays;
  const std::size_t labelPos = FindYearLabel(years, year);
  if (labelPos == std::string::npos) {
    years += ";" + label + key;
    return true;
  }
  const std::size_t entriesPos = labelPos + label.size();
  const std::size_t segmentEnd = years.find(';', entriesPos);
  const std::string_view entries = std::string_view(years).substr(
      entriesPos, segmentEnd == std::string::npos ? std::string::npos : segmentEnd - entriesPos);
  if (FindEntry(entries, key) != std::string::npos) {
    // Every occurrence goes, so that the date is no longer a holiday of its
    // year even where the text lists it twice. Erasing a whole entry leaves
    // what follows it after a "," or the label as before.
    std::string kept;
    kept.reserve(entries.size());
    for (std::size_t pos = 0; pos < entries.size();) {
      if ((pos == 0 || entries[pos - 1] == ',') && entries.substr(pos, key.size()) == key) {
        pos += key.size();
      } else {
        kept += entries[pos++];
      }
    }
    years.replace(entriesPos, entries.size(), kept);
    return false;
  }
  years.insert(entriesPos, key);
  return true;
}

}  // namespace orvanta
