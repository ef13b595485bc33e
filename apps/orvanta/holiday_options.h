// The command-line options that make a HolidayCalendar: the Holidays text,
// the holiday rules and the make-up work days, shared by every command that
// answers with work days.
#pragma once

#include <string>
#include <string_view>

#include "argument_scanner.h"
#include "orvanta/engine/holiday_calendar.h"

namespace orvanta::cli {

// The three texts as typed.
struct HolidayTexts {
  std::string holidays{HolidayCalendar::kDefaultText};
  std::string rules;
  std::string workDays;

  // Rules or work days given: the Holidays text alone no longer answers.
  bool HasRulesOrWorkDays() const { return !rules.empty() || !workDays.empty(); }
};

// When the scanner stands on --holidays, --holiday-rules or --work-days,
// reads its value into texts and returns true; false for any other option.
bool ReadHolidayOption(ArgumentScanner& arguments, HolidayTexts& texts);

// Reads the rules and the make-up work days without building a calendar.
// Throws UsageError naming the option and, on one line, the malformed entry.
void CheckHolidayTexts(const HolidayTexts& texts);

// The calendar of the three texts, checked as CheckHolidayTexts does.
// Example: --holiday-rules "11/5Thx" gives "--holiday-rules: holiday rule 1
// "11/5Thx" at character 3: ...".
HolidayCalendar MakeHolidayCalendar(const HolidayTexts& texts);

// The --help lines of the three options.
inline constexpr std::string_view kHolidayOptionsHelp =
    "  --holidays TEXT        weekend digits (1 = Sunday .. 7 = Saturday), \"|\",\n"
    "                         standard holidays, \"|\", per-year holidays, e.g.\n"
    "                         \"17|7/4,12/25,|;2000:1/3,\" (default \"17|\")\n"
    "  --holiday-rules TEXT   holidays by rule, \";\" between entries:\n"
    "                         DAY [+N|-N] [>nearest|>monday|>sunday|>next]\n"
    "                         [@YEARS] [=NAME], DAY as M/D, M/nWWW (\"11/4Thu\",\n"
    "                         \"5/-1Mon\"), Easter or OrthodoxEaster\n"
    "  --work-days LIST       make-up work days: ISO dates, each with an\n"
    "                         optional =NAME, e.g. \"2026-01-04=New Year make-up\"\n";

}  // namespace orvanta::cli
