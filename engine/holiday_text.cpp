#include "orvanta/engine/holiday_text.h"

#include "holiday_year_labels.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

HolidayParts HolidayParts::Split(std::string_view text) {
  HolidayParts parts;
  const std::size_t first = text.find('|');
  if (first == std::string_view::npos) return parts;
  parts.weekendDays = text.substr(0, first);
  const std::size_t second = text.find('|', first + 1);
  if (second == std::string_view::npos) {
    parts.standardHolidays = text.substr(first + 1);
  } else {
    parts.standardHolidays = text.substr(first + 1, second - first - 1);
    parts.yearHolidays = text.substr(second + 1);
  }
  return parts;
}

std::string HolidayParts::Joined() const {
  return weekendDays + "|" + standardHolidays + "|" + yearHolidays;
}

std::string HolidayKey(int month, int day) {
  return std::to_string(month) + "/" + std::to_string(day) + ",";
}

std::string HolidayKey(Date d) {
  return HolidayKey(Month(d), Day(d));
}

std::string YearLabel(int year) {
  return std::to_string(year) + ":";
}

std::size_t FindEntry(std::string_view entries, std::string_view key) {
  for (std::size_t pos = entries.find(key); pos != std::string_view::npos;
       pos = entries.find(key, pos + 1)) {
    if (pos == 0 || entries[pos - 1] == ',') return pos;
  }
  return std::string_view::npos;
}

std::size_t FindYearLabel(std::string_view yearHolidays, int year) {
  const std::string label = YearLabel(year);
  for (std::size_t pos = yearHolidays.find(label); pos != std::string_view::npos;
       pos = yearHolidays.find(label, pos + 1)) {
    if (pos == 0 || !IsDigit(yearHolidays[pos - 1])) return pos;
  }
  return std::string_view::npos;
}

std::string HolidaysForYear(std::string_view yearHolidays, int year) {
  const std::size_t label = FindYearLabel(yearHolidays, year);
  if (label == std::string_view::npos) return {};
  const std::string_view rest = yearHolidays.substr(label + YearLabel(year).size());
  const std::size_t end = rest.find(';');
  return std::string(end == std::string_view::npos ? rest : rest.substr(0, end + 1));
}

}  // namespace orvanta
