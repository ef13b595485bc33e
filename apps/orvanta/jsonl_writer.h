// JsonlWriter: one JSON object a line, keys in the record's order.
// Example: {"StatsDate": "2000-01-01", "BeginWeek": "1999-12-26", ...,
//   "PriorMonths": [-31, -62], "LaterMonths": [29, 60]}, and with a
//   selection: ..., "SelectionStart": "1999-12-26", "SelectionEnd":
//   "2000-01-01", "SelectionWorkDays": 5}
// A failed date: {"StatsDate": "9998-12-27", "Error": "..."}
#pragma once

#include <string>
#include <vector>

#include "apps/common/json_writer.h"
#include "output_buffer.h"
#include "stats_fields.h"
#include "stats_writer.h"

namespace orvanta::cli {

class JsonlWriter final : public StatsWriter {
 public:
  explicit JsonlWriter(OutputBuffer& out);

  void WriteHeader() override {}
  using StatsWriter::WriteRecord;
  void WriteRecord(const StatisticsResult& result,
                   const std::optional<SelectionFigures>& selection) override;
  void WriteFailure(Date date, std::string_view message) override;

 private:
  // Hands the written object and its line break to the output.
  void WriteLine();

  OutputBuffer& out_;
  // The keys in order, escaped once.
  std::vector<common::JsonKey> statisticKeys_;
  std::vector<common::JsonKey> monthListKeys_;
  common::JsonKey selectionStartKey_{kSelectionStartName};
  common::JsonKey selectionEndKey_{kSelectionEndName};
  common::JsonKey selectionWorkDaysKey_{kSelectionWorkDaysName};
  // Writes each line in the room of the lines before.
  common::JsonWriter json_;
};

}  // namespace orvanta::cli
