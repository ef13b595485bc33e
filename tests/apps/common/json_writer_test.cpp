#include "apps/common/json_writer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "apps/common/json_text.h"

namespace orvanta::common {
namespace {

// One value written in both layouts.
struct LayoutCase {
  const char* what;
  std::function<void(JsonWriter&)> write;
  std::string line;
  std::string indented;
};

std::string Written(JsonLayout layout, const std::function<void(JsonWriter&)>& write) {
  JsonWriter json(layout);
  write(json);
  EXPECT_TRUE(json.Complete());
  return std::string(json.Text());
}

TEST(JsonWriter, LaysOutNestedValuesOnOneLineOrIndented) {
  const LayoutCase cases[] = {
      {"empty object", [](JsonWriter& j) { j.BeginObject().EndObject(); }, "{}", "{}"},
      {"empty array", [](JsonWriter& j) { j.BeginArray().EndArray(); }, "[]", "[]"},
      {"scalar alone", [](JsonWriter& j) { j.Integer(-7); }, "-7", "-7"},
      {"flat object",
       [](JsonWriter& j) {
         j.BeginObject().Key("A").Integer(1).Key("B").Boolean(false).EndObject();
       },
       R"({"A": 1, "B": false})", "{\n  \"A\": 1,\n  \"B\": false\n}"},
      {"nested",
       [](JsonWriter& j) {
         j.BeginObject().Key("X").BeginArray().Integer(1).BeginObject().EndObject();
         j.BeginArray().Null().EndArray().EndArray().Key("Y").String("y").EndObject();
       },
       R"({"X": [1, {}, [null]], "Y": "y"})",
       "{\n  \"X\": [\n    1,\n    {},\n    [\n      null\n    ]\n  ],\n  \"Y\": \"y\"\n}"},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Written(JsonLayout::kLine, c.write), c.line);
    EXPECT_EQ(Written(JsonLayout::kIndented, c.write), c.indented);
  }
}

TEST(JsonWriter, WritesNumbersInTheirShortestReadBackForm) {
  const auto line = [](const std::function<void(JsonWriter&)>& write) {
    return Written(JsonLayout::kLine, write);
  };
  EXPECT_EQ(line([](JsonWriter& j) { j.Integer(std::numeric_limits<std::int64_t>::min()); }),
            "-9223372036854775808");
  EXPECT_EQ(line([](JsonWriter& j) { j.Double(0.1); }), "0.1");
  EXPECT_EQ(line([](JsonWriter& j) { j.Double(2.0); }), "2");
  EXPECT_EQ(line([](JsonWriter& j) { j.Double(1e17); }), "1e+17");
  // A float keeps its own precision: 0.1f is not the double 0.1.
  EXPECT_EQ(line([](JsonWriter& j) { j.Double(0.1f); }), "0.1");
  EXPECT_EQ(line([](JsonWriter& j) { j.Double(5587.5f); }), "5587.5");
  EXPECT_EQ(line([](JsonWriter& j) { j.Double(1e6f); }), "1e+06");
  EXPECT_EQ(line([](JsonWriter& j) { j.Number("2.0"); }), "2.0");

  // Every double written reads back as itself.
  for (const double x : {1.0 / 3, -2.5e-300, 6.02214076e23, 4503599627370495.5}) {
    const std::string text = line([x](JsonWriter& j) { j.Double(x); });
    EXPECT_EQ(std::strtod(text.c_str(), nullptr), x) << text;
  }
}

TEST(JsonWriter, EscapesKeysAndStringsSoThatEveryByteReadsBack) {
  std::string everyByte;
  for (int byte = 1; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  everyByte += '\0';

  JsonWriter json;
  json.BeginObject().Key(everyByte).String(everyByte).Key(JsonKey(everyByte)).Null().EndObject();
  const std::string_view text = json.Text();
  std::size_t pos = 1;  // past '{'
  for (int member = 0; member < 2; ++member) {
    SCOPED_TRACE(member);
    ASSERT_EQ(ReadJsonString(text, pos), everyByte);
    ASSERT_EQ(text.substr(pos, 2), ": ");
    pos += 2;
    if (member == 0) {
      ASSERT_EQ(ReadJsonString(text, pos), everyByte);
      ASSERT_EQ(text.substr(pos, 2), ", ");
      pos += 2;
    }
  }
  EXPECT_EQ(text.substr(pos), "null}");
}

TEST(JsonWriter, RefusesWhatWouldNotBeJson) {
  const struct {
    const char* what;
    std::function<void(JsonWriter&)> write;
  } cases[] = {
      {"a member without its key", [](JsonWriter& j) { j.BeginObject().Integer(1); }},
      {"a key in an array", [](JsonWriter& j) { j.BeginArray().Key("A"); }},
      {"a key at the top", [](JsonWriter& j) { j.Key("A"); }},
      {"two keys in a row", [](JsonWriter& j) { j.BeginObject().Key("A").Key("B"); }},
      {"a key without its value", [](JsonWriter& j) { j.BeginObject().Key("A").EndObject(); }},
      {"the wrong closing bracket", [](JsonWriter& j) { j.BeginObject().EndArray(); }},
      {"a closing bracket too many", [](JsonWriter& j) { j.BeginArray().EndArray().EndArray(); }},
      {"a second value", [](JsonWriter& j) { j.String("a").String("b"); }},
  };
  for (const auto& c : cases) {
    JsonWriter json;
    EXPECT_THROW(c.write(json), std::logic_error) << c.what;
  }
}

TEST(JsonWriter, ClearStartsAnotherValueInTheSameWriter) {
  JsonWriter json;
  json.BeginObject().Key("A").BeginArray();
  json.Clear();
  EXPECT_FALSE(json.Complete());
  json.BeginArray().Integer(1).EndArray();
  EXPECT_EQ(json.Text(), "[1]");
  json.Clear();
  json.String("again");
  EXPECT_EQ(json.Text(), R"("again")");
}

TEST(ScanJsonNumber, FollowsTheGrammarWithLeadingZerosAsAsked) {
  const struct {
    std::string_view text;
    LeadingZeros zeros;
    std::size_t end;
    bool whole;
    std::string_view error;
  } cases[] = {
      {"0", LeadingZeros::kRefused, 1, true, ""},
      {"-12,", LeadingZeros::kRefused, 3, true, ""},
      {"12.5e-3}", LeadingZeros::kRefused, 7, false, ""},
      {"1E+2", LeadingZeros::kRefused, 4, false, ""},
      {"007", LeadingZeros::kRefused, 1, true, ""},  // the caller sees "07" left over
      {"007", LeadingZeros::kAllowed, 3, true, ""},
      {"-007.50", LeadingZeros::kAllowed, 7, false, ""},
      {"", LeadingZeros::kRefused, 0, true, "a number needs digits"},
      {"-", LeadingZeros::kAllowed, 1, true, "a number needs digits"},
      {"+1", LeadingZeros::kAllowed, 0, true, "a number needs digits"},
      {".5", LeadingZeros::kRefused, 0, true, "a number needs digits"},
      {"1.", LeadingZeros::kRefused, 2, false, "a number needs digits after '.'"},
      {"1.e5", LeadingZeros::kAllowed, 2, false, "a number needs digits after '.'"},
      {"1e", LeadingZeros::kRefused, 2, false, "a number needs digits in its exponent"},
      {"1e+x", LeadingZeros::kAllowed, 3, false, "a number needs digits in its exponent"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    const JsonNumberScan scan = ScanJsonNumber(c.text, 0, c.zeros);
    EXPECT_EQ(scan.end, c.end);
    EXPECT_EQ(scan.error, c.error);
    if (c.error.empty()) {
      EXPECT_EQ(scan.whole, c.whole);
    }
  }
  // From the middle of a text.
  EXPECT_EQ(ScanJsonNumber(R"({"A": -3})", 6, LeadingZeros::kRefused).end, 8u);
}

}  // namespace
}  // namespace orvanta::common
