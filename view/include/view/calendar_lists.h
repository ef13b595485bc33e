// The rules of the month list and the year list, apart from the widgets that
// show them. Pure functions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvanta/engine/calendar_settings.h"
#include "toolkit/language.h"

namespace orvanta::view {

// The lowest and highest year the year list ever holds: the grid shows days
// a few weeks around the listed years, and those must stay valid dates.
inline constexpr int kFirstListableYear = 102;
inline constexpr int kLastListableYear = 9998;

// The entries of the month list for the calendar in force: the month names
// for a Regular calendar, "1 (Jan)".."12 (Dec)" for the twelve months of
// 4-4-5, 4-5-4 and 5-4-4, "1st Period".."13th Period" for 13x4. Entry k
// carries item data k + 1. In another language: its standalone month names,
// its digits and short names ("3 (März)"), its words for the periods.
std::vector<std::string> MonthListEntries(
    const CalendarSettings& settings, const toolkit::Language& language = toolkit::OwnEnglish());

// Where the month list's captions are translated.
inline constexpr std::string_view kMonthListContext = "MonthList";

// The entry (1..entries) that shows month or period monthNumber of a year
// that starts in firstMonthOfYear: the periods are counted on from the first
// month, so that fiscal month 1 of a year from April is entry 4.
// Example: MonthListEntry(10, 4, 12) == 1.
constexpr int MonthListEntry(int monthNumber, int firstMonthOfYear, int entries) {
  const int entry = monthNumber + firstMonthOfYear - 1;
  return entry > entries ? entry - entries : entry;
}

// The fiscal month or period that entry (1..entries) stands for; the
// inverse of MonthListEntry. Example: FiscalPeriodOfEntry(1, 4, 12) == 10.
constexpr int FiscalPeriodOfEntry(int entry, int firstMonthOfYear, int entries) {
  const int period = entry - (firstMonthOfYear - 1);
  return period < 1 ? period + entries : period;
}

// Where the selected date of fiscal month or period `from` goes when the
// user chooses period `to` of the same year, in days: by whole periods,
// keeping the weekday and the week within the period, or into the last week
// of a shorter one. weekNumber and weekOfMonth are the statistics of the
// selected date; the year is long (its last month has a week more) when
// weeksInYear or weekNumber is 53.
// Examples: 4-4-5, from 2 to 5: +91 (13 weeks); 13x4 from 13 in week 53 to
// 1: -343; 4-5-4 from the fifth week of 2 to 3: +28.
int FiscalChoiceDays(LengthOfFiscalMonth length, int from, int to, int weekNumber, int weekOfMonth,
                     int weeksInYear = 52);

// The year list around a year: 2 x span + 1 years from first, centred on
// the year but kept within kFirstListableYear..kLastListableYear, and the
// entry to select (the year's own, or the nearer end when it is not listed).
// Example: YearListFor(50, 4) == {102, 110, 0}.
struct YearList {
  int first = 0;
  int last = 0;
  int selected = 0;  // index from 0

  bool operator==(const YearList&) const = default;
};
YearList YearListFor(int year, int span);
// The same list cut at the years of the date limits, lowest..highest (no
// cut when they cross); its entry is year's, or the nearer end's.
YearList YearListWithin(int year, int span, int lowest, int highest);

// The number a year box's text stands for: its leading digits after any
// blanks, 0 when there are none. Runs of digits too long for any year give
// a value above kLastListableYear rather than overflowing.
long YearTextValue(std::string_view text);

}  // namespace orvanta::view
