#include "orvanta/engine/holiday_calendar.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "civil.h"
#include "holiday_key_set.h"
#include "holiday_rule_resolver.h"
#include "orvanta/engine/date_operations.h"
#include "rule_occurrences.h"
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
std::vector<WorkDayCounter::YearDays> YearHolidaysOf(std::string_view years) {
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
  std::vector<WorkDayCounter::YearDays> holidays(segments.size());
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
      holidays[i].holidays = keys.Days();
    }
  }
  return holidays;
}

}  // namespace

struct HolidayCalendar::Index {
  HolidayKeySet standard;
  // Holds the per-year holidays, the rules' days and the make-up work days
  // as well.
  WorkDayCounter workDays;
  HolidayRules rules;
  MakeUpWorkDays makeUp;
  RuleOccurrences occurrences;
};

namespace {

// The names of a day's rules, each once, in the order found; joined by
// "; " when the day is done.
class DayNames {
 public:
  void Add(const std::string& name, bool observed) {
    if (name.empty()) return;
    std::string piece = observed ? name + " (observed)" : name;
    if (std::find(pieces_.begin(), pieces_.end(), piece) == pieces_.end()) {
      pieces_.push_back(std::move(piece));
    }
  }
  std::string Joined() const {
    std::string names;
    for (const std::string& piece : pieces_) {
      if (!names.empty()) names += "; ";
      names += piece;
    }
    return names;
  }

 private:
  std::vector<std::string> pieces_;
};

}  // namespace

HolidayCalendar::HolidayCalendar(std::string_view text) : HolidayCalendar(text, {}, {}) {}

HolidayCalendar::HolidayCalendar(std::string_view text, std::string_view rules,
                                 std::string_view workDays)
    : text_(text),
      parts_(HolidayParts::Split(text)),
      weekendMask_(WeekendMaskOf(parts_.weekendDays)) {
  // Both lists are parsed before anything is built: a refused entry leaves
  // nothing behind.
  HolidayRules parsedRules = HolidayRules::Parse(rules);
  MakeUpWorkDays parsedWorkDays = MakeUpWorkDays::Parse(workDays);
  HolidayKeySet standard = HolidayKeySet::FromEntries(parts_.standardHolidays);
  std::vector<WorkDayCounter::YearDays> years = YearHolidaysOf(parts_.yearHolidays);
  RuleOccurrences occurrences;
  if (!parsedRules.Empty() || !parsedWorkDays.Empty()) {
    HolidayRuleResolver resolver(weekendMask_, standard.Days(), years);
    resolver.Resolve(parsedRules.Rules());
    resolver.AddWorkDays(parsedWorkDays);
    years = resolver.Years();
    occurrences = resolver.TakeOccurrences();
  }
  WorkDayCounter counter(weekendMask_, standard.Days(), std::move(years));
  settledWeekendMask_ = parsedWorkDays.Empty() ? weekendMask_ : 0;
  index_ = std::make_shared<const Index>(Index{standard, std::move(counter), std::move(parsedRules),
                                               std::move(parsedWorkDays), std::move(occurrences)});
}

const HolidayRules& HolidayCalendar::Rules() const {
  return index_->rules;
}
const MakeUpWorkDays& HolidayCalendar::WorkDays() const {
  return index_->makeUp;
}

inline bool HolidayCalendar::IsWeekendDay(Date d) const {
  return (weekendMask_ >> Weekday(d, 1) & 1U) != 0;
}

bool HolidayCalendar::LacksWorkDays() const {
  return (weekendMask_ & kEveryWeekday) == kEveryWeekday && index_->makeUp.Empty();
}

bool HolidayCalendar::IsDateAHoliday(Date d) const {
  // Most days a weekday settles, without a civil conversion.
  if ((settledWeekendMask_ >> Weekday(d, 1) & 1U) != 0) return true;
  const civil::CivilDay day = civil::ToCivilDay(d);
  if (const WorkDayCounter::MonthDays* own = index_->workDays.OwnWorkDays(day.year)) {
    return ((*own)[day.month - 1] >> day.day & 1U) == 0;
  }
  return IsWeekendDay(d) || index_->standard.Contains(day.month, day.day);
}

bool HolidayCalendar::IsHolidayOrWeekend(Date d, std::string_view yearList) const {
  if (IsWeekendDay(d)) return true;
  const civil::CivilDay day = civil::ToCivilDay(d);
  return index_->standard.Contains(day.month, day.day) ||
         FindEntry(yearList, HolidayKey(day.month, day.day)) != std::string_view::npos;
}

Date HolidayCalendar::StepToWorkDay(Date d, int step) const {
  if (LacksWorkDays()) throw NoWorkDayError();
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
  if (LacksWorkDays()) throw NoWorkDayError();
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

std::string HolidayCalendar::HolidayName(Date d) const {
  if (!d.InRange() || !IsDateAHoliday(d)) return {};
  DayNames names;
  const std::vector<HolidayRule>& rules = index_->rules.Rules();
  index_->occurrences.ForEachOn(d.Serial(), Year(d), [&](const RuleOccurrence& occurrence) {
    names.Add(rules[occurrence.Rule()].name, occurrence.Observed());
  });
  return names.Joined();
}

std::vector<ListedHoliday> HolidayCalendar::HolidaysIn(Date from, Date to) const {
  CheckInRange(from, "HolidaysIn date");
  CheckInRange(to, "HolidaysIn date");
  std::vector<ListedHoliday> holidays;
  int listYear = 0;
  std::string yearList;
  for (int serial = from.Serial(); serial <= to.Serial(); ++serial) {
    const Date d = Date::FromSerial(serial);
    if (!IsDateAHoliday(d)) continue;
    const civil::CivilDay day = civil::ToCivilDay(d);
    if (day.year != listYear) {
      listYear = day.year;
      yearList = HolidaysForYear(parts_.yearHolidays, listYear);
    }
    const bool textHoliday =
        index_->standard.Contains(day.month, day.day) ||
        FindEntry(yearList, HolidayKey(day.month, day.day)) != std::string_view::npos;
    bool ownDay = textHoliday;
    bool ruleDay = false;
    DayNames names;
    index_->occurrences.ForEachOn(serial, day.year, [&](const RuleOccurrence& occurrence) {
      ruleDay = true;
      ownDay = ownDay || !occurrence.Observed();
      names.Add(index_->rules.Rules()[occurrence.Rule()].name, occurrence.Observed());
    });
    if (textHoliday || ruleDay) holidays.push_back({d, names.Joined(), !ownDay});
  }
  return holidays;
}

std::vector<MakeUpWorkDay> HolidayCalendar::MakeUpWorkDaysIn(Date from, Date to) const {
  CheckInRange(from, "MakeUpWorkDaysIn date");
  CheckInRange(to, "MakeUpWorkDaysIn date");
  std::vector<MakeUpWorkDay> days;
  for (const MakeUpWorkDay& day : index_->makeUp.Days()) {
    if (day.date.Serial() >= from.Serial() && day.date.Serial() <= to.Serial()) days.push_back(day);
  }
  return days;
}

}  // namespace orvanta
