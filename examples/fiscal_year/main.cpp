// Prints a fiscal year of twelve months of 4, 4 and 5 weeks as a table: each
// month with its quarter, first and last day, its weeks' numbers and the
// first day of each of its weeks. Weeks begin on Sunday; a year's first week
// holds at least four days of January, so some years have 53 weeks.
//
//   fiscal_year [YEAR]        the fiscal year YEAR (default: this year's)

#include <orvanta/engine.h>

#include <charconv>
#include <iomanip>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

orvanta::CalendarSettings FiscalSettings() {
  orvanta::CalendarSettings settings;
  settings.calendarType = orvanta::CalendarType::Fiscal;
  settings.lengthOfFiscalMonth = orvanta::LengthOfFiscalMonth::Four_Four_Five;
  settings.firstDayOfWeek = orvanta::FirstDayOfWeek::Sunday;
  settings.firstMonthOfYear = orvanta::FirstMonthOfYear::January;
  settings.firstWeekInYear = orvanta::FirstWeekInYear::Four_Days;
  return settings;
}

// "MM-DD" of a date.
std::string MonthAndDay(orvanta::Date d) {
  return orvanta::ToIsoString(d).substr(5, 5);
}

struct MonthRow {
  orvanta::engine::DateStatistics first;  // the figures of the month's first day
  std::vector<orvanta::Date> weekStarts;
};

void PrintYear(int year, const orvanta::CalendarSettings& settings) {
  // 1 July lies in the fiscal year named after its calendar year whatever
  // the first-week rule, so the year's first day is found from there.
  const orvanta::Date begin = orvanta::GetBeginYear(orvanta::Date::FromCivil(year, 7, 1), settings);
  const orvanta::engine::DateStatistics yearFigures =
      orvanta::ComputeStatistics(begin, settings).statistics;

  std::vector<MonthRow> months;
  for (orvanta::Date week = begin; week <= yearFigures.EndOfYear; week = week + 7) {
    const orvanta::engine::DateStatistics s = orvanta::ComputeStatistics(week, settings).statistics;
    if (s.WeekOfMonth == 1) months.push_back({s, {}});
    months.back().weekStarts.push_back(week);
  }

  std::cout << "Fiscal year " << yearFigures.YearNumber
            << " (4-4-5, weeks from Sunday): " << orvanta::ToIsoString(begin) << " .. "
            << orvanta::ToIsoString(yearFigures.EndOfYear) << ", " << yearFigures.DaysInYear / 7
            << " weeks, " << yearFigures.DaysInYear << " days\n\n";
  std::cout << "Month  Quarter  Begins      Ends        Weeks  Numbers  First days of the weeks\n";
  for (const MonthRow& month : months) {
    const orvanta::engine::DateStatistics& s = month.first;
    const int lastWeek = s.WeekNumber + s.WeeksInMonth - 1;
    std::cout << std::setw(5) << s.MonthNumber << std::setw(9) << s.QuarterNumber << "  "
              << orvanta::ToIsoString(s.BeginMonth) << "  " << orvanta::ToIsoString(s.EndOfMonth)
              << std::setw(7) << s.WeeksInMonth << "  " << std::setw(2) << s.WeekNumber << ".."
              << std::setw(2) << lastWeek << "  ";
    for (const orvanta::Date week : month.weekStarts) std::cout << ' ' << MonthAndDay(week);
    std::cout << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  int year = orvanta::Year(orvanta::SystemClock().Today());
  if (argc > 2) {
    std::cerr << "usage: fiscal_year [YEAR]\n";
    return 2;
  }
  if (argc == 2) {
    const std::string_view text = argv[1];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    if (error != std::errc{} || end != text.data() + text.size() || year < 100 || year > 9999) {
      std::cerr << "fiscal_year: not a year 100..9999: " << text << '\n';
      return 2;
    }
  }
  try {
    PrintYear(year, FiscalSettings());
  } catch (const orvanta::DateRangeError& error) {
    // The first and last years reach past the valid dates.
    std::cerr << "fiscal_year: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
