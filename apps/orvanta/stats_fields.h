// The columns of a statistics row, in output order: the 28 fields of
// DateStatistics (17 dates, then 11 integers), then the two month lists.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/date_statistics.h"

namespace orvanta::cli {

struct DateField {
  std::string_view name;
  Date DateStatistics::*member;
};

struct IntegerField {
  std::string_view name;
  std::int16_t DateStatistics::*member;
};

inline constexpr std::array<DateField, 17> kDateFields = {{
    {"StatsDate", &DateStatistics::StatsDate},
    {"BeginWeek", &DateStatistics::BeginWeek},
    {"EndOfWeek", &DateStatistics::EndOfWeek},
    {"NextWeek", &DateStatistics::NextWeek},
    {"PreviousWeek", &DateStatistics::PreviousWeek},
    {"BeginMonth", &DateStatistics::BeginMonth},
    {"EndOfMonth", &DateStatistics::EndOfMonth},
    {"NextMonth", &DateStatistics::NextMonth},
    {"PreviousMonth", &DateStatistics::PreviousMonth},
    {"BeginQuarter", &DateStatistics::BeginQuarter},
    {"EndOfQuarter", &DateStatistics::EndOfQuarter},
    {"NextQuarter", &DateStatistics::NextQuarter},
    {"PreviousQuarter", &DateStatistics::PreviousQuarter},
    {"BeginYear", &DateStatistics::BeginYear},
    {"EndOfYear", &DateStatistics::EndOfYear},
    {"NextYear", &DateStatistics::NextYear},
    {"PreviousYear", &DateStatistics::PreviousYear},
}};

inline constexpr std::array<IntegerField, 11> kIntegerFields = {{
    {"DaysInYear", &DateStatistics::DaysInYear},
    {"DayOfYear", &DateStatistics::DayOfYear},
    {"WeekNumber", &DateStatistics::WeekNumber},
    {"WeekOfMonth", &DateStatistics::WeekOfMonth},
    {"WeeksInMonth", &DateStatistics::WeeksInMonth},
    {"MonthNumber", &DateStatistics::MonthNumber},
    {"QuarterNumber", &DateStatistics::QuarterNumber},
    {"YearNumber", &DateStatistics::YearNumber},
    {"WeekdayNumberInMonth", &DateStatistics::WeekdayNumberInMonth},
    {"WeekdayNumberInQuarter", &DateStatistics::WeekdayNumberInQuarter},
    {"WeekdayNumberInYear", &DateStatistics::WeekdayNumberInYear},
}};

inline constexpr std::string_view kPriorMonthsName = "PriorMonths";
inline constexpr std::string_view kLaterMonthsName = "LaterMonths";
inline constexpr std::string_view kErrorName = "Error";

// Room for the text of one 16-bit integer.
inline constexpr std::size_t kMaxInt16Text = 6;  // "-32768"

}  // namespace orvanta::cli
