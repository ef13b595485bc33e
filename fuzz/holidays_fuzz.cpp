// Arbitrary Holidays texts, dates and toggle sequences: nothing may crash or
// hang, and the indexed look-up must answer exactly as the text rule.
//
// Input: the Holidays text up to the first NUL byte, then commands of four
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

void CheckAgreement(const orvanta::HolidayCalendar& calendar,
                    const orvanta::testing::HolidayTextScan& scan, Date d) {
  if (calendar.IsDateAHoliday(d) != scan.IsDateAHoliday(d)) std::abort();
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
  std::string text(reinterpret_cast<const char*>(data), textSize);
  orvanta::HolidayParts parts = orvanta::HolidayParts::Split(text);
  auto calendar = std::make_unique<orvanta::HolidayCalendar>(text);
  auto scan = std::make_unique<orvanta::testing::HolidayTextScan>(text);

  for (std::size_t pos = textSize + 1; pos + 4 <= size; pos += 4) {
    const Date d = CommandDate(data + pos + 1);
    bool edited = false;
    switch (data[pos] % 6) {
      case 0:
        CheckAgreement(*calendar, *scan, d);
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
      calendar = std::make_unique<orvanta::HolidayCalendar>(text);
      scan = std::make_unique<orvanta::testing::HolidayTextScan>(text);
      CheckAgreement(*calendar, *scan, d);
    }
  }
  return 0;
}
