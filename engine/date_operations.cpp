#include "orvanta/engine/date_operations.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cstdint>
#include <ctime>
#include <limits>
#include <stdexcept>
#include <string>

namespace orvanta {
namespace {

using std::chrono::year_month_day;

// Parses a decimal number without sign, leading zero or blank, up to the
// next '-' or the end; advances pos past it.
std::optional<int> PlainNumber(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  int value = 0;
  while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
    if (pos - start >= 5) return std::nullopt;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  if (pos == start || (text[start] == '0' && pos - start > 1)) return std::nullopt;
  return value;
}

std::optional<Date> ParseMonthDayYear(std::string_view text) {
  std::size_t pos = 0;
  const auto month = PlainNumber(text, pos);
  if (!month || pos >= text.size() || text[pos++] != '-') return std::nullopt;
  const auto day = PlainNumber(text, pos);
  if (!day || pos >= text.size() || text[pos++] != '-') return std::nullopt;
  const auto year = PlainNumber(text, pos);
  if (!year || pos != text.size() || *year < 100 || *year > 9999) return std::nullopt;
  const year_month_day ymd{std::chrono::year{*year}, std::chrono::month(*month),
                           std::chrono::day(*day)};
  if (*month > 12 || *day > 31 || !ymd.ok()) return std::nullopt;
  return Date::FromSysDays(std::chrono::sys_days{ymd});
}

std::tm CivilTm(Date d) {
  const year_month_day ymd = d.ToCivil();
  std::tm tm{};
  tm.tm_year = static_cast<int>(ymd.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
  tm.tm_wday = Weekday(d, 1) - 1;
  return tm;
}

std::string Strftime(const char* format, const std::tm& tm) {
  char text[128];
  const std::size_t length = std::strftime(text, sizeof text, format, &tm);
  return std::string(text, length);
}

bool IsCLocaleTime() {
  const char* name = std::setlocale(LC_TIME, nullptr);
  const std::string_view locale = name ? name : "C";
  return locale == "C" || locale == "POSIX";
}

std::string ShortDate(Date d) {
  const year_month_day ymd = d.ToCivil();
  if (IsCLocaleTime()) {
    return std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
           std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
           std::to_string(static_cast<int>(ymd.year()));
  }
  // The locale's own order and separators, always with the whole year.
  std::string format = nl_langinfo(D_FMT);
  for (std::size_t pos = format.find("%y"); pos != std::string::npos; pos = format.find("%y")) {
    format[pos + 1] = 'Y';
  }
  return Strftime(format.c_str(), CivilTm(d));
}

}  // namespace

int Year(Date d) {
  return static_cast<int>(d.ToCivil().year());
}
int Month(Date d) {
  return static_cast<int>(static_cast<unsigned>(d.ToCivil().month()));
}
int Day(Date d) {
  return static_cast<int>(static_cast<unsigned>(d.ToCivil().day()));
}

Date DateAdd(DateInterval interval, int n, Date d) {
  Date result;
  if (interval == DateInterval::Day) {
    const std::int64_t serial = std::int64_t{d.Serial()} + n;
    if (serial < Date::kMinSerial || serial > Date::kMaxSerial) {
      constexpr std::int64_t kLimit = std::numeric_limits<int>::max();
      CheckInRange(Date::FromSerial(static_cast<int>(std::clamp(serial, -kLimit, kLimit))), "date");
    }
    result = d + n;
  } else {
    // Far beyond any valid date either way; keeps the year arithmetic exact.
    constexpr int kMonthLimit = 12 * 20000;
    if (n > kMonthLimit || n < -kMonthLimit) {
      throw DateRangeError("adding " + std::to_string(n) + " months leaves the valid dates");
    }
    const year_month_day ymd = d.ToCivil();
    const std::chrono::year_month target =
        std::chrono::year_month{ymd.year(), ymd.month()} + std::chrono::months{n};
    const std::chrono::day lastDay = (target / std::chrono::last).day();
    const year_month_day clamped{target.year(), target.month(), std::min(ymd.day(), lastDay)};
    result =
        Date::FromSerial(Date::FromSysDays(std::chrono::sys_days{clamped}).Serial(), d.TimeOfDay());
  }
  CheckInRange(result, "date");
  return result;
}

bool IsDate(std::string_view text) {
  return ParseMonthDayYear(text).has_value();
}

Date DateFromText(std::string_view text) {
  if (const auto d = ParseMonthDayYear(text)) return *d;
  throw DateRangeError("\"" + std::string(text) + "\" is not a valid date");
}

std::string FormatDate(Date d, std::string_view pattern) {
  if (pattern == "dddd") return Strftime("%A", CivilTm(d));
  if (pattern == "Short Date") return ShortDate(d);
  throw std::invalid_argument("unknown date pattern \"" + std::string(pattern) + "\"");
}

}  // namespace orvanta
