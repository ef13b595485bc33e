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
  // selectionColumns: SelectionStart, SelectionEnd and SelectionWorkDays
  // stand before Error, filled on the rows that have a selection.
  explicit CsvWriter(OutputBuffer& out, bool selectionColumns = false)
      : out_(out), selectionColumns_(selectionColumns) {}

  void WriteHeader() override;
  using StatsWriter::WriteRecord;
  void WriteRecord(const StatisticsResult& result,
                   const std::optional<SelectionFigures>& selection) override;
  void WriteFailure(Date date, std::string_view message) override;

 private:
  OutputBuffer& out_;
  bool selectionColumns_;
};

}  // namespace orvanta::cli
