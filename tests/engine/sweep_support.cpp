#include "tests/engine/sweep_support.h"

#include <algorithm>

#include "orvanta/engine/date.h"
#include "orvanta/engine/statistics.h"
#include "tests/engine/test_support.h"

namespace orvanta::test {
namespace {

// Where a corresponding day must land: in the target span, on the weekday of
// the date, in week min(week, weeks of the target).
bool Lands(int day, int serial, int week, FiscalYears::Span target) {
  return day >= target.start && day <= target.End() && (day - serial) % 7 == 0 &&
         (day - target.start) / 7 + 1 == std::min(week, target.weeks);
}

std::string LandingProblem(int day, int serial, int week, FiscalYears::Span target) {
  if (day < target.start || day > target.End()) {
    return Cat(Text(day), " is outside its target ", Text(target.start), "..", Text(target.End()));
  }
  if ((day - serial) % 7 != 0) return Text(day) + " is not on the weekday of the date";
  return Cat(Text(day), " is in week ", (day - target.start) / 7 + 1, " of its target, not week ",
             std::min(week, target.weeks));
}

// The first day of every calendar month from January 100 to January 10000,
// by month index year * 12 + month - 1 counted from January 100.
const std::vector<int>& CalendarMonthStarts() {
  static const std::vector<int> starts = [] {
    std::vector<int> all;
    for (int year = 100; year <= 9999; ++year) {
      for (int month = 1; month <= 12; ++month) all.push_back(SerialOf(year, month, 1));
    }
    all.push_back(SerialOf(10000, 1, 1));
    return all;
  }();
  return starts;
}

}  // namespace

void Findings::Add(std::string message) {
  if (!Full()) messages_.push_back(std::move(message));
}

int YearStartOf(const CalendarSettings& settings, int year) {
  if (settings.calendarType == CalendarType::Regular) {
    return SerialOf(year, static_cast<int>(settings.firstMonthOfYear), 1);
  }
  return FiscalYears::WalkedStart(settings, year);
}

SweepChecker::SweepChecker(const CalendarSettings& settings, int firstYear, int lastYear,
                           Findings& findings)
    : settings_(settings), findings_(findings) {
  if (settings.calendarType == CalendarType::Fiscal) {
    // Wide enough for 99 months either way.
    years_.emplace(settings, firstYear - 10, lastYear + 10);
  }
}

void SweepChecker::Fail(int serial, const std::string& what) {
  findings_.Add(Cat(Describe(settings_), ", ", Text(serial), ": ", what));
}

void SweepChecker::VisitDays(int firstSerial, int lastSerial) {
  for (int serial = firstSerial; serial <= lastSerial && !findings_.Full(); ++serial) {
    Visit(serial);
  }
}

void SweepChecker::Visit(int serial) {
  const Date d = Date::FromSerial(serial);
  StatisticsResult r;
  try {
    r = ComputeStatistics(d, settings_);
  } catch (const DateRangeError& error) {
    ++findings_.rangeErrors;
    if (ReferenceStatistics(d, settings_).outOfRange.empty()) {
      Fail(serial, std::string("throws although every figure is a valid date: ") + error.what());
    }
    previous_.reset();
    return;
  }
  ++findings_.records;
  CheckCommon(serial, r);
  if (settings_.calendarType == CalendarType::Regular) {
    CheckRegular(serial, r);
  } else {
    CheckFiscal(serial, r);
  }
  if (previous_ && previousSerial_ == serial - 1) CheckFollows(serial, *previous_, r);
  previous_ = r;
  previousSerial_ = serial;
}

// The message is only built when the check fails.
#define CHECK_FIGURE(condition, what)     \
  do {                                    \
    if (!(condition)) Fail(serial, what); \
  } while (false)

void SweepChecker::CheckCommon(int serial, const StatisticsResult& r) {
  const engine::DateStatistics& s = r.statistics;
  const int firstDay = static_cast<int>(settings_.firstDayOfWeek);
  const int sunday = SundayWeekdayOf(serial);
  const Date all[] = {s.StatsDate,       s.BeginWeek,    s.EndOfWeek,    s.NextWeek,
                      s.PreviousWeek,    s.BeginMonth,   s.EndOfMonth,   s.NextMonth,
                      s.PreviousMonth,   s.BeginQuarter, s.EndOfQuarter, s.NextQuarter,
                      s.PreviousQuarter, s.BeginYear,    s.EndOfYear,    s.NextYear,
                      s.PreviousYear};
  for (const Date& figure : all) {
    CHECK_FIGURE(ValidSerial(figure.Serial()),
                 Cat("a figure is outside the valid dates: ", Text(figure)));
    CHECK_FIGURE(figure.TimeOfDay() == 0.0, "a figure of a midnight date has a time of day");
  }
  CHECK_FIGURE(s.StatsDate.Serial() == serial, "StatsDate is not the date");

  const int beginWeek = s.BeginWeek.Serial();
  CHECK_FIGURE(beginWeek <= serial && serial - beginWeek < 7, "the date is outside its week");
  CHECK_FIGURE(SundayWeekdayOf(beginWeek) == firstDay, "BeginWeek is not the first day of week");
  CHECK_FIGURE(s.EndOfWeek.Serial() == beginWeek + 6, "EndOfWeek is not BeginWeek + 6");
  CHECK_FIGURE(s.NextWeek.Serial() == serial + 7, "NextWeek is not the date + 7");
  CHECK_FIGURE(s.PreviousWeek.Serial() == serial - 7, "PreviousWeek is not the date - 7");

  const int beginYear = s.BeginYear.Serial();
  const int beginMonth = s.BeginMonth.Serial();
  CHECK_FIGURE(beginYear <= beginMonth && beginMonth <= serial && serial <= s.EndOfMonth.Serial() &&
                   s.EndOfMonth <= s.EndOfYear,
               "the date is not within its month within its year");
  if (s.QuarterNumber != 0) {
    CHECK_FIGURE(beginYear <= s.BeginQuarter.Serial() && s.BeginQuarter <= s.BeginMonth &&
                     s.EndOfMonth <= s.EndOfQuarter && s.EndOfQuarter <= s.EndOfYear,
                 "the month is not within its quarter within its year");
  }
  CHECK_FIGURE(s.DaysInYear == s.EndOfYear.Serial() - beginYear + 1,
               "DaysInYear does not count BeginYear..EndOfYear");
  CHECK_FIGURE(s.DayOfYear == serial - beginYear + 1, "DayOfYear does not count from BeginYear");
  CHECK_FIGURE(s.WeekNumber == (serial - beginYear) / 7 + 1, "WeekNumber does not count weeks");
  auto encoded = [&](int start) {
    return ((serial - start) / 7 + 1) * 100 + sunday * 10 + firstDay;
  };
  CHECK_FIGURE(s.WeekdayNumberInMonth == encoded(beginMonth), "WeekdayNumberInMonth");
  CHECK_FIGURE(s.WeekdayNumberInYear == encoded(beginYear), "WeekdayNumberInYear");
  if (s.QuarterNumber != 0) {
    CHECK_FIGURE(s.WeekdayNumberInQuarter == encoded(s.BeginQuarter.Serial()),
                 "WeekdayNumberInQuarter");
  }
  CHECK_FIGURE(r.priorMonths.size() == static_cast<std::size_t>(settings_.monthRange) &&
                   r.laterMonths.size() == static_cast<std::size_t>(settings_.monthRange),
               "a month-range list does not have MonthRange elements");
}

void SweepChecker::CheckRegular(int serial, const StatisticsResult& r) {
  const engine::DateStatistics& s = r.statistics;
  const auto ymd = CivilOf(serial);
  const int year = static_cast<int>(ymd.year());
  const int month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  const int day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  const int firstMonth = static_cast<int>(settings_.firstMonthOfYear);
  const int sunday = SundayWeekdayOf(serial);

  const int monthStart = SerialOf(year, month, 1);
  CHECK_FIGURE(s.BeginMonth.Serial() == monthStart, "BeginMonth is not the first of the month");
  CHECK_FIGURE(s.EndOfMonth.Serial() == monthStart + DaysInMonth(year, month) - 1,
               "EndOfMonth is not the last of the month");
  const int yearOfStart = month >= firstMonth ? year : year - 1;
  const int beginYear = SerialOf(yearOfStart, firstMonth, 1);
  CHECK_FIGURE(s.BeginYear.Serial() == beginYear, "BeginYear is not the first of the first month");
  CHECK_FIGURE(s.EndOfYear.Serial() == SerialOf(yearOfStart + 1, firstMonth, 1) - 1,
               "EndOfYear is not the day before the next year");
  CHECK_FIGURE(s.YearNumber == CivilYearOf(beginYear + 180), "YearNumber");
  const int monthNumber = (month - firstMonth + 12) % 12 + 1;
  CHECK_FIGURE(s.MonthNumber == monthNumber, "MonthNumber");
  const int quarter = (monthNumber - 1) / 3 + 1;
  CHECK_FIGURE(s.QuarterNumber == quarter, "QuarterNumber");
  const int quarterMonths = yearOfStart * 12 + firstMonth - 1 + 3 * (quarter - 1);
  const int quarterStart = SerialOf(quarterMonths / 12, quarterMonths % 12 + 1, 1);
  const int nextQuarterStart = SerialOf((quarterMonths + 3) / 12, (quarterMonths + 3) % 12 + 1, 1);
  CHECK_FIGURE(s.BeginQuarter.Serial() == quarterStart, "BeginQuarter");
  CHECK_FIGURE(s.EndOfQuarter.Serial() == nextQuarterStart - 1, "EndOfQuarter");
  CHECK_FIGURE(s.WeekOfMonth == 0 && s.WeeksInMonth == 0,
               "WeekOfMonth and WeeksInMonth are not 0 under the Regular calendar");

  // The corresponding day `months` calendar months away, or nothing when
  // that month is not a valid one.
  const int ordinal = (day - 1) / 7 + 1;
  const std::vector<int>& monthStarts = CalendarMonthStarts();
  auto corresponding = [&](int months) -> std::optional<int> {
    const int target = (year - 100) * 12 + month - 1 + months;
    if (target < 0 || target >= (9999 - 100 + 1) * 12) return std::nullopt;
    const int first = monthStarts[static_cast<std::size_t>(target)];
    const int length = monthStarts[static_cast<std::size_t>(target) + 1] - first;
    if (settings_.skipToSameDayNumber) return first + std::min(day, length) - 1;
    const int offset = (sunday - SundayWeekdayOf(first) + 7) % 7;
    const int count = (length - 1 - offset) / 7 + 1;
    return first + offset + 7 * (std::min(ordinal, count) - 1);
  };
  const std::pair<Date, int> moves[] = {{s.NextMonth, 1},   {s.PreviousMonth, -1},
                                        {s.NextQuarter, 3}, {s.PreviousQuarter, -3},
                                        {s.NextYear, 12},   {s.PreviousYear, -12}};
  for (const auto& [figure, months] : moves) {
    const std::optional<int> expected = corresponding(months);
    CHECK_FIGURE(expected && figure.Serial() == *expected,
                 Cat("the corresponding day ", months, " months away is ", Text(figure), ", not ",
                     expected ? Text(*expected) : "out of range"));
  }
  for (int sign : {-1, 1}) {
    const MonthOffsets& list = sign < 0 ? r.priorMonths : r.laterMonths;
    bool ended = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
      const std::optional<int> expected = corresponding(sign * static_cast<int>(k + 1));
      ended = ended || !expected;
      const int wanted = ended ? 0 : *expected - serial;
      CHECK_FIGURE(list[k] == wanted, Cat(sign < 0 ? "PriorMonths[" : "LaterMonths[", k, "] is ",
                                          list[k], ", not ", wanted));
    }
  }
}

void SweepChecker::CheckFiscal(int serial, const StatisticsResult& r) {
  const engine::DateStatistics& s = r.statistics;
  const FiscalYears& years = *years_;
  const int firstDay = static_cast<int>(settings_.firstDayOfWeek);
  const int year = years.YearOf(serial);
  const FiscalYears::Span yearSpan = years.Year(year);

  CHECK_FIGURE(s.DaysInYear == 364 || s.DaysInYear == 371,
               "a fiscal year of neither 364 nor 371 days");
  CHECK_FIGURE(SundayWeekdayOf(s.BeginYear.Serial()) == firstDay,
               "BeginYear is not the first day of a week");
  CHECK_FIGURE(s.BeginYear.Serial() == yearSpan.start && s.EndOfYear.Serial() == yearSpan.End(),
               Cat("the year is not the walked fiscal year ", Text(yearSpan.start), "..",
                   Text(yearSpan.End())));
  CHECK_FIGURE(
      s.YearNumber ==
          CivilYearOf(SerialOf(year, static_cast<int>(settings_.firstMonthOfYear), 1) + 180),
      "YearNumber is not the year of the anchor + 180");

  const int units = years.UnitsPerYear();
  if (s.MonthNumber < 1 || s.MonthNumber > units) {
    Fail(serial, Cat("MonthNumber ", s.MonthNumber, " out of range"));
    return;
  }
  const FiscalYears::Span monthSpan = years.Month(year, s.MonthNumber);
  CHECK_FIGURE(monthSpan.start <= serial && serial <= monthSpan.End(),
               Cat("the date is not in month ", s.MonthNumber, " of the walked year"));
  CHECK_FIGURE(s.BeginMonth.Serial() == monthSpan.start && s.EndOfMonth.Serial() == monthSpan.End(),
               Cat("the month is not the walked month ", Text(monthSpan.start), "..",
                   Text(monthSpan.End())));
  CHECK_FIGURE(s.WeeksInMonth == monthSpan.weeks, "WeeksInMonth");
  // The months tile the year from its first day to its last.
  CHECK_FIGURE(s.MonthNumber != 1 || s.BeginMonth == s.BeginYear,
               "month 1 does not begin with the year");
  CHECK_FIGURE(s.MonthNumber != units || s.EndOfMonth == s.EndOfYear,
               "the last month does not end with the year");
  const int weekOfMonth = (serial - monthSpan.start) / 7 + 1;
  CHECK_FIGURE(s.WeekOfMonth == weekOfMonth, "WeekOfMonth");

  const long monthIndex = years.MonthIndex(year, s.MonthNumber);
  // index < 0 names a single figure, else an element of a list.
  auto checkLanding = [&](const char* name, long index, int day, int week,
                          FiscalYears::Span target) {
    if (!Lands(day, serial, week, target)) {
      const std::string problem = LandingProblem(day, serial, week, target);
      Fail(serial, index < 0 ? Cat(name, ": ", problem) : Cat(name, "[", index, "]: ", problem));
    }
  };
  checkLanding("NextMonth", -1, s.NextMonth.Serial(), weekOfMonth, years.MonthAt(monthIndex + 1));
  checkLanding("PreviousMonth", -1, s.PreviousMonth.Serial(), weekOfMonth,
               years.MonthAt(monthIndex - 1));
  for (std::size_t k = 0; k < r.priorMonths.size(); ++k) {
    const long away = static_cast<long>(k) + 1;
    checkLanding("PriorMonths", away - 1, serial + r.priorMonths[k], weekOfMonth,
                 years.MonthAt(monthIndex - away));
    checkLanding("LaterMonths", away - 1, serial + r.laterMonths[k], weekOfMonth,
                 years.MonthAt(monthIndex + away));
  }
  if (!r.priorMonths.empty()) {
    CHECK_FIGURE(r.priorMonths[0] == s.PreviousMonth.Serial() - serial,
                 "PriorMonths[0] is not PreviousMonth - the date");
    CHECK_FIGURE(r.laterMonths[0] == s.NextMonth.Serial() - serial,
                 "LaterMonths[0] is not NextMonth - the date");
  }

  if (years.HasQuarters()) {
    const int quarter = (s.MonthNumber - 1) / 3 + 1;
    const FiscalYears::Span quarterSpan = years.Quarter(year, quarter);
    CHECK_FIGURE(s.QuarterNumber == quarter, "QuarterNumber");
    const bool longQuarter = quarter == 4 && s.DaysInYear == 371;
    CHECK_FIGURE(s.EndOfQuarter.Serial() - s.BeginQuarter.Serial() + 1 == (longQuarter ? 98 : 91),
                 "a quarter of neither 13 weeks nor, last in a long year, 14");
    CHECK_FIGURE(s.BeginQuarter.Serial() == quarterSpan.start &&
                     s.EndOfQuarter.Serial() == quarterSpan.End(),
                 Cat("the quarter is not the walked quarter ", Text(quarterSpan.start), "..",
                     Text(quarterSpan.End())));
    const int weekOfQuarter = (serial - quarterSpan.start) / 7 + 1;
    const long quarterIndex = static_cast<long>(year) * 4 + quarter - 1;
    checkLanding("NextQuarter", -1, s.NextQuarter.Serial(), weekOfQuarter,
                 years.QuarterAt(quarterIndex + 1));
    checkLanding("PreviousQuarter", -1, s.PreviousQuarter.Serial(), weekOfQuarter,
                 years.QuarterAt(quarterIndex - 1));
  } else {
    CHECK_FIGURE(s.QuarterNumber == 0 && s.BeginQuarter == Date{} && s.EndOfQuarter == Date{} &&
                     s.NextQuarter == Date{} && s.PreviousQuarter == Date{},
                 "13x4 has quarter figures");
    CHECK_FIGURE(s.WeekdayNumberInQuarter == SundayWeekdayOf(serial) * 10 + firstDay,
                 "WeekdayNumberInQuarter of 13x4");
  }
  // The same week number in the neighbouring years, week 53 becoming 52.
  checkLanding("NextYear", -1, s.NextYear.Serial(), s.WeekNumber, years.Year(year + 1));
  checkLanding("PreviousYear", -1, s.PreviousYear.Serial(), s.WeekNumber, years.Year(year - 1));
}

void SweepChecker::CheckFollows(int serial, const StatisticsResult& before,
                                const StatisticsResult& r) {
  const engine::DateStatistics& b = before.statistics;
  const engine::DateStatistics& s = r.statistics;
  const bool newYear = b.EndOfYear.Serial() == serial - 1;
  if (newYear) {
    CHECK_FIGURE(s.BeginYear.Serial() == serial, "the year after EndOfYear does not begin there");
    CHECK_FIGURE(s.YearNumber == b.YearNumber + 1, "YearNumber does not go up by one");
    CHECK_FIGURE(s.MonthNumber == 1 && s.DayOfYear == 1, "a year does not start in month 1");
  } else {
    CHECK_FIGURE(s.BeginYear == b.BeginYear && s.EndOfYear == b.EndOfYear &&
                     s.YearNumber == b.YearNumber && s.DayOfYear == b.DayOfYear + 1,
                 "the year changed before EndOfYear");
  }
  if (b.EndOfMonth.Serial() == serial - 1) {
    CHECK_FIGURE(s.BeginMonth.Serial() == serial,
                 "the month after EndOfMonth does not begin there");
    CHECK_FIGURE(newYear || s.MonthNumber == b.MonthNumber + 1, "MonthNumber skips");
  } else {
    CHECK_FIGURE(s.BeginMonth == b.BeginMonth && s.EndOfMonth == b.EndOfMonth &&
                     s.MonthNumber == b.MonthNumber,
                 "the month changed before EndOfMonth");
  }
  if (s.QuarterNumber != 0) {
    if (b.EndOfQuarter.Serial() == serial - 1) {
      CHECK_FIGURE(s.BeginQuarter.Serial() == serial,
                   "the quarter after EndOfQuarter does not begin there");
      CHECK_FIGURE(s.QuarterNumber == (newYear ? 1 : b.QuarterNumber + 1), "QuarterNumber skips");
    } else {
      CHECK_FIGURE(s.BeginQuarter == b.BeginQuarter && s.EndOfQuarter == b.EndOfQuarter &&
                       s.QuarterNumber == b.QuarterNumber,
                   "the quarter changed before EndOfQuarter");
    }
  }
  if (b.EndOfWeek.Serial() == serial - 1) {
    CHECK_FIGURE(s.BeginWeek.Serial() == serial, "the week after EndOfWeek does not begin there");
  } else {
    CHECK_FIGURE(s.BeginWeek == b.BeginWeek, "the week changed before EndOfWeek");
  }
}

#undef CHECK_FIGURE

}  // namespace orvanta::test
