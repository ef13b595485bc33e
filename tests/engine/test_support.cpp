/*
 * Test helpers for the engine tests: civil dates and day counts from <chrono>, builders for
 * calendar settings, a list of every distinct settings combination, and readable text for failure
 * messages. Two member-pointer tables name each date and number field of engine::DateStatistics.
 * Differences walks those tables and the two month-offset lists to report every field where two
 * results disagree. ExpectFigures checks the single fields named by Figure values.
 */
#include "tests/engine/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace orvanta::test {
namespace {

// Pairs a printed name with a pointer to member, so Differences can loop over the date fields
// instead of naming each one.
struct DateField {
  const char* name;
  Date engine::DateStatistics::*field;
};
struct NumberField {
  const char* name;
  std::int16_t engine::DateStatistics::*field;
};

// Stringizes the member name, so the name in a message always matches the member it reads; both
// macros are undefined once the tables are built.
#define DATE_FIELD(f)              \
  DateField {                      \
#f, &engine::DateStatistics::f \
  }
#define NUMBER_FIELD(f)            \
  NumberField {                    \
#f, &engine::DateStatistics::f \
  }
// The order of this table is the order in which differing date fields are reported.
constexpr DateField kDateFields[] = {
    DATE_FIELD(StatsDate),       DATE_FIELD(BeginWeek),    DATE_FIELD(EndOfWeek),
    DATE_FIELD(NextWeek),        DATE_FIELD(PreviousWeek), DATE_FIELD(BeginMonth),
    DATE_FIELD(EndOfMonth),      DATE_FIELD(NextMonth),    DATE_FIELD(PreviousMonth),
    DATE_FIELD(BeginQuarter),    DATE_FIELD(EndOfQuarter), DATE_FIELD(NextQuarter),
    DATE_FIELD(PreviousQuarter), DATE_FIELD(BeginYear),    DATE_FIELD(EndOfYear),
    DATE_FIELD(NextYear),        DATE_FIELD(PreviousYear),
};
// These members are std::int16_t; Differences widens them to int before comparing and printing.
constexpr NumberField kNumberFields[] = {
    NUMBER_FIELD(DaysInYear),           NUMBER_FIELD(DayOfYear),
    NUMBER_FIELD(WeekNumber),           NUMBER_FIELD(WeekOfMonth),
    NUMBER_FIELD(WeeksInMonth),         NUMBER_FIELD(MonthNumber),
    NUMBER_FIELD(QuarterNumber),        NUMBER_FIELD(YearNumber),
    NUMBER_FIELD(WeekdayNumberInMonth), NUMBER_FIELD(WeekdayNumberInQuarter),
    NUMBER_FIELD(WeekdayNumberInYear),
};
#undef DATE_FIELD
#undef NUMBER_FIELD

// Joins the offsets with ", " between them, e.g. {1, -2} becomes "{1, -2}" and an empty list
// becomes "{}".
std::string ListText(const MonthOffsets& list) {
  std::string text = "{";
  for (std::size_t k = 0; k < list.size(); ++k) {
    text += (k ? ", " : "") + std::to_string(list[k]);
  }
  return text + "}";
}

// Each name table starts with an empty entry, so enum value 1 indexes its name directly; Describe
// checks the range first and prints "?" for any other value.
const char* const kWeekdayNames[] = {"",          "Sunday",   "Monday", "Tuesday",
                                     "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kLayoutNames[] = {"", "4-4-5", "13x4", "4-5-4", "5-4-4"};
const char* const kMonthNames[] = {"",        "January",  "February", "March",  "April",
                                   "May",     "June",     "July",     "August", "September",
                                   "October", "November", "December"};

}  // namespace

// Takes the last day of the month from year_month_day_last, e.g. (2000, 2) gives 29 and (1900, 2)
// gives 28; month must be 1..12.
int DaysInMonth(int year, int month) {
  using namespace std::chrono;
  return static_cast<int>(static_cast<unsigned>(
      year_month_day_last{std::chrono::year{year} / std::chrono::month(month) / last}.day()));
}

// Formats through CivilOf, independent of the engine's conversions; serial 2 is two days after
// 1899-12-30 and prints "1900-01-01".
std::string Text(int serial) {
  const auto ymd = CivilOf(serial);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
  return buffer;
}

std::string Text(Date d) {
  std::string text = Text(d.Serial());
  // Appends the time of day only when it is nonzero, in std::to_string's six decimals, e.g. "
  // +0.250000".
  if (d.TimeOfDay() != 0.0) text += " +" + std::to_string(d.TimeOfDay());
  return text;
}

CalendarSettings Regular(FirstMonthOfYear firstMonth, bool skipToSameDayNumber,
                         FirstDayOfWeek firstDay, int monthRange) {
  // Fields not assigned here keep the defaults of CalendarSettings.
  CalendarSettings s;
  s.calendarType = CalendarType::Regular;
  s.firstMonthOfYear = firstMonth;
  s.skipToSameDayNumber = skipToSameDayNumber;
  s.firstDayOfWeek = firstDay;
  s.monthRange = monthRange;
  return s;
}

CalendarSettings Fiscal(FirstDayOfWeek firstDay, FirstMonthOfYear firstMonth,
                        FirstWeekInYear firstWeek, LengthOfFiscalMonth layout, int monthRange) {
  CalendarSettings s;
  s.calendarType = CalendarType::Fiscal;
  s.firstDayOfWeek = firstDay;
  s.firstMonthOfYear = firstMonth;
  s.firstWeekInYear = firstWeek;
  s.lengthOfFiscalMonth = layout;
  s.monthRange = monthRange;
  return s;
}

CalendarSettings IsoSettings(LengthOfFiscalMonth layout, int monthRange) {
  return Fiscal(FirstDayOfWeek::Monday, FirstMonthOfYear::January, FirstWeekInYear::Four_Days,
                layout, monthRange);
}

CalendarSettings WithMonthRange(CalendarSettings s, int monthRange) {
  s.monthRange = monthRange;
  return s;
}

// Yields 7 weekdays × 12 months × (2 Regular + 4 layouts × 7 first-week rules) = 2520 settings,
// each with month range 12. That is 210 per first month, which is how the sweep tests split them.
std::vector<CalendarSettings> AllDistinctSettings() {
  std::vector<CalendarSettings> all;
  for (int day = 1; day <= 7; ++day) {
    for (int month = 1; month <= 12; ++month) {
      for (bool skip : {false, true}) {
        all.push_back(
            Regular(static_cast<FirstMonthOfYear>(month), skip, static_cast<FirstDayOfWeek>(day)));
      }
      for (int layout = 1; layout <= 4; ++layout) {
        for (int week = 1; week <= 7; ++week) {
          all.push_back(
              Fiscal(static_cast<FirstDayOfWeek>(day), static_cast<FirstMonthOfYear>(month),
                     static_cast<FirstWeekInYear>(week), static_cast<LengthOfFiscalMonth>(layout)));
        }
      }
    }
  }
  return all;
}

// e.g. Regular(July, true, Monday, 12) reads "Regular, weeks from Monday, year from July, same day
// number, month range 12".
std::string Describe(const CalendarSettings& s) {
  std::ostringstream out;
  const int day = static_cast<int>(s.firstDayOfWeek);
  const int month = static_cast<int>(s.firstMonthOfYear);
  out << (s.calendarType == CalendarType::Regular ? "Regular" : "Fiscal") << ", weeks from "
      << (day >= 1 && day <= 7 ? kWeekdayNames[day] : "?") << ", year from "
      << (month >= 1 && month <= 12 ? kMonthNames[month] : "?");
  if (s.calendarType == CalendarType::Regular) {
    out << (s.skipToSameDayNumber ? ", same day number" : ", same weekday");
  } else {
    const int layout = static_cast<int>(s.lengthOfFiscalMonth);
    out << ", " << (layout >= 1 && layout <= 4 ? kLayoutNames[layout] : "?") << ", first week of "
        << static_cast<int>(s.firstWeekInYear) << " days";
  }
  out << ", month range " << s.monthRange;
  return out.str();
}

void ExpectFigures(const engine::DateStatistics& actual, const std::vector<Figure>& expected) {
  for (const Figure& figure : expected) {
    // Each Figure constructor sets exactly one member pointer, so a null date pointer means a
    // number figure.
    if (figure.date != nullptr) {
      EXPECT_EQ(actual.*figure.date, figure.dateValue) << figure.name;
    } else {
      EXPECT_EQ(actual.*figure.number, figure.numberValue) << figure.name;
    }
  }
}

// Returns one line per differing field, "Name: expected X, got Y", with date fields, then number
// fields, then both lists. An empty string means the results agree.
std::string Differences(const StatisticsResult& expected, const StatisticsResult& actual) {
  std::string text;
  for (const DateField& f : kDateFields) {
    const Date want = expected.statistics.*f.field;
    const Date got = actual.statistics.*f.field;
    if (want != got)
      text += std::string(f.name) + ": expected " + Text(want) + ", got " + Text(got) + "\n";
  }
  for (const NumberField& f : kNumberFields) {
    const int want = expected.statistics.*f.field;
    const int got = actual.statistics.*f.field;
    if (want != got) {
      text += std::string(f.name) + ": expected " + std::to_string(want) + ", got " +
              std::to_string(got) + "\n";
    }
  }
  // Written as !(==), so MonthOffsets needs only operator==.
  if (!(expected.priorMonths == actual.priorMonths)) {
    text += "PriorMonths: expected " + ListText(expected.priorMonths) + ", got " +
            ListText(actual.priorMonths) + "\n";
  }
  if (!(expected.laterMonths == actual.laterMonths)) {
    text += "LaterMonths: expected " + ListText(expected.laterMonths) + ", got " +
            ListText(actual.laterMonths) + "\n";
  }
  return text;
}

// Copies the offsets into a std::vector<int> so they can be compared with gtest matchers.
std::vector<int> ToVector(const MonthOffsets& offsets) {
  return std::vector<int>(offsets.begin(), offsets.end());
}

}  // namespace orvanta::test
