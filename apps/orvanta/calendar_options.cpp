#include "calendar_options.h"

#include <array>
#include <optional>

#include "control/option_names.h"
#include "orvanta/engine/calendar_names.h"
#include "orvanta/engine/fiscal_layout.h"

namespace orvanta::cli {

namespace {

constexpr std::array<std::string_view, 2> kCalendarTypes = {"fiscal", "regular"};

// A setting given by its number or by one of its names.
int ReadSetting(ArgumentScanner& arguments, std::span<const std::string_view> names,
                bool abbreviations, std::string_view expected) {
  const std::string_view value = arguments.TakeValue();
  std::optional<int> setting = ParseNumber(value, 1, static_cast<int>(names.size()));
  if (!setting) setting = ParseName(value, names, abbreviations);
  if (!setting) arguments.RejectValue(value, expected);
  return *setting;
}

int ReadNumber(ArgumentScanner& arguments, int lowest, int highest, std::string_view expected) {
  const std::string_view value = arguments.TakeValue();
  const std::optional<int> number = ParseNumber(value, lowest, highest);
  if (!number) arguments.RejectValue(value, expected);
  return *number;
}

}  // namespace

const std::string_view kCalendarOptionsHelp =
    "  --calendar-type fiscal|regular       or 1|2 (default fiscal)\n"
    "  --first-day-of-week 1..7             1 = Sunday; or a weekday name (default 1)\n"
    "  --first-month-of-year 1..12          or a month name (default 1)\n"
    "  --length-of-fiscal-month L           4-4-5, 13x4, 4-5-4 or 5-4-4; or 1..4\n"
    "                                       (default 4-4-5)\n"
    "  --first-week-in-year 1..7            days of the first week that must lie in\n"
    "                                       the new year (default 1)\n"
    "  --skip-to-same-day-number            next and previous month, quarter and year\n"
    "                                       keep the day number, not the weekday\n"
    "  --month-range N                      1..99 months in PriorMonths and LaterMonths\n"
    "                                       (default 12)\n";

// The periods in the order of their SelectionMode values, from Week on.
constexpr std::string_view kPeriods[] = {"week", "month", "quarter"};

SelectionMode ReadSelectOption(ArgumentScanner& arguments) {
  const std::string_view value = arguments.TakeValue();
  const std::optional<int> period = ParseName(value, kPeriods, false);
  if (!period) arguments.RejectValue(value, "week, month or quarter");
  return static_cast<SelectionMode>(static_cast<int>(SelectionMode::Week) + *period - 1);
}

void CheckPeriodOfCalendar(SelectionMode period, const CalendarSettings& settings) {
  if (period == SelectionMode::Quarter && settings.calendarType == CalendarType::Fiscal &&
      !fiscal::HasQuarters(settings.lengthOfFiscalMonth)) {
    throw UsageError("--select quarter: a Fiscal year of 13x4 periods has no quarters");
  }
}

bool ReadCalendarOption(ArgumentScanner& arguments, CalendarSettings& settings) {
  const std::string_view name = arguments.OptionName();
  if (name == "--calendar-type") {
    settings.calendarType = static_cast<CalendarType>(
        ReadSetting(arguments, kCalendarTypes, false, "fiscal, regular, 1 or 2"));
  } else if (name == "--first-day-of-week") {
    settings.firstDayOfWeek = static_cast<FirstDayOfWeek>(
        ReadSetting(arguments, kWeekdayNames, true, "1..7 (1 = Sunday) or a weekday name"));
  } else if (name == "--first-month-of-year") {
    settings.firstMonthOfYear = static_cast<FirstMonthOfYear>(
        ReadSetting(arguments, kMonthNames, true, "1..12 or a month name"));
  } else if (name == "--length-of-fiscal-month") {
    settings.lengthOfFiscalMonth = static_cast<LengthOfFiscalMonth>(ReadSetting(
        arguments, control::kFiscalMonthLengthNames, false, "4-4-5, 13x4, 4-5-4, 5-4-4 or 1..4"));
  } else if (name == "--first-week-in-year") {
    settings.firstWeekInYear = static_cast<FirstWeekInYear>(ReadNumber(arguments, 1, 7, "1..7"));
  } else if (name == "--skip-to-same-day-number") {
    arguments.RejectValue();
    settings.skipToSameDayNumber = true;
  } else if (name == "--month-range") {
    settings.monthRange = ReadNumber(arguments, 1, CalendarSettings::kMaxMonthRange, "1..99");
  } else {
    return false;
  }
  return true;
}

}  // namespace orvanta::cli
