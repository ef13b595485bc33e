// Prints the engine's holiday answers for holiday_references_test.py to
// compare with pandas and dateutil:
//   us FIRST LAST      every weekday holiday of the US federal rules in the
//                      years, "YYYY-MM-DD<TAB>name", the name without its
//                      " (observed)"
//   easter FIRST LAST  "YEAR WESTERN ORTHODOX" for each year
#include <cstdlib>
#include <iostream>
#include <string>

#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_rules.h"
#include "support/us_federal_rules.h"

namespace {

using orvanta::Date;

void PrintUsFederal(int firstYear, int lastYear) {
  const orvanta::HolidayCalendar calendar("17|", orvanta::testing::kUsFederalRules, "");
  const std::string observed = " (observed)";
  const Date last = Date::FromCivil(lastYear, 12, 31);
  for (Date d = Date::FromCivil(firstYear, 1, 1); d <= last; d = d + 1) {
    const int weekday = orvanta::Weekday(d, 2);  // 1 = Monday
    if (weekday > 5 || !calendar.IsDateAHoliday(d)) continue;
    std::string name = calendar.HolidayName(d);
    if (name.ends_with(observed)) name.resize(name.size() - observed.size());
    std::cout << orvanta::ToIsoString(d) << '\t' << name << '\n';
  }
}

void PrintEaster(int firstYear, int lastYear) {
  const orvanta::HolidayRules rules = orvanta::HolidayRules::Parse("Easter; OrthodoxEaster");
  for (int year = firstYear; year <= lastYear; ++year) {
    std::cout << year << ' ' << orvanta::ToIsoString(*rules.Rules()[0].DayIn(year)) << ' '
              << orvanta::ToIsoString(*rules.Rules()[1].DayIn(year)) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: holiday_reference_probe us|easter FIRST LAST\n";
    return 2;
  }
  const std::string mode = argv[1];
  const int first = std::atoi(argv[2]);
  const int last = std::atoi(argv[3]);
  if (mode == "us") {
    PrintUsFederal(first, last);
  } else if (mode == "easter") {
    PrintEaster(first, last);
  } else {
    std::cerr << "unknown mode " << mode << '\n';
    return 2;
  }
  return 0;
}
