#include "orvanta/engine/date.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace orvanta {
namespace {

constexpr int kSecondsPerDay = 86400;

// Whole seconds of the time of day, rounded; never 86400.
int SecondsOfDay(double timeOfDay) {
  const long seconds = std::lround(timeOfDay * kSecondsPerDay);
  return seconds >= kSecondsPerDay ? kSecondsPerDay - 1 : static_cast<int>(seconds);
}

// Parses exactly `count` decimal digits at text[pos].
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
  if (pos + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// A serial day's year, month and day in 64-bit arithmetic, so that a day far
// outside the valid dates still gets its true year (std::chrono::year holds
// only -32767..32767 and wraps beyond it). Howard Hinnant's civil_from_days.
struct CivilFields {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

constexpr CivilFields CivilOfSerial(std::int64_t serial) {
  // Days from 0000-03-01, so that a leap day ends its year.
  const std::int64_t z = serial - Date::kEpochOffset + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;  // [0, 146096]
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;  // [0, 11], 0 = March
  const auto day = static_cast<unsigned>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const auto month = static_cast<unsigned>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

static_assert(CivilOfSerial(36526).year == 2000 && CivilOfSerial(36526).month == 1);
static_assert(CivilOfSerial(Date::kMinSerial).year == 100);
static_assert(CivilOfSerial(Date::kMaxSerial).day == 31);
static_assert(CivilOfSerial(-1).year == 1899 && CivilOfSerial(-1).day == 29);

}  // namespace

Date Date::FromOle(double value) {
  if (!std::isfinite(value) || value < kMinSerial - 1.0 || value > kMaxSerial + 1.0) {
    throw DateRangeError("date value " + std::to_string(value) +
                         " is outside the valid dates 0100-01-01..9999-12-31");
  }
  // The integer part is the day for negative values too; the fraction's
  // magnitude is the time of day.
  const double whole = std::trunc(value);
  const Date d = FromSerial(static_cast<int>(whole), std::fabs(value - whole));
  CheckInRange(d, "date");
  return d;
}

double Date::ToOle() const {
  return serial_ >= 0 ? serial_ + timeOfDay_ : serial_ - timeOfDay_;
}

void CheckInRange(Date d, std::string_view what) {
  // Far outside any calendar: name the serial day rather than a date.
  constexpr int kFarOff = 100'000'000;
  if (d.Serial() < -kFarOff || d.Serial() > kFarOff) {
    throw DateRangeError(std::string(what) + " serial day " + std::to_string(d.Serial()) +
                         " is outside the valid dates 0100-01-01..9999-12-31");
  }
  if (!d.InRange()) {
    throw DateRangeError(std::string(what) + " " + ToIsoString(d) +
                         " is outside the valid dates 0100-01-01..9999-12-31");
  }
}

std::string ToIsoString(Date d) {
  const CivilFields civil = CivilOfSerial(d.Serial());
  char text[48];
  const auto year = static_cast<long long>(civil.year);
  int length = std::snprintf(text, sizeof text, year >= 0 ? "%04lld-%02u-%02u" : "%05lld-%02u-%02u",
                             year, civil.month, civil.day);
  const int seconds = SecondsOfDay(d.TimeOfDay());
  if (seconds != 0) {
    std::snprintf(text + length, sizeof text - length, "T%02d:%02d:%02d", seconds / 3600,
                  seconds / 60 % 60, seconds % 60);
  }
  return text;
}

std::optional<Date> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 && text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = Digits(text, 0, 4);
  const auto month = Digits(text, 5, 2);
  const auto day = Digits(text, 8, 2);
  if (!year || !month || !day || *year < 100) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{*year},
                                        std::chrono::month{static_cast<unsigned>(*month)},
                                        std::chrono::day{static_cast<unsigned>(*day)}};
  if (!ymd.ok()) return std::nullopt;
  double timeOfDay = 0.0;
  if (text.size() == 19) {
    if (text[10] != 'T' || text[13] != ':' || text[16] != ':') return std::nullopt;
    const auto hours = Digits(text, 11, 2);
    const auto minutes = Digits(text, 14, 2);
    const auto seconds = Digits(text, 17, 2);
    if (!hours || !minutes || !seconds || *hours > 23 || *minutes > 59 || *seconds > 59) {
      return std::nullopt;
    }
    timeOfDay = (*hours * 3600 + *minutes * 60 + *seconds) / double{kSecondsPerDay};
  }
  return Date::FromSerial(Date::FromSysDays(std::chrono::sys_days{ymd}).Serial(), timeOfDay);
}

}  // namespace orvanta
