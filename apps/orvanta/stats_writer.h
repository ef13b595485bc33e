// StatsWriter: turns statistics into rows of one output format.
#pragma once

#include <string_view>

#include "orvanta/engine/date.h"
#include "orvanta/engine/date_statistics.h"

namespace orvanta::cli {

class StatsWriter {
 public:
  virtual ~StatsWriter() = default;
  // Once, before the first row.
  virtual void WriteHeader() = 0;
  // The row of one answered date.
  virtual void WriteRecord(const StatisticsResult& result) = 0;
  // The row of a date that could not be answered, with the reason.
  virtual void WriteFailure(Date date, std::string_view message) = 0;
};

}  // namespace orvanta::cli
