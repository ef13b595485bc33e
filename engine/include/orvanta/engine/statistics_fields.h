// The figures of DateStatistics as data: each one's automation name, kind
// and place in the record, in the record's order (17 dates, then 11
// integers), and the two month lists of a StatisticsResult. Whatever lists
// or prints the figures by name reads this table, so that a figure is named
// here and in the record alone.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "date_statistics.h"

namespace orvanta {

enum class StatisticKind { Date, Integer };

struct StatisticField {
  std::string_view name;
  StatisticKind kind = StatisticKind::Date;
  // The member of the kind in force; the other one is null.
  Date engine::DateStatistics::*date = nullptr;
  std::int16_t engine::DateStatistics::*integer = nullptr;
};

struct MonthListField {
  std::string_view name;
  MonthOffsets StatisticsResult::*list = nullptr;
};

namespace statistics_fields_detail {
constexpr StatisticField DateField(std::string_view name, Date engine::DateStatistics::*member) {
  return {name, StatisticKind::Date, member, nullptr};
}
constexpr StatisticField IntegerField(std::string_view name,
                                      std::int16_t engine::DateStatistics::*member) {
  return {name, StatisticKind::Integer, nullptr, member};
}
}  // namespace statistics_fields_detail

inline constexpr std::array<StatisticField, 28> kStatisticFields = [] {
  using statistics_fields_detail::DateField;
  using statistics_fields_detail::IntegerField;
  using S = engine::DateStatistics;
  return std::array<StatisticField, 28>{{
      DateField("StatsDate", &S::StatsDate),
      DateField("BeginWeek", &S::BeginWeek),
      DateField("EndOfWeek", &S::EndOfWeek),
      DateField("NextWeek", &S::NextWeek),
      DateField("PreviousWeek", &S::PreviousWeek),
      DateField("BeginMonth", &S::BeginMonth),
      DateField("EndOfMonth", &S::EndOfMonth),
      DateField("NextMonth", &S::NextMonth),
      DateField("PreviousMonth", &S::PreviousMonth),
      DateField("BeginQuarter", &S::BeginQuarter),
      DateField("EndOfQuarter", &S::EndOfQuarter),
      DateField("NextQuarter", &S::NextQuarter),
      DateField("PreviousQuarter", &S::PreviousQuarter),
      DateField("BeginYear", &S::BeginYear),
      DateField("EndOfYear", &S::EndOfYear),
      DateField("NextYear", &S::NextYear),
      DateField("PreviousYear", &S::PreviousYear),
      IntegerField("DaysInYear", &S::DaysInYear),
      IntegerField("DayOfYear", &S::DayOfYear),
      IntegerField("WeekNumber", &S::WeekNumber),
      IntegerField("WeekOfMonth", &S::WeekOfMonth),
      IntegerField("WeeksInMonth", &S::WeeksInMonth),
      IntegerField("MonthNumber", &S::MonthNumber),
      IntegerField("QuarterNumber", &S::QuarterNumber),
      IntegerField("YearNumber", &S::YearNumber),
      IntegerField("WeekdayNumberInMonth", &S::WeekdayNumberInMonth),
      IntegerField("WeekdayNumberInQuarter", &S::WeekdayNumberInQuarter),
      IntegerField("WeekdayNumberInYear", &S::WeekdayNumberInYear),
  }};
}();

inline constexpr std::array<MonthListField, 2> kMonthListFields{{
    {"PriorMonths", &StatisticsResult::priorMonths},
    {"LaterMonths", &StatisticsResult::laterMonths},
}};

}  // namespace orvanta
