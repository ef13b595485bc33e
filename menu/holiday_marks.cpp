#include "holiday_marks.h"

#include "orvanta/engine/date_operations.h"

namespace orvanta::menu {
namespace {

// The digit of the date's weekday counted from Sunday, as the weekend list
// holds it.
char WeekdayDigit(Date d) {
  return static_cast<char>('0' + Weekday(d, 1));
}

std::string_view IsOrIsNot(bool marked) {
  return marked ? " is " : " is not ";
}

}  // namespace

std::string DateEntry(Date d) {
  std::string key = HolidayKey(d);
  key.pop_back();
  return key;
}

bool IsWeekendMarked(const HolidayParts& parts, Date d) {
  return parts.weekendDays.find(WeekdayDigit(d)) != std::string::npos;
}

bool IsStandardMarked(const HolidayParts& parts, Date d) {
  return FindEntry(parts.standardHolidays, HolidayKey(d)) != std::string_view::npos;
}

bool IsYearMarked(const HolidayParts& parts, Date d) {
  return FindEntry(HolidaysForYear(parts.yearHolidays, Year(d)), HolidayKey(d)) !=
         std::string_view::npos;
}

std::string WeekendCaption(Date d, bool marked) {
  return FormatDate(d, "dddd") + std::string(IsOrIsNot(marked)) + "a Weekend Day";
}

std::string StandardCaption(Date d, bool marked) {
  return DateEntry(d) + std::string(IsOrIsNot(marked)) + "a Standard Holiday";
}

std::string YearCaption(Date d, bool marked) {
  return DateEntry(d) + std::string(IsOrIsNot(marked)) + "a " + std::to_string(Year(d)) +
         " Holiday";
}

std::string HolidaySubmenuCaption(Date d, bool anyMarked) {
  return std::string(anyMarked ? "" : "Non-") + "Holiday: " + FormatDate(d, "dddd") + " " +
         FormatDate(d, "Short Date");
}

}  // namespace orvanta::menu
