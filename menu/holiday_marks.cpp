#include "holiday_marks.h"

#include <initializer_list>
#include <string_view>

#include "option_captions.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta::menu {
namespace {

// The digit of the date's weekday counted from Sunday, as the weekend list
// holds it.
char WeekdayDigit(Date d) {
  return static_cast<char>('0' + Weekday(d, 1));
}

// Each caption whole, so that a language words the negation its own way.
std::string Caption(const toolkit::Language& language, bool marked, std::string_view is,
                    std::string_view isNot, std::initializer_list<std::string_view> args) {
  return toolkit::Substitute(language.Translate(kMenuContext, marked ? is : isNot), args);
}

std::string WeekdayOf(Date d, const toolkit::Language& language) {
  return language.WeekdayName(Weekday(d, 1), toolkit::NameForm::Long);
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

std::string WeekendCaption(Date d, bool marked, const toolkit::Language& language) {
  //: %1 is a weekday
  const std::string_view is = ORVANTA_TRANSLATABLE("ContextMenu", "%1 is a Weekend Day");
  //: %1 is a weekday
  const std::string_view isNot = ORVANTA_TRANSLATABLE("ContextMenu", "%1 is not a Weekend Day");
  return Caption(language, marked, is, isNot, {WeekdayOf(d, language)});
}

std::string StandardCaption(Date d, bool marked, const toolkit::Language& language) {
  //: %1 is a day of every year as the holiday list writes it: month/day
  const std::string_view is = ORVANTA_TRANSLATABLE("ContextMenu", "%1 is a Standard Holiday");
  //: %1 is a day of every year as the holiday list writes it: month/day
  const std::string_view isNot =
      ORVANTA_TRANSLATABLE("ContextMenu", "%1 is not a Standard Holiday");
  return Caption(language, marked, is, isNot, {DateEntry(d)});
}

std::string YearCaption(Date d, bool marked, const toolkit::Language& language) {
  //: %1 is a day as the holiday list writes it (month/day), %2 its year
  const std::string_view is = ORVANTA_TRANSLATABLE("ContextMenu", "%1 is a %2 Holiday");
  //: %1 is a day as the holiday list writes it (month/day), %2 its year
  const std::string_view isNot = ORVANTA_TRANSLATABLE("ContextMenu", "%1 is not a %2 Holiday");
  return Caption(language, marked, is, isNot, {DateEntry(d), std::to_string(Year(d))});
}

// The submenu of the three items.
std::string HolidaySubmenuCaption(Date d, bool anyMarked, const toolkit::Language& language) {
  //: %1 is a weekday, %2 its date
  const std::string_view is = ORVANTA_TRANSLATABLE("ContextMenu", "Holiday: %1 %2");
  //: %1 is a weekday, %2 its date; none of the day's marks is set
  const std::string_view isNot = ORVANTA_TRANSLATABLE("ContextMenu", "Non-Holiday: %1 %2");
  return Caption(language, anyMarked, is, isNot,
                 {WeekdayOf(d, language), FormatDate(d, "Short Date")});
}

}  // namespace orvanta::menu
