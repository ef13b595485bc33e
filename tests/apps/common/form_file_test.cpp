#include "apps/common/form_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvanta::host {
namespace {

using toolkit::Variant;

TEST(FormFile, ParsesTypedValuesInOrder) {
  const FormPropertyBag bag = ParseForm(
      R"({"CalendarType": 2, "EvenForeColor": 16777215, "HiliteHolidays": false,
          "Holidays": "17|7/4,|\"x\"\u00e9", "Scale": 1.5, "Big": 5000000000})",
      "form.json");
  ASSERT_EQ(bag.Entries().size(), 6U);
  EXPECT_EQ(bag.Entries()[0].first, "CalendarType");
  EXPECT_EQ(bag.ReadProperty("CalendarType", Variant()), Variant(std::int16_t{2}));
  EXPECT_EQ(bag.ReadProperty("EvenForeColor", Variant()), Variant(std::int32_t{16777215}));
  EXPECT_EQ(bag.ReadProperty("HiliteHolidays", Variant()), Variant(false));
  EXPECT_EQ(bag.ReadProperty("Holidays", Variant()), Variant("17|7/4,|\"x\"\xc3\xa9"));
  EXPECT_EQ(bag.ReadProperty("Scale", Variant()), Variant(1.5));
  EXPECT_EQ(bag.ReadProperty("Big", Variant()), Variant(5000000000.0));
  EXPECT_EQ(bag.ReadProperty("Missing", Variant("default")), Variant("default"));
}

TEST(FormFile, RefusesMalformedTextNamingThePlace) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "form.json:1:1: a form must be a JSON object starting with '{'"},
      {"[1]", "form.json:1:1: a form must be a JSON object starting with '{'"},
      {"{\"a\": 1,\n \"a\": 2}", "form.json:2:2: property \"a\" appears twice"},
      {"{\"a\" 1}", "form.json:1:6: expected ':' after the property name"},
      {"{\"a\": [1]}", "form.json:1:7: nested objects and arrays are not form values"},
      {"{\"a\": nul}", "form.json:1:7: expected a number, a text in double quotes, true or false"},
      {"{\"a\": \"x}", "form.json:1:10: a text is missing its closing '\"'"},
      {"{\"a\": 1} x", "form.json:1:10: unexpected text after the form's closing '}'"},
      {"{\"a\": 01}", "form.json:1:8: expected ',' or '}' after a value"},
      {"{\"a\": \"\\q\"}", "form.json:1:9: unknown escape in a text"},
      {"{\"a\": 1e999}", "form.json:1:7: number out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseForm(c.text, "form.json");
      ADD_FAILURE() << "accepted";
    } catch (const FormFileError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(FormFile, WritingTheDefaultDropsTheKeyAndNumbersCompareByValue) {
  FormPropertyBag bag;
  bag.WriteProperty("MonthRange", Variant(std::int16_t{6}), Variant(std::int16_t{12}));
  bag.WriteProperty("EvenForeColor", Variant(std::int32_t{255}), Variant(std::int16_t{255}));
  EXPECT_EQ(FormatForm(bag), "{\n  \"MonthRange\": 6\n}\n");
  bag.WriteProperty("MonthRange", Variant(std::int32_t{12}), Variant(std::int16_t{12}));
  EXPECT_EQ(FormatForm(bag), "{}\n");
}

TEST(FormFile, FormatAndParseRoundTrip) {
  FormPropertyBag bag;
  bag.Set("Holidays", Variant("a\"b\\c\n\x01|"));
  bag.Set("HeadForeColor", Variant(std::int32_t{-16777201}));
  bag.Set("ShowDateStatistics", Variant(true));
  bag.Set("Ratio", Variant(0.1));
  EXPECT_EQ(ParseForm(FormatForm(bag), "round trip"), bag);
}

class FormFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("form_file_test." + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::filesystem::path folder_;
};

TEST_F(FormFileOnDisk, SavesAtomicallyAndLoadsBack) {
  FormPropertyBag bag;
  bag.Set("CalendarType", Variant(std::int16_t{2}));
  const auto path = folder_ / "form.json";
  SaveForm(bag, path);
  EXPECT_EQ(LoadForm(path), bag);
  // Only the form itself is left: the temporary file was renamed over it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(FormFileOnDisk, ReportsMissingFilesAndFoldersByName) {
  const auto missing = folder_ / "missing.json";
  EXPECT_THROW(LoadForm(missing), FormFileError);
  try {
    SaveForm(FormPropertyBag(), folder_ / "no-such-folder" / "form.json");
    ADD_FAILURE() << "saved";
  } catch (const FormFileError& e) {
    EXPECT_NE(std::string(e.what()).find("no-such-folder/form.json"), std::string::npos);
  }
}

TEST_F(FormFileOnDisk, AMalformedFileNamesItselfAndItsLine) {
  const auto path = folder_ / "broken.json";
  std::ofstream(path) << "{\n  \"CalendarType\": 2,\n  \"Holidays\": 17|\n}\n";
  try {
    LoadForm(path);
    ADD_FAILURE() << "loaded";
  } catch (const FormFileError& e) {
    EXPECT_EQ(std::string(e.what()),
              path.string() + ":3:17: expected ',' or '}' after a value");
  }
}

}  // namespace
}  // namespace orvanta::host
