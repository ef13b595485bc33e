// StatsWriter: turns statistics into rows of one output format.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "orvanta/engine/date.h"
#include "orvanta/engine/date_statistics.h"

namespace orvanta::cli {

// What stats --select adds to a date's row: the first and last day of the
// period that holds it and the work days from one to the other, both
// counted.
struct SelectionFigures {
  Date start;
  Date end;
  std::int32_t workDays = 0;
};

inline constexpr std::string_view kSelectionStartName = "SelectionStart";
inline constexpr std::string_view kSelectionEndName = "SelectionEnd";
inline constexpr std::string_view kSelectionWorkDaysName = "SelectionWorkDays";

class StatsWriter {
 public:
  virtual ~StatsWriter() = default;
  // Once, before the first row.
  virtual void WriteHeader() = 0;
  // The row of one answered date, with its selection after the figures
  // when there is one.
  virtual void WriteRecord(const StatisticsResult& result,
                           const std::optional<SelectionFigures>& selection) = 0;
  void WriteRecord(const StatisticsResult& result) { WriteRecord(result, std::nullopt); }
  // The row of a date that could not be answered, with the reason.
  virtual void WriteFailure(Date date, std::string_view message) = 0;
};

}  // namespace orvanta::cli
