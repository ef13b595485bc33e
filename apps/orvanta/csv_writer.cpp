#include "csv_writer.h"

#include <algorithm>
#include <string>

#include "stats_fields.h"
#include "text_format.h"

namespace orvanta::cli {

namespace {

constexpr std::size_t kColumnCount = kStatisticColumns + 1;
constexpr std::size_t kSelectionColumns = 3;

// Every figure as long as a date (longer than any integer), then the lists,
// then a selection's two dates and its count.
constexpr std::size_t kMaxRecordText =
    kStatisticFields.size() * (std::max(kMaxIsoDateText, kMaxInt16Text) + 1) +
    kMonthListFields.size() * MonthOffsets::kCapacity * (kMaxInt16Text + 1) +
    kSelectionColumns * (std::max(kMaxIsoDateText, kMaxIntText) + 1) + 2;

char* AppendList(char* out, const MonthOffsets& offsets) {
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    if (k > 0) *out++ = ';';
    out = AppendInt(out, offsets[k]);
  }
  return out;
}

}  // namespace

void CsvWriter::WriteHeader() {
  std::string header;
  for (const StatisticField& field : kStatisticFields) (header += field.name) += ',';
  for (const MonthListField& field : kMonthListFields) (header += field.name) += ',';
  if (selectionColumns_) {
    for (const std::string_view name :
         {kSelectionStartName, kSelectionEndName, kSelectionWorkDaysName}) {
      (header += name) += ',';
    }
  }
  header += kErrorName;
  header += '\n';
  out_.Append(header);
}

void CsvWriter::WriteRecord(const StatisticsResult& result,
                            const std::optional<SelectionFigures>& selection) {
  const engine::DateStatistics& statistics = result.statistics;
  char* out = out_.Reserve(kMaxRecordText);
  for (const StatisticField& field : kStatisticFields) {
    out = field.kind == StatisticKind::Date ? AppendIsoDate(out, statistics.*field.date)
                                            : AppendInt(out, statistics.*field.integer);
    *out++ = ',';
  }
  for (const MonthListField& field : kMonthListFields) {
    out = AppendList(out, result.*field.list);
    *out++ = ',';  // the last one stands before the empty Error column
  }
  if (selectionColumns_) {
    if (selection) {
      out = AppendIsoDate(out, selection->start);
      *out++ = ',';
      out = AppendIsoDate(out, selection->end);
      *out++ = ',';
      out = AppendInt(out, selection->workDays);
      *out++ = ',';
    } else {
      out = std::fill_n(out, kSelectionColumns, ',');
    }
  }
  *out++ = '\n';
  out_.Commit(out);
}

void CsvWriter::WriteFailure(Date date, std::string_view message) {
  std::string row = ToIsoString(date);
  row.append(kColumnCount - 1 + (selectionColumns_ ? kSelectionColumns : 0), ',');
  AppendCsvField(row, message);
  row += '\n';
  out_.Append(row);
}

}  // namespace orvanta::cli
