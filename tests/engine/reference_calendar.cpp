/*
 * Builds expected date statistics by walking day by day and week by week rather than by
 * arithmetic, as an independent model for comparison. Builder fills the weekly figures, then the
 * regular or fiscal figures and month lists. It then checks the figures against the valid dates
 * and reports the first name found outside them. FiscalYears precomputes year starts and month
 * starts for a span of years; every month, quarter and year lookup reads those starts as a Span
 * (start day plus number of weeks). CorrespondingDay then picks the same week and weekday inside a
 * Span.
 */
#include "tests/engine/reference_calendar.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "tests/engine/test_support.h"

namespace orvanta::test {
namespace {

int DayOf(int serial) {
  return static_cast<int>(static_cast<unsigned>(CivilOf(serial).day()));
}
int MonthOf(int serial) {
  return static_cast<int>(static_cast<unsigned>(CivilOf(serial).month()));
}

// Rounds toward minus infinity for a positive divisor, so whole-month totals before year 0 split
// correctly. For example, FloorDiv(-1, 12) is -((1 + 11) / 12) = -1, where plain division would
// give 0.
long FloorDiv(long a, long b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The number of the seven-day block counted from start that holds the day,
// found by stepping a week at a time.
int Ordinal(int start, int serial) {
  // Counts the blocks that end on or before serial. For start 1, serial 7 gives 1 and serial 8
  // gives 2. A serial before start also gives 1.
  int ordinal = 1;
  for (int block = start; block + 7 <= serial; block += 7) ++ordinal;
  return ordinal;
}

// Narrows to the 16-bit fields of the statistics; the value is cast without a range check.
std::int16_t Small(long value) {
  return static_cast<std::int16_t>(value);
}

class Builder {
 public:
  // Both lists are sized from the settings' monthRange as given. Entries that the build never
  // writes keep their initial values.
  Builder(Date d, const CalendarSettings& s)
      : d_(d),
        x_(d.Serial()),
        s_(s),
        sunday_(SundayWeekdayOf(x_)),
        firstDay_(static_cast<int>(s.firstDayOfWeek)) {
    out_.priorMonths = MonthOffsets(static_cast<std::size_t>(s.monthRange));
    out_.laterMonths = MonthOffsets(static_cast<std::size_t>(s.monthRange));
  }

  ReferenceOutcome Build() {
    engine::DateStatistics& r = out_.statistics;
    r.StatsDate = d_;
    int beginWeek = x_;
    while (SundayWeekdayOf(beginWeek) != firstDay_) --beginWeek;
    dayInWeek_ = x_ - beginWeek;
    r.BeginWeek = WithTime(beginWeek);
    r.EndOfWeek = WithTime(beginWeek + 6);
    r.NextWeek = WithTime(x_ + 7);
    r.PreviousWeek = WithTime(x_ - 7);
    if (s_.calendarType == CalendarType::Regular) {
      BuildRegular();
    } else {
      BuildFiscal();
    }
    // The range check runs after the figures are built, and the list failure is noted last. Since
    // NoteOutOfRange keeps only the first name, a figure or StatsDate name is reported in
    // preference to a list position.
    CheckRange();
    NoteOutOfRange(listOutOfRange_);  // figures are named first
    return {out_, outOfRange_};
  }

 private:
  Date WithTime(int serial) const { return Date::FromSerial(serial, d_.TimeOfDay()); }
  static Date Midnight(int serial) { return Date::FromSerial(serial); }
  std::int16_t Encode(int start) const {
    // Packs ordinal, weekday and first day of week as decimal digits. For example, the third
    // block, weekday 4 and first day 1 give 341.
    return Small(Ordinal(start, x_) * 100 + sunday_ * 10 + firstDay_);
  }
  void NoteOutOfRange(const std::string& what) {
    // Only the first name noted is kept; empty names are ignored.
    if (outOfRange_.empty() && !what.empty()) outOfRange_ = what;
  }

  // Regular: the corresponding day `months` calendar months away, picked out
  // of the walked days of that month; nullopt when the month is not valid.
  std::optional<int> RegularCorrespondingDay(int months) const {
    // The target month is found through a whole-month count. For January 2000 and months = -1 the
    // total is 23999, which gives year 1999 and month 12. Years outside 100 to 9999 give nullopt
    // without walking.
    const auto ymd = CivilOf(x_);
    const long total = static_cast<long>(static_cast<int>(ymd.year())) * 12 +
                       static_cast<long>(static_cast<unsigned>(ymd.month())) - 1 + months;
    const int year = static_cast<int>(FloorDiv(total, 12));
    const int month = static_cast<int>(total - static_cast<long>(year) * 12) + 1;
    if (year < 100 || year > 9999) return std::nullopt;
    std::vector<int> days;
    for (int s = SerialOf(year, month, 1); MonthOf(s) == month; ++s) days.push_back(s);
    if (s_.skipToSameDayNumber) {
      // The day number is capped at the month's length, so 31 January with one month on gives 29
      // February 2000.
      const int day = std::min(DayOf(x_), static_cast<int>(days.size()));
      return days[static_cast<std::size_t>(day - 1)];
    }
    std::vector<int> sameWeekday;
    for (int s : days) {
      if (SundayWeekdayOf(s) == sunday_) sameWeekday.push_back(s);
    }
    // Needs ordinalInMonth_, which BuildRegular sets before any figure or list asks for a month.
    // The ordinal is capped at the number of matching weekdays, so a fifth Friday maps to the last
    // Friday.
    const int wanted = std::min(ordinalInMonth_, static_cast<int>(sameWeekday.size()));
    return sameWeekday[static_cast<std::size_t>(wanted - 1)];
  }

  Date RegularFigure(int months, const char* name) {
    const std::optional<int> day = RegularCorrespondingDay(months);
    if (!day) {
      NoteOutOfRange(name);
      // An invalid month records the figure's name and leaves a default Date in the figure.
      return Date{};
    }
    return Midnight(*day);
  }

  void BuildRegular() {
    engine::DateStatistics& r = out_.statistics;
    const int firstMonth = static_cast<int>(s_.firstMonthOfYear);
    // Quarters start on the 1st of every third month counted from the first month. With March as
    // the first month, quarters start in March, June, September and December.
    auto startsYear = [&](int s) { return DayOf(s) == 1 && MonthOf(s) == firstMonth; };
    auto startsQuarter = [&](int s) {
      return DayOf(s) == 1 && (MonthOf(s) - firstMonth + 12) % 3 == 0;
    };
    int beginYear = x_;
    while (!startsYear(beginYear)) --beginYear;
    int nextYear = x_ + 1;
    while (!startsYear(nextYear)) ++nextYear;
    int beginMonth = x_;
    while (DayOf(beginMonth) != 1) --beginMonth;
    int nextMonth = x_ + 1;
    while (DayOf(nextMonth) != 1) ++nextMonth;
    int beginQuarter = x_;
    while (!startsQuarter(beginQuarter)) --beginQuarter;
    int nextQuarter = x_ + 1;
    while (!startsQuarter(nextQuarter)) ++nextQuarter;
    // Month and quarter numbers are counted by walking from the day after the year start up to the
    // month start. Every 1st passed adds a month, and every quarter start passed adds a quarter.
    int monthNumber = 1;
    int quarterNumber = 1;
    for (int s = beginYear + 1; s <= beginMonth; ++s) {
      if (DayOf(s) == 1) ++monthNumber;
      if (startsQuarter(s)) ++quarterNumber;
    }
    ordinalInMonth_ = Ordinal(beginMonth, x_);

    r.BeginYear = Midnight(beginYear);
    r.EndOfYear = Midnight(nextYear - 1);
    r.DaysInYear = Small(nextYear - beginYear);
    r.DayOfYear = Small(x_ - beginYear + 1);
    r.WeekNumber = Small(Ordinal(beginYear, x_));
    // The year is named by the calendar year holding the day 180 days after its start. A year
    // starting 1 October 1999 reaches 29 March 2000, so it is named 2000.
    r.YearNumber = Small(CivilYearOf(beginYear + 180));
    r.MonthNumber = Small(monthNumber);
    r.QuarterNumber = Small(quarterNumber);
    r.BeginMonth = Midnight(beginMonth);
    r.EndOfMonth = Midnight(nextMonth - 1);
    r.BeginQuarter = Midnight(beginQuarter);
    r.EndOfQuarter = Midnight(nextQuarter - 1);
    r.WeekdayNumberInMonth = Encode(beginMonth);
    r.WeekdayNumberInQuarter = Encode(beginQuarter);
    r.WeekdayNumberInYear = Encode(beginYear);
    r.NextMonth = RegularFigure(1, "NextMonth");
    r.PreviousMonth = RegularFigure(-1, "PreviousMonth");
    r.NextQuarter = RegularFigure(3, "NextQuarter");
    r.PreviousQuarter = RegularFigure(-3, "PreviousQuarter");
    r.NextYear = RegularFigure(12, "NextYear");
    r.PreviousYear = RegularFigure(-12, "PreviousYear");

    // A list ends at its first month outside the valid dates.
    for (int i = 1; i <= s_.monthRange; ++i) {
      const std::optional<int> day = RegularCorrespondingDay(-i);
      if (!day) break;
      out_.priorMonths[static_cast<std::size_t>(i - 1)] = Small(*day - x_);
    }
    for (int i = 1; i <= s_.monthRange; ++i) {
      const std::optional<int> day = RegularCorrespondingDay(i);
      if (!day) break;
      out_.laterMonths[static_cast<std::size_t>(i - 1)] = Small(*day - x_);
    }
  }

  void BuildFiscal() {
    engine::DateStatistics& r = out_.statistics;
    const int calendarYear = CivilYearOf(x_);
    // Ten calendar years either side give enough walked years for the month lists and the
    // neighbouring years around this date.
    const FiscalYears years(s_, calendarYear - 10, calendarYear + 10);
    const int year = years.YearOf(x_);
    const FiscalYears::Span span = years.Year(year);
    const int weekNumber = Ordinal(span.start, x_);
    int month = 1;
    while (x_ > years.Month(year, month).End()) ++month;
    const FiscalYears::Span monthSpan = years.Month(year, month);
    const int weekOfMonth = Ordinal(monthSpan.start, x_);
    const long monthIndex = years.MonthIndex(year, month);
    // monthIndex counts months across years, so stepping past the last or first month of a year
    // moves into the neighbouring fiscal year.
    auto monthAway = [&](long steps) {
      return CorrespondingDay(weekOfMonth, dayInWeek_, years.MonthAt(monthIndex + steps));
    };

    r.BeginYear = Midnight(span.start);
    r.EndOfYear = Midnight(span.End());
    // A fiscal year spans whole weeks, so the day count is 364 or 371.
    r.DaysInYear = Small(7 * span.weeks);
    r.DayOfYear = Small(x_ - span.start + 1);
    r.WeekNumber = Small(weekNumber);
    r.YearNumber =
        Small(CivilYearOf(SerialOf(year, static_cast<int>(s_.firstMonthOfYear), 1) + 180));
    r.MonthNumber = Small(month);
    r.WeeksInMonth = Small(monthSpan.weeks);
    r.WeekOfMonth = Small(weekOfMonth);
    r.BeginMonth = Midnight(monthSpan.start);
    r.EndOfMonth = Midnight(monthSpan.End());
    r.NextMonth = Midnight(monthAway(1));
    r.PreviousMonth = WithTime(monthAway(-1));
    r.WeekdayNumberInMonth = Encode(monthSpan.start);
    r.WeekdayNumberInYear = Encode(span.start);
    for (int k = 0; k < s_.monthRange; ++k) {
      const int before = monthAway(-(k + 1));
      const int after = monthAway(k + 1);
      // A list position outside the valid dates is remembered once, checking the earlier list
      // before the later one at each k. The offset is still written, and Build reports the
      // position only if no figure failed.
      if (!ValidSerial(before) && listOutOfRange_.empty()) {
        listOutOfRange_ = Cat("PriorMonths[", k, "]");
      }
      if (!ValidSerial(after) && listOutOfRange_.empty()) {
        listOutOfRange_ = Cat("LaterMonths[", k, "]");
      }
      out_.priorMonths[static_cast<std::size_t>(k)] = Small(before - x_);
      out_.laterMonths[static_cast<std::size_t>(k)] = Small(after - x_);
    }

    if (years.HasQuarters()) {
      const int quarter = (month - 1) / 3 + 1;
      const FiscalYears::Span quarterSpan = years.Quarter(year, quarter);
      const int weekOfQuarter = Ordinal(quarterSpan.start, x_);
      // The quarter index counts quarters across years. QuarterAt multiplies it by 3, which
      // matches twelve months per year.
      const long quarterIndex = static_cast<long>(year) * 4 + quarter - 1;
      r.QuarterNumber = Small(quarter);
      r.BeginQuarter = Midnight(quarterSpan.start);
      r.EndOfQuarter = Midnight(quarterSpan.End());
      r.NextQuarter =
          WithTime(CorrespondingDay(weekOfQuarter, dayInWeek_, years.QuarterAt(quarterIndex + 1)));
      r.PreviousQuarter =
          WithTime(CorrespondingDay(weekOfQuarter, dayInWeek_, years.QuarterAt(quarterIndex - 1)));
      r.WeekdayNumberInQuarter = Encode(quarterSpan.start);
    } else {
      // Without quarters, the quarter code keeps only the weekday and first-day digits, with no
      // ordinal.
      r.WeekdayNumberInQuarter = Small(sunday_ * 10 + firstDay_);
    }
    // The week number is capped by CorrespondingDay, so week 53 of a long year maps to week 52 of
    // a short one.
    r.NextYear = WithTime(CorrespondingDay(weekNumber, dayInWeek_, years.Year(year + 1)));
    r.PreviousYear = WithTime(CorrespondingDay(weekNumber, dayInWeek_, years.Year(year - 1)));
  }

  void CheckRange() {
    const engine::DateStatistics& r = out_.statistics;
    const std::pair<const char*, Date> figures[] = {
        {"BeginWeek", r.BeginWeek},       {"EndOfWeek", r.EndOfWeek},
        {"NextWeek", r.NextWeek},         {"PreviousWeek", r.PreviousWeek},
        {"BeginMonth", r.BeginMonth},     {"EndOfMonth", r.EndOfMonth},
        {"NextMonth", r.NextMonth},       {"PreviousMonth", r.PreviousMonth},
        {"BeginQuarter", r.BeginQuarter}, {"EndOfQuarter", r.EndOfQuarter},
        {"NextQuarter", r.NextQuarter},   {"PreviousQuarter", r.PreviousQuarter},
        {"BeginYear", r.BeginYear},       {"EndOfYear", r.EndOfYear},
        {"NextYear", r.NextYear},         {"PreviousYear", r.PreviousYear},
    };
    // StatsDate is checked first, so its name wins over any figure.
    if (!ValidSerial(x_)) NoteOutOfRange("StatsDate");
    for (const auto& [name, value] : figures) {
      if (!ValidSerial(value.Serial())) NoteOutOfRange(name);
    }
  }

  Date d_;
  int x_;
  CalendarSettings s_;
  // The weekday of the statistics date, from SundayWeekdayOf; it is compared with the first day of
  // the week and the weekdays of other days.
  int sunday_;
  int firstDay_;
  int dayInWeek_ = 0;
  int ordinalInMonth_ = 0;
  StatisticsResult out_;
  std::string outOfRange_;
  // Holds the first month-list position outside the valid dates; Build notes it only after all
  // figures.
  std::string listOutOfRange_;
};

}  // namespace

// The anchor is the 1st of the first month. The loop counts the anchor's days up to the next week
// start. If fewer than the numeric value of firstWeekInYear fall in that week, the year begins at
// the next week start; otherwise it begins at the week start on or before the anchor. With a
// threshold of 4, an anchor on the last day of its week counts 1, so the year starts the day
// after.
int FiscalYears::WalkedStart(const CalendarSettings& settings, int year) {
  const int firstDay = static_cast<int>(settings.firstDayOfWeek);
  const int anchor = SerialOf(year, static_cast<int>(settings.firstMonthOfYear), 1);
  // Count the days from the anchor to the end of its week.
  int daysInAnchorWeek = 0;
  int next = anchor;
  do {
    ++daysInAnchorWeek;
    ++next;
  } while (SundayWeekdayOf(next) != firstDay);
  if (daysInAnchorWeek < static_cast<int>(settings.firstWeekInYear)) return next;
  int start = anchor;
  while (SundayWeekdayOf(start) != firstDay) --start;
  return start;
}

namespace {

// The weeks of each month or period of a short year, written out in full.
const std::vector<int>& WeeksOfMonths(LengthOfFiscalMonth layout) {
  // Each twelve-month layout adds up to 52 weeks. The thirteen-period layout is 13 periods of 4
  // weeks.
  static const std::vector<int> kFourFourFive = {4, 4, 5, 4, 4, 5, 4, 4, 5, 4, 4, 5};
  static const std::vector<int> kFourFiveFour = {4, 5, 4, 4, 5, 4, 4, 5, 4, 4, 5, 4};
  static const std::vector<int> kFiveFourFour = {5, 4, 4, 5, 4, 4, 5, 4, 4, 5, 4, 4};
  static const std::vector<int> kThirteenByFour(13, 4);
  switch (layout) {
    case LengthOfFiscalMonth::Four_Four_Five:
      return kFourFourFive;
    case LengthOfFiscalMonth::Four_Five_Four:
      return kFourFiveFour;
    case LengthOfFiscalMonth::Five_Four_Four:
      return kFiveFourFour;
    case LengthOfFiscalMonth::Thirteen_x_Four:
      break;
  }
  return kThirteenByFour;
}

}  // namespace

FiscalYears::FiscalYears(const CalendarSettings& settings, int firstYear, int lastYear)
    : firstYear_(firstYear),
      unitsPerYear_(static_cast<int>(WeeksOfMonths(settings.lengthOfFiscalMonth).size())) {
  const std::vector<int>& weeksOfMonths = WeeksOfMonths(settings.lengthOfFiscalMonth);
  // One extra start beyond lastYear gives the last year an end.
  for (int year = firstYear; year <= lastYear + 1; ++year) {
    starts_.push_back(WalkedStart(settings, year));
  }
  // Walk the weeks of each year month by month; the last month or period
  // takes the 53rd week of a long year.
  for (std::size_t i = 0; i + 1 < starts_.size(); ++i) {
    // A year is 52 or 53 weeks, depending on where the next walked start falls.
    const int weeks = (starts_[i + 1] - starts_[i]) / 7;
    int start = starts_[i];
    for (int m = 1; m <= unitsPerYear_; ++m) {
      monthStarts_.push_back(start);
      start += 7 * weeksOfMonths[static_cast<std::size_t>(m - 1)];
      if (m == unitsPerYear_) start += 7 * (weeks - 52);
    }
    // The months are checked to exactly fill the gap to the next year start; if they do not, the
    // walk throws.
    if (start != starts_[i + 1]) throw std::logic_error("the months do not fill the year");
  }
  // The final entry closes the last month, so each month slot has a following start.
  monthStarts_.push_back(starts_.back());
}

int FiscalYears::YearOf(int serial) const {
  // The search starts a year above the calendar year, capped at the last walked year, and steps
  // down to the first year starting on or before the day. It throws when no walked year holds the
  // day.
  int year = std::min(CivilYearOf(serial) + 1, LastYear());
  while (year >= firstYear_ && Year(year).start > serial) --year;
  if (year < firstYear_ || serial > Year(year).End()) {
    throw std::logic_error(Cat("day ", Text(serial), " outside the walked fiscal years"));
  }
  return year;
}

FiscalYears::Span FiscalYears::Year(int year) const {
  if (year < firstYear_ || year > LastYear()) {
    throw std::logic_error(Cat("fiscal year ", year, " was not walked"));
  }
  const auto i = static_cast<std::size_t>(year - firstYear_);
  // The number of weeks comes from the distance to the next year's start.
  return {starts_[i], (starts_[i + 1] - starts_[i]) / 7};
}

std::size_t FiscalYears::MonthSlot(long index) const {
  const long slot = index - static_cast<long>(firstYear_) * unitsPerYear_;
  // A slot needs a following start to know its length, so the last stored start is refused as a
  // slot.
  if (slot < 0 || slot + 1 >= static_cast<long>(monthStarts_.size())) {
    throw std::logic_error(Cat("fiscal month ", index, " was not walked"));
  }
  return static_cast<std::size_t>(slot);
}

FiscalYears::Span FiscalYears::Month(int year, int month) const {
  return MonthAt(MonthIndex(year, month));
}

FiscalYears::Span FiscalYears::Quarter(int year, int quarter) const {
  return QuarterAt(static_cast<long>(year) * 4 + quarter - 1);
}

long FiscalYears::MonthIndex(int year, int month) const {
  // The month index counts across years as year times units per year plus the month.
  return static_cast<long>(year) * unitsPerYear_ + month - 1;
}

FiscalYears::Span FiscalYears::MonthAt(long index) const {
  const std::size_t i = MonthSlot(index);
  return {monthStarts_[i], (monthStarts_[i + 1] - monthStarts_[i]) / 7};
}

// Quarters of the twelve-month layouts: three months each.
FiscalYears::Span FiscalYears::QuarterAt(long index) const {
  // Both the first and the third month slots are checked, so a quarter whose end was not walked
  // throws. The quarter ends at the slot after its third month.
  const std::size_t first = MonthSlot(3 * index);
  const std::size_t next = MonthSlot(3 * index + 2) + 1;
  return {monthStarts_[first], (monthStarts_[next] - monthStarts_[first]) / 7};
}

int CorrespondingDay(int week, int dayInWeek, FiscalYears::Span target) {
  // The week is capped at the target's length. For week 5 in a four-week target, the result is
  // start + 21 + dayInWeek.
  return target.start + 7 * (std::min(week, target.weeks) - 1) + dayInWeek;
}

ReferenceOutcome ReferenceStatistics(Date d, const CalendarSettings& settings) {
  // A fresh Builder is used for each call, so no state carries over between dates.
  return Builder(d, settings).Build();
}

}  // namespace orvanta::test
