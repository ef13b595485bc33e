// JsonlWriter: one JSON object a line, keys in the record's order.
// Example: {"StatsDate": "2000-01-01", "BeginWeek": "1999-12-26", ...,
//   "PriorMonths": [-31, -62], "LaterMonths": [29, 60]}
// A failed date: {"StatsDate": "9998-12-27", "Error": "..."}
#pragma once

#include <array>
#include <string>

#include "apps/orvanta/output_buffer.h"
#include "apps/orvanta/stats_fields.h"
#include "apps/orvanta/stats_writer.h"

namespace orvanta::cli {

class JsonlWriter final : public StatsWriter {
 public:
  explicit JsonlWriter(OutputBuffer& out);

  void WriteHeader() override {}
  void WriteRecord(const StatisticsResult& result) override;
  void WriteFailure(Date date, std::string_view message) override;

 private:
  OutputBuffer& out_;
  // What stands before each value: "{\"StatsDate\": \"", ", \"BeginWeek\": \"", ...
  std::array<std::string, kDateFields.size()> datePrefixes_;
  std::array<std::string, kIntegerFields.size()> integerPrefixes_;
  std::size_t maxRecordText_ = 0;
};

}  // namespace orvanta::cli
