#include "engine/date.h"

#include <cmath>
#include <cstdio>
#include <ostream>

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
  const std::chrono::year_month_day ymd = d.ToCivil();
  char text[48];
  const int year = static_cast<int>(ymd.year());
  int length =
      std::snprintf(text, sizeof text, year >= 0 ? "%04d-%02u-%02u" : "%05d-%02u-%02u", year,
                    static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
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

void PrintTo(Date d, std::ostream* os) {
  *os << ToIsoString(d);
}

}  // namespace orvanta
