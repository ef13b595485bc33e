#include "view/calendar_lists.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace orvanta::view {

namespace {

constexpr std::array<std::string_view, 12> kRegularMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

constexpr std::array<std::string_view, 12> kFourFourFiveMonths = {
    "1 (Jan)", "2 (Feb)", "3 (Mar)", "4 (Apr)",  "5 (May)",  "6 (Jun)",
    "7 (Jul)", "8 (Aug)", "9 (Sep)", "10 (Oct)", "11 (Nov)", "12 (Dec)"};

constexpr std::array<std::string_view, 13> kThirteenPeriods = {
    "1st Period",  "2nd Period",  "3rd Period", "4th Period", "5th Period",
    "6th Period",  "7th Period",  "8th Period", "9th Period", "10th Period",
    "11th Period", "12th Period", "13th Period"};

// Weeks from the start of a 4-4-5 fiscal year to the start of month m
// (index m - 1).
constexpr std::array<int, 12> kFourFourFiveWeekOffsets = {0,  4,  8,  13, 17, 21,
                                                          26, 30, 34, 39, 43, 47};

constexpr int WeeksInFourFourFiveMonth(int month) {
  return month % 3 == 0 ? 5 : 4;
}

}  // namespace

std::span<const std::string_view> MonthListEntries(const CalendarSettings& settings) {
  const CalendarSettings s = settings.Validated();
  if (s.calendarType == CalendarType::Regular) return kRegularMonths;
  if (s.lengthOfFiscalMonth == LengthOfFiscalMonth::Four_Four_Five) return kFourFourFiveMonths;
  return kThirteenPeriods;
}

int FiscalChoiceDays(LengthOfFiscalMonth length, int from, int to, int weekNumber,
                     int weekOfMonth) {
  if (length == LengthOfFiscalMonth::Thirteen_x_Four) {
    // Week 53 lies beyond period 13; any other period is a week shorter.
    const int pastWeek53 = weekNumber == 53 && to < 13 ? 7 : 0;
    return (to - from) * 28 - pastWeek53;
  }
  const auto offset = [](int month) {
    return kFourFourFiveWeekOffsets[static_cast<std::size_t>(month - 1)];
  };
  int days = 7 * (offset(to) - offset(from));
  if (to != from) days -= 7 * std::max(0, weekOfMonth - WeeksInFourFourFiveMonth(to));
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
