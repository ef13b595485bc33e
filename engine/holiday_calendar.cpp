#include "orvanta/engine/holiday_calendar.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "civil.h"
#include "holiday_key_set.h"
#include "orvanta/engine/date_operations.h"
#include "work_day_counter.h"

namespace orvanta {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr std::uint8_t kEveryWeekday = 0xFE;  // bits 1..7

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Reads a decimal number without leading zero at text[pos], advancing pos;
// -1 when there is none (or it is too long to be a month, day or year).
int ReadNumber(std::string_view text, std::size_t& pos) {
  if (pos >= text.size() || text[pos] < '1' || text[pos] > '9') return -1;
  int value = 0;
  for (int digits = 0; pos < text.size() && IsDigit(text[pos]); ++pos, ++digits) {
    if (digits == 5) return -1;
    value = value * 10 + (text[pos] - '0');
  }
  return value;
}

// The month/day key that starts at text[pos], if one does: "M/D,".
bool ReadKey(std::string_view text, std::size_t pos, int& month, int& day) {
  month = ReadNumber(text, pos);
  if (month < 1 || month > 12 || pos >= text.size() || text[pos++] != '/') return false;
  day = ReadNumber(text, pos);
  return day >= 1 && day <= 31 && pos < text.size() && text[pos] == ',';
}

}  // namespace

NoWorkDayError::NoWorkDayError()
    : std::runtime_error("no work day exists: every weekday is a weekend day") {}

void HolidayKeySet::AddKeyAt(std::string_view entries, std::size_t pos) {
  int month = 0;
  int day = 0;
  if (ReadKey(entries, pos, month, day)) days_[month - 1] |= 1U << day;
}

HolidayKeySet HolidayKeySet::FromEntries(std::string_view entries) {
  HolidayKeySet keys;
  for (std::size_t pos = 0; pos < entries.size(); ++pos) {
    if (pos == 0 || entries[pos - 1] == ',') keys.AddKeyAt(entries, pos);
  }
  return keys;
}

bool HolidayKeySet::Empty() const {
  return std::all_of(days_.begin(), days_.end(), [](std::uint32_t days) { return days == 0; });
}

namespace {

std::uint8_t WeekendMaskOf(std::string_view digits) {
  std::uint8_t mask = 0;
  for (const char c : digits) {
    if (c >= '1' && c <= '7') mask |= static_cast<std::uint8_t>(1U << (c - '0'));
  }
  return mask;
}

// The holidays of each year that has a segment in the per-year part.
std::vector<WorkDayCounter::YearHolidays> YearHolidaysOf(std::string_view years) {
  // The first label of each year that is not preceded by a digit owns the
  // year's entries, up to the next ";".
  struct Segment {
    int year;
    std::size_t start;  // just after the label's ":"
  };
  std::vector<Segment> segments;
  std::vector<bool> labelled;
  for (std::size_t pos = 0; pos < years.size(); ++pos) {
    if (pos != 0 && IsDigit(years[pos - 1])) continue;
    std::size_t end = pos;
    const int year = ReadNumber(years, end);
    if (year < kFirstYear || year > kLastYear || end >= years.size() || years[end] != ':') {
      continue;
    }
    if (labelled.empty()) labelled.resize(kLastYear - kFirstYear + 1);
    if (labelled[year - kFirstYear]) continue;
    labelled[year - kFirstYear] = true;
    segments.push_back({year, end + 1});
  }

  // Segments that end at the same ";" are suffixes of one another (labels
  // stand among the entries), so one walk from the end collects every
  // segment's keys in linear time: `after` holds the keys that start after
  // a "," from the cursor up to the next ";".
  std::vector<WorkDayCounter::YearHolidays> holidays(segments.size());
  HolidayKeySet after;
  std::size_t cursor = years.size();
  for (std::size_t i = segments.size(); i-- > 0;) {
    const std::size_t start = segments[i].start;
    while (cursor > start + 1) {
      --cursor;
      if (years[cursor] == ';') {
        after = HolidayKeySet();
      } else if (years[cursor - 1] == ',') {
        after.AddKeyAt(years, cursor);
      }
    }
    holidays[i].year = segments[i].year;
    // An empty segment ends at once; otherwise its first entry counts
    // without a "," before it.
    if (start < years.size() && years[start] != ';') {
      HolidayKeySet keys = after;
      keys.AddKeyAt(years, start);
      holidays[i].days = keys.Days();
    }
  }
  return holidays;
}

}  // namespace

struct HolidayCalendar::Index {
  Index(std::uint8_t weekendMask, const HolidayParts& parts)
      : standard(HolidayKeySet::FromEntries(parts.standardHolidays)),
        workDays(weekendMask, standard.Days(), YearHolidaysOf(parts.yearHolidays)) {}

  HolidayKeySet standard;
  // Holds the per-year holidays as well.
  WorkDayCounter workDays;
};

HolidayCalendar::HolidayCalendar(std::string_view text)
    : text_(text),
      parts_(HolidayParts::Split(text)),
      weekendMask_(WeekendMaskOf(parts_.weekendDays)),
      index_(std::make_shared<const Index>(weekendMask_, parts_)) {}

inline bool HolidayCalendar::IsWeekendDay(Date d) const {
  return (weekendMask_ >> Weekday(d, 1) & 1U) != 0;
}

bool HolidayCalendar::IsDateAHoliday(Date d) const {
  if (IsWeekendDay(d)) return true;
  const civil::CivilDay day = civil::ToCivilDay(d);
  return index_->standard.Contains(day.month, day.day) ||
         index_->workDays.IsYearHoliday(day.year, day.month, day.day);
}

bool HolidayCalendar::IsHolidayOrWeekend(Date d, std::string_view yearList) const {
  if (IsWeekendDay(d)) return true;
  const civil::CivilDay day = civil::ToCivilDay(d);
  return index_->standard.Contains(day.month, day.day) ||
         FindEntry(yearList, HolidayKey(day.month, day.day)) != std::string_view::npos;
}

Date HolidayCalendar::StepToWorkDay(Date d, int step) const {
  if ((weekendMask_ & kEveryWeekday) == kEveryWeekday) throw NoWorkDayError();
  while (IsDateAHoliday(d)) d = DateAdd(DateInterval::Day, step, d);
  return d;
}

Date HolidayCalendar::NextWorkDay(Date d) const {
  return StepToWorkDay(d, +1);
}
Date HolidayCalendar::PreviousWorkDay(Date d) const {
  return StepToWorkDay(d, -1);
}

std::int64_t HolidayCalendar::WorkDaysBetween(Date from, Date to) const {
  CheckInRange(from, "WorkDaysBetween date");
  CheckInRange(to, "WorkDaysBetween date");
  const int first = std::min(from.Serial(), to.Serial());
  const int last = std::max(from.Serial(), to.Serial());
  const WorkDayCounter& workDays = index_->workDays;
  const std::int64_t count = workDays.WorkDaysBefore(last + 1) - workDays.WorkDaysBefore(first);
  return from.Serial() <= to.Serial() ? count : -count;
}

Date HolidayCalendar::AddWorkDays(Date d, std::int64_t days) const {
  CheckInRange(d, "AddWorkDays date");
  if (days == 0) return d;
  if ((weekendMask_ & kEveryWeekday) == kEveryWeekday) throw NoWorkDayError();
  // Work days are numbered from 0100-01-01: the first one after d has the
  // number of work days up to d, the last one before d one less than the
  // number before d. A step beyond the total fails anyway; clamping it keeps
  // the sums from overflowing.
  const WorkDayCounter& workDays = index_->workDays;
  const std::int64_t reach = workDays.Total() + 1;
  const std::int64_t step = std::clamp(days, -reach, reach);
  const std::int64_t index = step > 0 ? workDays.WorkDaysBefore(d.Serial() + 1) + step - 1
                                      : workDays.WorkDaysBefore(d.Serial()) + step;
  const std::optional<int> serial = workDays.WorkDayNumbered(index);
  if (!serial) {
    throw DateRangeError("adding " + std::to_string(days) + " work days to " + ToIsoString(d) +
                         " leaves the valid dates 0100-01-01..9999-12-31");
  }
  return Date::FromSerial(*serial, d.TimeOfDay());
}

}  // namespace orvanta
