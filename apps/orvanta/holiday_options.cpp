#include "holiday_options.h"

#include <string>

#include "orvanta/engine/holiday_entry_error.h"

namespace orvanta::cli {
namespace {

// The engine quotes the faulty entry as written; a control character in it
// must not break the one-line error.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return line;
}

}  // namespace

bool ReadHolidayOption(ArgumentScanner& arguments, HolidayTexts& texts) {
  const std::string_view name = arguments.OptionName();
  if (name == "--holidays") {
    texts.holidays = std::string(arguments.TakeValue());
  } else if (name == "--holiday-rules") {
    texts.rules = std::string(arguments.TakeValue());
  } else if (name == "--work-days") {
    texts.workDays = std::string(arguments.TakeValue());
  } else {
    return false;
  }
  return true;
}

void CheckHolidayTexts(const HolidayTexts& texts) {
  // Each text is read apart, so that the error names its option.
  try {
    HolidayRules::Parse(texts.rules);
  } catch (const HolidayEntryError& e) {
    throw UsageError("--holiday-rules: " + OnOneLine(e.what()));
  }
  try {
    MakeUpWorkDays::Parse(texts.workDays);
  } catch (const HolidayEntryError& e) {
    throw UsageError("--work-days: " + OnOneLine(e.what()));
  }
}

HolidayCalendar MakeHolidayCalendar(const HolidayTexts& texts) {
  CheckHolidayTexts(texts);
  return HolidayCalendar(texts.holidays, texts.rules, texts.workDays);
}

}  // namespace orvanta::cli
