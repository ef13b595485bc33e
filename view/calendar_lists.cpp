#include "view/calendar_lists.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "orvanta/engine/fiscal_layout.h"

namespace orvanta::view {

namespace {

constexpr std::array<std::string_view, 13> kThirteenPeriods = {
    ORVANTA_TRANSLATABLE("MonthList", "1st Period"),
    ORVANTA_TRANSLATABLE("MonthList", "2nd Period"),
    ORVANTA_TRANSLATABLE("MonthList", "3rd Period"),
    ORVANTA_TRANSLATABLE("MonthList", "4th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "5th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "6th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "7th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "8th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "9th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "10th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "11th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "12th Period"),
    ORVANTA_TRANSLATABLE("MonthList", "13th Period")};

constexpr int kMonths = 12;

}  // namespace

std::vector<std::string> MonthListEntries(const CalendarSettings& settings,
                                          const toolkit::Language& language) {
  const CalendarSettings s = settings.Validated();
  std::vector<std::string> entries;
  if (s.calendarType == CalendarType::Regular) {
    for (int m = 1; m <= kMonths; ++m) {
      entries.push_back(language.MonthName(m, toolkit::NameForm::Long));
    }
  } else if (fiscal::MonthsInYear(s.lengthOfFiscalMonth) == 13) {
    for (const std::string_view period : kThirteenPeriods) {
      entries.push_back(language.Translate(kMonthListContext, period));
    }
  } else {
    // Each month's number and short name: "1 (Jan)".
    for (int m = 1; m <= kMonths; ++m) {
      entries.push_back(language.Number(m) + " (" +
                        language.MonthName(m, toolkit::NameForm::Short) + ")");
    }
  }
  return entries;
}

int FiscalChoiceDays(LengthOfFiscalMonth length, int from, int to, int weekNumber, int weekOfMonth,
                     int weeksInYear) {
  // An out-of-range length reads as the engine reads it.
  CalendarSettings settings;
  settings.lengthOfFiscalMonth = length;
  const LengthOfFiscalMonth layout = settings.Validated().lengthOfFiscalMonth;
  int days = 7 * (fiscal::WeeksBeforeMonth(layout, to) - fiscal::WeeksBeforeMonth(layout, from));
  if (to != from) {
    // Only the last month of a long year has the extra week.
    const bool longYear = weeksInYear == 53 || weekNumber == 53;
    days -= 7 * std::max(0, weekOfMonth - fiscal::WeeksInMonth(layout, to, longYear));
  }
  return days;
}

YearList YearListFor(int year, int span) {
  int centre = std::max(year, span + kFirstListableYear);
  centre = std::min(centre, kLastListableYear - span);
  YearList list{centre - span, centre + span, 0};
  if (year > list.last) {
    list.selected = list.last - list.first;
  } else if (year >= list.first) {
    list.selected = year - list.first;
  }
  return list;
}

YearList YearListWithin(int year, int span, int lowest, int highest) {
  if (lowest > highest) return YearListFor(year, span);
  YearList list = YearListFor(std::clamp(year, lowest, highest), span);
  list.first = std::max(list.first, lowest);
  list.last = std::min(list.last, highest);
  list.selected = std::clamp(year, list.first, list.last) - list.first;
  return list;
}

long YearTextValue(std::string_view text) {
  constexpr long kBeyondAnyYear = 99999;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  long value = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0; ++i) {
    value = std::min(value * 10 + (text[i] - '0'), kBeyondAnyYear);
  }
  return value;
}

}  // namespace orvanta::view
