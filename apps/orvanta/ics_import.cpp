#include "ics_import.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#include "argument_scanner.h"
#include "ical_component.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "orvanta/engine/holiday_rules.h"

namespace orvanta::cli {
namespace {

constexpr std::array<std::string_view, 7> kWeekdayWords = {"Sun", "Mon", "Tue", "Wed",
                                                           "Thu", "Fri", "Sat"};
// The longest holiday the rules' offsets reach.
constexpr int kMaxEventDays = 366;

// Why an event cannot be written as rules.
class Inexpressible : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// libical keeps no line numbers, so the lines that open an event are found
// in the text; they stand in the same order as the parsed events.
std::vector<int> EventLines(std::string_view text) {
  std::vector<int> lines;
  int number = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(begin, end - begin);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    ++number;
    if (EqualsIgnoringCase(line, "BEGIN:VEVENT")) lines.push_back(number);
    begin = end + 1;
  }
  return lines;
}

void CollectEvents(icalcomponent* component, std::vector<icalcomponent*>& events) {
  if (icalcomponent_isa(component) == ICAL_VEVENT_COMPONENT) {
    events.push_back(component);
    return;
  }
  for (icalcomponent* inner = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT);
       inner != nullptr; inner = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
    CollectEvents(inner, events);
  }
}

// One VCALENDAR, or several under the root libical makes for them.
bool IsCalendar(icalcomponent* root) {
  const icalcomponent_kind kind = icalcomponent_isa(root);
  return kind == ICAL_VCALENDAR_COMPONENT ||
         (kind == ICAL_XROOT_COMPONENT &&
          icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT) != nullptr);
}

// The values of a BY list, which libical ends with a mark unless full.
std::vector<short> ByValues(const short* list, std::size_t size) {
  std::vector<short> values;
  for (std::size_t i = 0; i < size && list[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
    values.push_back(list[i]);
  }
  return values;
}

Date DateOf(icaltimetype time) {
  return Date::FromCivil(time.year, static_cast<unsigned>(time.month),
                         static_cast<unsigned>(time.day));
}

std::string DayText(Date d) {
  const auto civil = d.ToCivil();
  return std::to_string(static_cast<unsigned>(civil.month())) + "/" +
         std::to_string(static_cast<unsigned>(civil.day()));
}

// SUMMARY as a rule's name: ";" and line breaks would end the entry.
std::string NameOf(icalcomponent* event) {
  const char* summary = icalcomponent_get_summary(event);
  std::string name = summary == nullptr ? "" : summary;
  for (char& c : name) {
    if (c == ';') c = ',';
    if (c == '\r' || c == '\n') c = ' ';
  }
  const std::size_t first = name.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return name.substr(first, name.find_last_not_of(" \t") + 1 - first);
}

std::string YearsText(int first, int last) {
  std::string years = "@";
  years += std::to_string(first);
  if (first == last) return years;
  years += '-';
  if (last != 9999) years += std::to_string(last);
  return years;
}

std::string Entry(std::string_view day, std::string_view years, std::string_view name) {
  std::string entry(day);
  entry += ' ';
  entry += years;
  if (!name.empty()) (entry += " =") += name;
  return entry;
}

// The rule an entry makes; an entry the rules refuse (2/30) is an event
// they cannot express.
HolidayRule RuleOf(std::string_view entry) {
  try {
    return HolidayRules::Parse(entry).Rules().front();
  } catch (const HolidayEntryError& e) {
    throw Inexpressible(e.what());
  }
}

icaltimetype StartOf(icalcomponent* event) {
  icalproperty* property = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  if (property == nullptr) throw Inexpressible("it has no DTSTART");
  const icaltimetype start = icalproperty_get_dtstart(property);
  if (icaltime_is_null_time(start)) throw Inexpressible("its DTSTART is no date");
  if (!start.is_date) throw Inexpressible("it is not an all-day event (DTSTART has a time)");
  if (start.year < 100 || start.year > 9999) {
    throw Inexpressible("its DTSTART is outside the years 100..9999");
  }
  return start;
}

// The days the event covers: DTEND (exclusive) or DURATION, else one.
int DaysOf(icalcomponent* event, Date start) {
  int days = 1;
  if (icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY)) {
    const icaltimetype endTime = icalproperty_get_dtend(end);
    if (!endTime.is_date) throw Inexpressible("its DTEND has a time");
    days = DateOf(endTime).Serial() - start.Serial();
  } else if (icalproperty* length =
                 icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY)) {
    const icaldurationtype duration = icalproperty_get_duration(length);
    if (duration.is_neg || duration.hours != 0 || duration.minutes != 0 || duration.seconds != 0) {
      throw Inexpressible("its DURATION is not a number of whole days");
    }
    days = static_cast<int>(duration.days + 7 * duration.weeks);
  }
  if (days < 1) throw Inexpressible("it ends before it starts");
  if (days > kMaxEventDays) throw Inexpressible("it lasts more than 366 days");
  return days;
}

// The DAY of a yearly rule: "M/D" or "M/nWWW".
std::string YearlyDay(const icalrecurrencetype& rule, icaltimetype start) {
  const std::vector<short> months = ByValues(rule.by_month, ICAL_BY_MONTH_SIZE);
  const std::vector<short> monthDays = ByValues(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE);
  const std::vector<short> weekdays = ByValues(rule.by_day, ICAL_BY_DAY_SIZE);
  if (months.size() > 1) throw Inexpressible("it falls in more than one month (BYMONTH)");
  if (!months.empty() && icalrecurrencetype_month_is_leap(months[0])) {
    throw Inexpressible("it falls in a leap month");
  }
  const int month = months.empty() ? start.month : icalrecurrencetype_month_month(months[0]);
  if (!weekdays.empty()) {
    if (!monthDays.empty()) throw Inexpressible("it combines BYDAY and BYMONTHDAY");
    if (months.empty()) throw Inexpressible("its BYDAY counts weekdays of the year, not a month");
    if (weekdays.size() > 1) throw Inexpressible("it falls on more than one weekday (BYDAY)");
    const int ordinal = icalrecurrencetype_day_position(weekdays[0]);
    const int weekday = icalrecurrencetype_day_day_of_week(weekdays[0]);
    if (ordinal == 0) throw Inexpressible("its BYDAY has no ordinal (every such weekday)");
    if (ordinal < -1 || ordinal > 5) {
      throw Inexpressible("its BYDAY ordinal " + std::to_string(ordinal) + " is not 1..5 or -1");
    }
    if (weekday < 1 || weekday > 7) throw Inexpressible("its BYDAY names no weekday");
    return std::to_string(month) + "/" + std::to_string(ordinal) +
           std::string(kWeekdayWords[static_cast<std::size_t>(weekday - 1)]);
  }
  if (monthDays.size() > 1) throw Inexpressible("it falls on more than one day (BYMONTHDAY)");
  // Yearly with BYMONTHDAY and no BYMONTH repeats in every month.
  if (!monthDays.empty() && months.empty()) throw Inexpressible("it repeats every month");
  const int day = monthDays.empty() ? start.day : monthDays[0];
  if (day < 1) throw Inexpressible("its BYMONTHDAY counts from the month's end");
  return std::to_string(month) + "/" + std::to_string(day);
}

void CheckYearlyOnly(const icalrecurrencetype& rule) {
  if (rule.freq != ICAL_YEARLY_RECURRENCE) {
    throw Inexpressible(std::string("it repeats ") + icalrecur_freq_to_string(rule.freq) +
                        "; only yearly rules can be expressed");
  }
  if (rule.interval > 1) {
    throw Inexpressible("it repeats every " + std::to_string(rule.interval) + " years");
  }
  if (rule.rscale != nullptr) throw Inexpressible("it uses another calendar (RSCALE)");
  const bool otherParts = !ByValues(rule.by_second, ICAL_BY_SECOND_SIZE).empty() ||
                          !ByValues(rule.by_minute, ICAL_BY_MINUTE_SIZE).empty() ||
                          !ByValues(rule.by_hour, ICAL_BY_HOUR_SIZE).empty() ||
                          !ByValues(rule.by_year_day, ICAL_BY_YEARDAY_SIZE).empty() ||
                          !ByValues(rule.by_week_no, ICAL_BY_WEEKNO_SIZE).empty() ||
                          !ByValues(rule.by_set_pos, ICAL_BY_SETPOS_SIZE).empty();
  if (otherParts) {
    throw Inexpressible("its RRULE uses BYSETPOS, BYYEARDAY, BYWEEKNO or a time of day");
  }
}

// The years in which the rule's day falls on or after DTSTART and up to
// UNTIL or COUNT.
std::pair<int, int> RuleYears(const HolidayRule& day, const icalrecurrencetype& rule, Date start) {
  int first = Year(start);
  if (const std::optional<Date> d = day.DayIn(first); d && d->Serial() < start.Serial()) ++first;
  int last = 9999;
  if (!icaltime_is_null_time(rule.until)) {
    const Date until = DateOf(rule.until);
    last = std::min(rule.until.year, 9999);
    if (const std::optional<Date> d = day.DayIn(last); d && d->Serial() > until.Serial()) --last;
  } else if (rule.count > 0) {
    int found = 0;
    for (int year = first; year <= 9999; ++year) {
      if (day.DayIn(year) && ++found == rule.count) {
        last = year;
        break;
      }
    }
  }
  if (last < first || first > 9999) throw Inexpressible("its rule ends before it first falls");
  return {first, last};
}

std::vector<std::string> RecurringEntries(icalproperty* rrule, icaltimetype startTime, int days,
                                          const std::string& name) {
  const icalrecurrencetype rule = icalproperty_get_rrule(rrule);
  CheckYearlyOnly(rule);
  const std::string day = YearlyDay(rule, startTime);
  const HolidayRule anchor = RuleOf(day);
  const auto [first, last] = RuleYears(anchor, rule, DateOf(startTime));
  const std::string years = YearsText(first, last);
  std::vector<std::string> entries;
  for (int offset = 0; offset < days; ++offset) {
    const std::string dayWithOffset = offset == 0 ? day : day + "+" + std::to_string(offset);
    entries.push_back(Entry(dayWithOffset, years, name));
  }
  return entries;
}

std::vector<std::string> OneOffEntries(Date start, int days, const std::string& name) {
  std::vector<std::string> entries;
  for (int offset = 0; offset < days; ++offset) {
    const Date d = start + offset;
    if (Year(d) > 9999) throw Inexpressible("it runs past the year 9999");
    entries.push_back(Entry(DayText(d), YearsText(Year(d), Year(d)), name));
    RuleOf(entries.back());
  }
  return entries;
}

std::vector<std::string> EventEntries(icalcomponent* event) {
  if (icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY)) {
    throw Inexpressible(std::string("it is malformed: ") + icalproperty_get_xlicerror(error));
  }
  const icaltimetype startTime = StartOf(event);
  const Date start = DateOf(startTime);
  const int days = DaysOf(event, start);
  if (icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) != nullptr ||
      icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY) != nullptr) {
    throw Inexpressible("it adds or removes days (RDATE, EXDATE)");
  }
  const std::string name = NameOf(event);
  icalproperty* rrule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
  if (rrule == nullptr) return OneOffEntries(start, days, name);
  if (icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY) != nullptr) {
    throw Inexpressible("it has more than one RRULE");
  }
  return RecurringEntries(rrule, startTime, days, name);
}

}  // namespace

IcsHolidayRules HolidayRulesFromIcs(std::string_view icsText) {
  const std::string text(icsText);
  const IcalComponentPtr root(icalparser_parse_string(text.c_str()));
  if (root == nullptr || !IsCalendar(root.get())) throw IcsReadError("no VCALENDAR found");
  std::vector<icalcomponent*> events;
  CollectEvents(root.get(), events);
  const std::vector<int> lines = EventLines(icsText);
  IcsHolidayRules result;
  for (std::size_t i = 0; i < events.size(); ++i) {
    try {
      for (std::string& entry : EventEntries(events[i])) result.entries.push_back(std::move(entry));
    } catch (const Inexpressible& e) {
      // Should the scan and the parser disagree, no line is better than a wrong one.
      const int line = lines.size() == events.size() ? lines[i] : 0;
      result.skipped.push_back({line, NameOf(events[i]), e.what()});
    }
  }
  return result;
}

}  // namespace orvanta::cli
