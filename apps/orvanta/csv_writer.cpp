#include "apps/orvanta/csv_writer.h"

#include <string>

#include "apps/orvanta/stats_fields.h"
#include "apps/orvanta/text_format.h"

namespace orvanta::cli {

namespace {

constexpr std::size_t kColumnCount = kDateFields.size() + kIntegerFields.size() + 3;

constexpr std::size_t kMaxRecordText = kDateFields.size() * (kMaxIsoDateText + 1) +
                                       kIntegerFields.size() * (kMaxInt16Text + 1) +
                                       2 * MonthOffsets::kCapacity * (kMaxInt16Text + 1) + 2;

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
  for (const DateField& field : kDateFields) (header += field.name) += ',';
  for (const IntegerField& field : kIntegerFields) (header += field.name) += ',';
  header += kPriorMonthsName;
  header += ',';
  header += kLaterMonthsName;
  header += ',';
  header += kErrorName;
  header += '\n';
  out_.Append(header);
}

void CsvWriter::WriteRecord(const StatisticsResult& result) {
  const DateStatistics& statistics = result.statistics;
  char* out = out_.Reserve(kMaxRecordText);
  for (const DateField& field : kDateFields) {
    out = AppendIsoDate(out, statistics.*field.member);
    *out++ = ',';
  }
  for (const IntegerField& field : kIntegerFields) {
    out = AppendInt(out, statistics.*field.member);
    *out++ = ',';
  }
  out = AppendList(out, result.priorMonths);
  *out++ = ',';
  out = AppendList(out, result.laterMonths);
  *out++ = ',';  // the empty Error column
  *out++ = '\n';
  out_.Commit(out);
}

void CsvWriter::WriteFailure(Date date, std::string_view message) {
  std::string row = ToIsoString(date);
  row.append(kColumnCount - 1, ',');
  AppendCsvField(row, message);
  row += '\n';
  out_.Append(row);
}

}  // namespace orvanta::cli
