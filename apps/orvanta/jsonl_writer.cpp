#include "jsonl_writer.h"

#include "text_format.h"

namespace orvanta::cli {

namespace {

using common::JsonWriter;

void WriteOffsets(JsonWriter& json, const MonthOffsets& offsets) {
  json.BeginArray();
  for (std::size_t k = 0; k < offsets.size(); ++k) json.Integer(offsets[k]);
  json.EndArray();
}

void WriteDate(JsonWriter& json, Date date) {
  char text[kMaxIsoDateText];
  json.String(std::string_view(text, static_cast<std::size_t>(AppendIsoDate(text, date) - text)));
}

}  // namespace

JsonlWriter::JsonlWriter(OutputBuffer& out) : out_(out) {
  for (const StatisticField& field : kStatisticFields) statisticKeys_.emplace_back(field.name);
  for (const MonthListField& field : kMonthListFields) monthListKeys_.emplace_back(field.name);
}

void JsonlWriter::WriteRecord(const StatisticsResult& result,
                              const std::optional<SelectionFigures>& selection) {
  const engine::DateStatistics& statistics = result.statistics;
  JsonWriter& json = json_;
  json.Clear();
  json.BeginObject();
  for (std::size_t i = 0; i < kStatisticFields.size(); ++i) {
    const StatisticField& field = kStatisticFields[i];
    json.Key(statisticKeys_[i]);
    if (field.kind == StatisticKind::Date) {
      WriteDate(json, statistics.*field.date);
    } else {
      json.Integer(statistics.*field.integer);
    }
  }
  for (std::size_t i = 0; i < kMonthListFields.size(); ++i) {
    json.Key(monthListKeys_[i]);
    WriteOffsets(json, result.*kMonthListFields[i].list);
  }
  if (selection) {
    json.Key(selectionStartKey_);
    WriteDate(json, selection->start);
    json.Key(selectionEndKey_);
    WriteDate(json, selection->end);
    json.Key(selectionWorkDaysKey_).Integer(selection->workDays);
  }
  json.EndObject();
  WriteLine();
}

void JsonlWriter::WriteFailure(Date date, std::string_view message) {
  JsonWriter& json = json_;
  json.Clear();
  json.BeginObject();
  json.Key(kStatisticFields[0].name).String(ToIsoString(date));
  json.Key(kErrorName).String(message);
  json.EndObject();
  WriteLine();
}

void JsonlWriter::WriteLine() {
  out_.Append(json_.Text());
  out_.Append("\n");
}

}  // namespace orvanta::cli
