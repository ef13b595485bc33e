// CsvWriter: a header line of the column names, then one row a date. The
// month lists are offsets joined by ";"; the last column, Error, is empty
// unless the date failed, and then only StatsDate and Error are filled.
#pragma once

#include <cstddef>

#include "output_buffer.h"
#include "stats_writer.h"

namespace orvanta::cli {

class CsvWriter final : public StatsWriter {
 public:
  explicit CsvWriter(OutputBuffer& out) : out_(out) {}

  void WriteHeader() override;
  void WriteRecord(const StatisticsResult& result) override;
  void WriteFailure(Date date, std::string_view message) override;

 private:
  OutputBuffer& out_;
};

}  // namespace orvanta::cli
