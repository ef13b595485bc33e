#include "apps/orvanta/text_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace orvanta::cli {
namespace {

std::string IntText(int value) {
  char text[kMaxIntText];
  return std::string(text, AppendInt(text, value));
}

std::string DateText(Date d) {
  char text[kMaxIsoDateText];
  return std::string(text, AppendIsoDate(text, d));
}

TEST(AppendInt, AgreesWithToStringOverEverySixteenBitValueAndTheIntLimits) {
  for (int value = -32768; value <= 32767; ++value)
    ASSERT_EQ(IntText(value), std::to_string(value));
  EXPECT_EQ(IntText(INT_MIN), std::to_string(INT_MIN));
  EXPECT_EQ(IntText(INT_MAX), std::to_string(INT_MAX));
}

TEST(AppendIsoDate, AgreesWithToIsoStringOnEveryValidDay) {
  for (int serial = Date::kMinSerial; serial <= Date::kMaxSerial; ++serial) {
    const Date d = Date::FromSerial(serial);
    ASSERT_EQ(DateText(d), ToIsoString(d)) << serial;
  }
}

TEST(AppendIsoDate, LeavesTimesAndOutOfRangeDaysToToIsoString) {
  const Date cases[] = {
      Date::FromSerial(0),                       // the zero date
      Date::FromSerial(36556, 0.5),              // noon
      Date::FromSerial(36556, 1.0 / 86400 / 4),  // rounds to midnight
      Date::FromSerial(36556, 86399.6 / 86400),  // never 24:00:00
      Date::FromSerial(Date::kMaxSerial + 1),    // 10000-01-01
      Date::FromSerial(Date::kMinSerial - 1),    // 0099-12-31
      Date::FromSerial(-2'000'000'000, 0.999),   // far outside, longest text
  };
  for (const Date d : cases) EXPECT_EQ(DateText(d), ToIsoString(d));
  EXPECT_EQ(DateText(Date::FromSerial(0)), "1899-12-30");
  EXPECT_EQ(DateText(Date::FromSerial(36556, 0.5)), "2000-01-31T12:00:00");
}

TEST(AppendJsonString, EscapesQuotesBackslashesAndControlCharacters) {
  const struct {
    std::string_view text;
    std::string_view json;
  } cases[] = {
      {"plain text", R"("plain text")"},
      {R"(say "no")", R"("say \"no\"")"},
      {R"(a\b)", R"("a\\b")"},
      {"line\nbreak\ttab\rreturn", R"("line\nbreak\ttab\rreturn")"},
      {std::string_view("nul\0bell\a", 9), R"("nul\u0000bell\u0007")"},
      {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
  };
  for (const auto& c : cases) {
    std::string json;
    AppendJsonString(json, c.text);
    EXPECT_EQ(json, c.json);
  }
}

TEST(AppendCsvField, QuotesOnlyWhenTheFieldNeedsIt) {
  const struct {
    std::string_view text;
    std::string_view csv;
  } cases[] = {
      {"EndOfYear 10000-01-01 is outside", "EndOfYear 10000-01-01 is outside"},
      {"", ""},
      {"a, b", R"("a, b")"},
      {R"(say "no")", R"("say ""no""")"},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
  };
  for (const auto& c : cases) {
    std::string csv;
    AppendCsvField(csv, c.text);
    EXPECT_EQ(csv, c.csv);
  }
}

}  // namespace
}  // namespace orvanta::cli
