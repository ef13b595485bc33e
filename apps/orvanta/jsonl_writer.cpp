#include "apps/orvanta/jsonl_writer.h"

#include "apps/orvanta/text_format.h"

namespace orvanta::cli {

namespace {

constexpr std::string_view kPriorMonthsPrefix = ", \"PriorMonths\": [";
constexpr std::string_view kLaterMonthsPrefix = "], \"LaterMonths\": [";
constexpr std::string_view kRecordEnd = "]}\n";
constexpr std::string_view kListSeparator = ", ";

char* AppendList(char* out, const MonthOffsets& offsets) {
  for (std::size_t k = 0; k < offsets.size(); ++k) {
    if (k > 0) out = AppendText(out, kListSeparator);
    out = AppendInt(out, offsets[k]);
  }
  return out;
}

}  // namespace

JsonlWriter::JsonlWriter(OutputBuffer& out) : out_(out) {
  std::size_t room = 0;
  for (std::size_t i = 0; i < kDateFields.size(); ++i) {
    datePrefixes_[i] = (i == 0 ? "{\"" : ", \"") + std::string(kDateFields[i].name) + "\": \"";
    room += datePrefixes_[i].size() + kMaxIsoDateText + 1;
  }
  for (std::size_t i = 0; i < kIntegerFields.size(); ++i) {
    integerPrefixes_[i] = ", \"" + std::string(kIntegerFields[i].name) + "\": ";
    room += integerPrefixes_[i].size() + kMaxInt16Text;
  }
  const std::size_t listRoom = MonthOffsets::kCapacity * (kMaxInt16Text + kListSeparator.size());
  maxRecordText_ = room + kPriorMonthsPrefix.size() + kLaterMonthsPrefix.size() +
                   kRecordEnd.size() + 2 * listRoom;
}

void JsonlWriter::WriteRecord(const StatisticsResult& result) {
  const DateStatistics& statistics = result.statistics;
  char* out = out_.Reserve(maxRecordText_);
  for (std::size_t i = 0; i < kDateFields.size(); ++i) {
    out = AppendText(out, datePrefixes_[i]);
    out = AppendIsoDate(out, statistics.*kDateFields[i].member);
    *out++ = '"';
  }
  for (std::size_t i = 0; i < kIntegerFields.size(); ++i) {
    out = AppendText(out, integerPrefixes_[i]);
    out = AppendInt(out, statistics.*kIntegerFields[i].member);
  }
  out = AppendText(out, kPriorMonthsPrefix);
  out = AppendList(out, result.priorMonths);
  out = AppendText(out, kLaterMonthsPrefix);
  out = AppendList(out, result.laterMonths);
  out_.Commit(AppendText(out, kRecordEnd));
}

void JsonlWriter::WriteFailure(Date date, std::string_view message) {
  std::string line = "{\"StatsDate\": \"" + ToIsoString(date) + "\", \"Error\": ";
  AppendJsonString(line, message);
  line += "}\n";
  out_.Append(line);
}

}  // namespace orvanta::cli
