// Arbitrary Holidays texts, holiday rules, make-up work days, dates and
// toggle sequences: nothing may crash or hang, a list is parsed or refused
// with HolidayEntryError, the indexed look-up must answer exactly as the text
// rule when there are no rules, and the answers must agree with one another.
//
// Input: up to the first NUL byte, the Holidays text, then, each after a
// byte 1, the HolidayRules text and the WorkDays text; then commands of four
// bytes each: an operation, two bytes of year and one of month and day.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "orvanta/engine/date.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_edits.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "orvanta/engine/holiday_rules.h"
#include "support/holiday_text_scan.h"

namespace {

using orvanta::Date;

Date CommandDate(const std::uint8_t* bytes) {
  const int year = 100 + (bytes[0] << 8 | bytes[1]) % 9900;
  const unsigned month = 1U + bytes[2] % 12U;
  const unsigned day = 1U + bytes[2] / 12U % 31U;
  const std::chrono::year_month ym{std::chrono::year{year}, std::chrono::month{month}};
  const unsigned last = static_cast<unsigned>((ym / std::chrono::last).day());
  return Date::FromCivil(year, month, day < last ? day : last);
}

// Rules resolve over every year 100..9999: a few dozen keep each run quick
// while the parser still sees the whole input.
constexpr std::size_t kMostRulesBuilt = 32;

struct Lists {
  std::string text;
  std::string rules;
  std::string workDays;
};

Lists SplitLists(std::string_view input) {
  Lists lists;
  std::string* part[] = {&lists.text, &lists.rules, &lists.workDays};
  std::size_t index = 0;
  for (const char c : input) {
    if (c == '\x01' && index < 2) {
      ++index;
    } else {
      *part[index] += c;
    }
  }
  return lists;
}

void CheckAgreement(const orvanta::HolidayCalendar& calendar,
                    const orvanta::testing::HolidayTextScan& scan, bool textAlone, Date d) {
  const bool holiday = calendar.IsDateAHoliday(d);
  if (textAlone && holiday != scan.IsDateAHoliday(d)) std::abort();
  if (calendar.WorkDaysBetween(d, d) != (holiday ? 0 : 1)) std::abort();
  if (!holiday && !calendar.HolidayName(d).empty()) std::abort();
  const Date week = d + 6;
  if (week.InRange()) {
    std::int64_t walked = 0;
    for (Date day = d; day <= week; day = day + 1) walked += calendar.IsDateAHoliday(day) ? 0 : 1;
    if (calendar.WorkDaysBetween(d, week) != walked) std::abort();
  }
}

void CheckWorkDay(const orvanta::HolidayCalendar& calendar, Date d, bool forward) {
  try {
    const Date found = forward ? calendar.NextWorkDay(d) : calendar.PreviousWorkDay(d);
    if (calendar.IsDateAHoliday(found)) std::abort();
  } catch (const orvanta::DateRangeError&) {
  } catch (const orvanta::NoWorkDayError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto* end = static_cast<const std::uint8_t*>(std::memchr(data, 0, size));
  const std::size_t textSize = end ? static_cast<std::size_t>(end - data) : size;
  Lists lists = SplitLists(std::string_view(reinterpret_cast<const char*>(data), textSize));
  try {
    if (orvanta::HolidayRules::Parse(lists.rules).Rules().size() > kMostRulesBuilt) return 0;
    orvanta::MakeUpWorkDays::Parse(lists.workDays);
  } catch (const orvanta::HolidayEntryError&) {
    return 0;
  }
  const bool textAlone = lists.rules.empty() && lists.workDays.empty();
  std::string& text = lists.text;
  const auto build = [&] {
    return std::make_unique<orvanta::HolidayCalendar>(text, lists.rules, lists.workDays);
  };
  orvanta::HolidayParts parts = orvanta::HolidayParts::Split(text);
  auto calendar = build();
  auto scan = std::make_unique<orvanta::testing::HolidayTextScan>(text);

  for (std::size_t pos = textSize + 1; pos + 4 <= size; pos += 4) {
    const Date d = CommandDate(data + pos + 1);
    bool edited = false;
    switch (data[pos] % 6) {
      case 0:
        CheckAgreement(*calendar, *scan, textAlone, d);
        break;
      case 1:
        edited = (orvanta::ToggleWeekendDay(parts, d), true);
        break;
      case 2:
        edited = (orvanta::ToggleStandardHoliday(parts, d), true);
        break;
      case 3:
        edited = (orvanta::ToggleYearHoliday(parts, d), true);
        break;
      case 4:
        CheckWorkDay(*calendar, d, true);
        break;
      default:
        CheckWorkDay(*calendar, d, false);
        break;
    }
    if (edited) {
      text = parts.Joined();
      calendar = build();
      scan = std::make_unique<orvanta::testing::HolidayTextScan>(text);
      CheckAgreement(*calendar, *scan, textAlone, d);
    }
  }
  return 0;
}
