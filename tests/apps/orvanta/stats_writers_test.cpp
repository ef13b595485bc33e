// The two row formats, fed with records made up here, so that every shape
// (times, the zero date, negative numbers, lists of one and of 99) shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <streambuf>
#include <string>

#include "apps/orvanta/command.h"
#include "apps/orvanta/csv_writer.h"
#include "apps/orvanta/jsonl_writer.h"
#include "apps/orvanta/output_buffer.h"

namespace orvanta::cli {
namespace {

Date Day(int year, unsigned month, unsigned day) {
  return Date::FromCivil(year, month, day);
}

MonthOffsets Offsets(std::initializer_list<std::int16_t> values) {
  MonthOffsets offsets(values.size());
  std::size_t k = 0;
  for (const std::int16_t value : values) offsets[k++] = value;
  return offsets;
}

// Figures that need not agree with any calendar: each field gets a value
// of its own, so that a field written in the wrong place shows.
StatisticsResult MadeUpResult() {
  StatisticsResult result;
  engine::DateStatistics& s = result.statistics;
  s.StatsDate = Date::FromSerial(Day(2000, 1, 1).Serial(), 0.75);
  s.BeginWeek = Day(1999, 12, 26);
  s.EndOfWeek = Day(2000, 1, 2);
  s.NextWeek = Day(2000, 1, 3);
  s.PreviousWeek = Day(2000, 1, 4);
  s.BeginMonth = Day(2000, 1, 5);
  s.EndOfMonth = Day(2000, 1, 6);
  s.NextMonth = Day(2000, 1, 7);
  s.PreviousMonth = Day(2000, 1, 8);
  // BeginQuarter .. PreviousQuarter stay the zero date.
  s.BeginYear = Day(100, 1, 1);
  s.EndOfYear = Day(9999, 12, 31);
  s.NextYear = Day(2000, 1, 9);
  s.PreviousYear = Day(2000, 1, 10);
  s.DaysInYear = 371;
  s.DayOfYear = 1;
  s.WeekNumber = 53;
  s.WeekOfMonth = 0;
  s.WeeksInMonth = -1;
  s.MonthNumber = 12;
  s.QuarterNumber = 4;
  s.YearNumber = 9999;
  s.WeekdayNumberInMonth = 171;
  s.WeekdayNumberInQuarter = -32768;
  s.WeekdayNumberInYear = 32767;
  result.priorMonths = Offsets({-31, 0});
  result.laterMonths = Offsets({29});
  return result;
}

template <typename Writer>
std::string Write(const auto& writeRows) {
  std::ostringstream out;
  OutputBuffer buffer(out);
  Writer writer(buffer);
  writer.WriteHeader();
  writeRows(writer);
  buffer.Flush();
  return out.str();
}

constexpr std::string_view kCsvHeader =
    "StatsDate,BeginWeek,EndOfWeek,NextWeek,PreviousWeek,BeginMonth,EndOfMonth,NextMonth,"
    "PreviousMonth,BeginQuarter,EndOfQuarter,NextQuarter,PreviousQuarter,BeginYear,EndOfYear,"
    "NextYear,PreviousYear,DaysInYear,DayOfYear,WeekNumber,WeekOfMonth,WeeksInMonth,"
    "MonthNumber,QuarterNumber,YearNumber,WeekdayNumberInMonth,WeekdayNumberInQuarter,"
    "WeekdayNumberInYear,PriorMonths,LaterMonths,Error\n";

TEST(JsonlWriter, WritesTheFieldsInRecordOrderOneObjectALine) {
  EXPECT_EQ(Write<JsonlWriter>([](StatsWriter& w) { w.WriteRecord(MadeUpResult()); }),
            R"({"StatsDate": "2000-01-01T18:00:00", "BeginWeek": "1999-12-26", )"
            R"("EndOfWeek": "2000-01-02", "NextWeek": "2000-01-03", "PreviousWeek": "2000-01-04", )"
            R"("BeginMonth": "2000-01-05", "EndOfMonth": "2000-01-06", "NextMonth": "2000-01-07", )"
            R"("PreviousMonth": "2000-01-08", "BeginQuarter": "1899-12-30", )"
            R"("EndOfQuarter": "1899-12-30", "NextQuarter": "1899-12-30", )"
            R"("PreviousQuarter": "1899-12-30", "BeginYear": "0100-01-01", )"
            R"("EndOfYear": "9999-12-31", "NextYear": "2000-01-09", "PreviousYear": "2000-01-10", )"
            R"("DaysInYear": 371, "DayOfYear": 1, "WeekNumber": 53, "WeekOfMonth": 0, )"
            R"("WeeksInMonth": -1, "MonthNumber": 12, "QuarterNumber": 4, "YearNumber": 9999, )"
            R"("WeekdayNumberInMonth": 171, "WeekdayNumberInQuarter": -32768, )"
            R"("WeekdayNumberInYear": 32767, "PriorMonths": [-31, 0], "LaterMonths": [29]})"
            "\n");
}

TEST(JsonlWriter, WritesAFailureAsTheDateAndTheEscapedMessage) {
  EXPECT_EQ(Write<JsonlWriter>([](StatsWriter& w) {
              w.WriteFailure(Day(9998, 12, 27), R"(EndOfYear "10000-01-01" \ out)");
            }),
            R"({"StatsDate": "9998-12-27", "Error": "EndOfYear \"10000-01-01\" \\ out"})"
            "\n");
}

TEST(CsvWriter, WritesAHeaderThenOneRowADateWithAnEmptyErrorColumn) {
  EXPECT_EQ(Write<CsvWriter>([](StatsWriter& w) { w.WriteRecord(MadeUpResult()); }),
            std::string(kCsvHeader) +
                "2000-01-01T18:00:00,1999-12-26,2000-01-02,2000-01-03,2000-01-04,2000-01-05,"
                "2000-01-06,2000-01-07,2000-01-08,1899-12-30,1899-12-30,1899-12-30,1899-12-30,"
                "0100-01-01,9999-12-31,2000-01-09,2000-01-10,371,1,53,0,-1,12,4,9999,171,-32768,"
                "32767,-31;0,29,\n");
}

TEST(CsvWriter, FillsOnlyStatsDateAndErrorForAFailure) {
  const std::string text = Write<CsvWriter>([](StatsWriter& w) {
    w.WriteFailure(Day(9998, 12, 27), "plain message");
    w.WriteFailure(Day(102, 1, 1), R"(with, comma and "quotes")");
  });
  const std::string separators(30, ',');  // 31 columns
  EXPECT_EQ(text, std::string(kCsvHeader) + "9998-12-27" + separators + "plain message\n" +
                      "0102-01-01" + separators + R"("with, comma and ""quotes""")" + "\n");
}

// The longest row there can be: every date far out of range with a time,
// the extreme integers, two lists of 99.
StatisticsResult LongestResult() {
  StatisticsResult result;
  const Date farOut = Date::FromSerial(-2'000'000'000, 0.999);
  result.statistics.StatsDate = result.statistics.BeginWeek = result.statistics.EndOfWeek =
      result.statistics.NextWeek = result.statistics.PreviousWeek = farOut;
  result.statistics.BeginMonth = result.statistics.EndOfMonth = result.statistics.NextMonth =
      result.statistics.PreviousMonth = farOut;
  result.statistics.BeginQuarter = result.statistics.EndOfQuarter = result.statistics.NextQuarter =
      result.statistics.PreviousQuarter = farOut;
  result.statistics.BeginYear = result.statistics.EndOfYear = result.statistics.NextYear =
      result.statistics.PreviousYear = farOut;
  result.statistics.DaysInYear = result.statistics.WeekdayNumberInYear =
      std::numeric_limits<std::int16_t>::min();
  result.priorMonths = result.laterMonths = MonthOffsets(MonthOffsets::kCapacity);
  for (std::size_t k = 0; k < MonthOffsets::kCapacity; ++k) {
    result.priorMonths[k] = result.laterMonths[k] = std::numeric_limits<std::int16_t>::min();
  }
  return result;
}

// Rows written through a small block come out whole and in order: the
// block is handed on between rows and grows for a row larger than itself.
template <typename Writer>
void ExpectSmallBlocksChangeNothing() {
  const StatisticsResult rows[] = {MadeUpResult(), LongestResult(), MadeUpResult()};
  const auto write = [&](std::size_t blockSize) {
    std::ostringstream out;
    OutputBuffer buffer(out, blockSize);
    Writer writer(buffer);
    writer.WriteHeader();
    for (const StatisticsResult& row : rows) writer.WriteRecord(row);
    writer.WriteFailure(Day(2000, 1, 1), std::string(300, 'x'));
    buffer.Flush();
    return out.str();
  };
  const std::string text = write(OutputBuffer::kBlockSize);
  EXPECT_EQ(write(64), text);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), std::ssize(rows) + 1 + (text[0] != '{'));
  EXPECT_NE(text.find(ToIsoString(LongestResult().statistics.StatsDate)), std::string::npos);
}

TEST(JsonlWriter, WritesRowsWholeWhateverTheBlockSize) {
  ExpectSmallBlocksChangeNothing<JsonlWriter>();
}

TEST(CsvWriter, WritesRowsWholeWhateverTheBlockSize) {
  ExpectSmallBlocksChangeNothing<CsvWriter>();
}

// A stream that takes nothing, as a full disk would.
class RefusingBuffer : public std::streambuf {
 protected:
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
  int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(OutputBuffer, ReportsAStreamThatTakesNothing) {
  RefusingBuffer refusing;
  std::ostream out(&refusing);
  OutputBuffer buffer(out, 16);
  buffer.Append("fits");
  EXPECT_THROW(buffer.Append("more than sixteen characters"), OutputError);
  EXPECT_THROW(buffer.Flush(), OutputError);
}

}  // namespace
}  // namespace orvanta::cli
