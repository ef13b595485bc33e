#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {
namespace {

using Log = std::vector<std::string>;

// A combo box with three entries whose events go to a log.
class ComboTest : public ::testing::TestWithParam<ComboStyle> {
 protected:
  ComboTest() : combo_(backend_, "cboYears", GetParam()) {
    combo_.AddItem("1999", 1999);
    combo_.AddItem("2000", 2000);
    combo_.AddItem("2001", 2001);
    combo_.events.click = [this] { log_.push_back("click " + combo_.Text()); };
    combo_.events.change = [this] { log_.push_back("change " + combo_.Text()); };
  }

  HeadlessBackend backend_;
  HeadlessComboBox combo_;
  Log log_;
};

TEST_P(ComboTest, EverySelectionByCodeRaisesClickAndNothingFromCodeRaisesChange) {
  combo_.SetListIndex(1);
  combo_.SetListIndex(1);
  combo_.UserChoose(2);
  EXPECT_EQ(log_, (Log{"click 2000", "click 2000", "click 2001"}));
  EXPECT_EQ(combo_.ListIndex(), 2);
  EXPECT_EQ(combo_.ItemData(2), 2001);

  log_.clear();
  combo_.SetText("1234");
  EXPECT_EQ(combo_.ListIndex(), 2);  // typed or set text selects no entry
  combo_.SetListIndex(-1);
  combo_.AddItem("2002", 2002);
  EXPECT_EQ(combo_.ListIndex(), -1);
  combo_.Clear();
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(combo_.ListCount(), 0);
  EXPECT_EQ(combo_.ListIndex(), -1);
}

TEST_P(ComboTest, ADropDownListShowsNoTextWithoutASelection) {
  const std::string kept = GetParam() == ComboStyle::Editable ? "2000" : "";
  combo_.SetListIndex(1);
  combo_.SetListIndex(-1);
  EXPECT_EQ(combo_.Text(), kept);
  combo_.SetListIndex(1);
  combo_.Clear();
  EXPECT_EQ(combo_.Text(), kept);
}

TEST_P(ComboTest, RefusesEntriesOutsideTheListAndChangesNothing) {
  combo_.SetListIndex(1);
  log_.clear();
  EXPECT_THROW(combo_.SetListIndex(3), std::out_of_range);
  EXPECT_THROW(combo_.SetListIndex(-2), std::out_of_range);
  EXPECT_THROW(combo_.UserChoose(-1), std::out_of_range);
  EXPECT_THROW((void)combo_.List(3), std::out_of_range);
  EXPECT_THROW((void)combo_.ItemData(-1), std::out_of_range);
  EXPECT_EQ(combo_.ListIndex(), 1);
  EXPECT_EQ(combo_.Text(), "2000");
  EXPECT_TRUE(log_.empty());
}

TEST_P(ComboTest, KeepsItsHeightWhateverItsBounds) {
  EXPECT_EQ(combo_.Height(), HeadlessComboBox::kHeight);
  combo_.SetBounds({2341.5f, 63, 1003.5f, 1000});
  EXPECT_EQ(combo_.Bounds(), (Rect{2341.5f, 63, 1003.5f, 315}));
}

INSTANTIATE_TEST_SUITE_P(BothStyles, ComboTest,
                         ::testing::Values(ComboStyle::DropDownList, ComboStyle::Editable),
                         [](const auto& info) {
                           return info.param == ComboStyle::Editable ? "Editable" : "DropDownList";
                         });

// Typing into the editable box: each key is shown to KeyPress first, which
// drops every key but digits, Enter and Backspace, and turns "o" into "0".
TEST(ComboTypingTest, TypesKeysAsAUserDoes) {
  constexpr int kBs = kAsciiBackspace;
  constexpr int kEnter = kAsciiEnter;
  struct Row {
    const char* name;
    bool selectAll;
    std::vector<int> keys;
    const char* text;
    Log log;
  } const rows[] = {
      {"appends", false, {'1'}, "20001", {"key 1", "change 20001"}},
      {"replaces the selection",
       true,
       {'1', '9'},
       "19",
       {"key 1", "change 1", "key 9", "change 19"}},
      {"Backspace deletes the last character", false, {kBs}, "200", {"key 8", "change 200"}},
      {"Backspace deletes the selection", true, {kBs, kBs}, "", {"key 8", "change ", "key 8"}},
      {"Enter keeps the text", false, {kEnter}, "2000", {"key 13"}},
      {"a dropped key does nothing", true, {'x', '5'}, "5", {"key x", "key 5", "change 5"}},
      {"a changed key", false, {'o'}, "20000", {"key o", "change 20000"}},
      {"a control character changes nothing", false, {27}, "2000", {"key \x1b"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessBackend backend;
    HeadlessComboBox combo(backend, "cboYears", ComboStyle::Editable);
    combo.AddItem("2000", 2000);
    combo.SetListIndex(0);
    Log log;
    combo.events.keyPress = [&log](int& key) {
      log.push_back(key == kBs || key == kEnter ? "key " + std::to_string(key)
                                                : std::string("key ") + static_cast<char>(key));
      if (key == 'o') key = '0';
      if (key == 'x') key = 0;
    };
    combo.events.change = [&] { log.push_back("change " + combo.Text()); };
    if (row.selectAll) combo.UserSelectAll();
    for (int key : row.keys) combo.UserTypeKey(key);
    EXPECT_EQ(combo.Text(), row.text);
    EXPECT_EQ(log, row.log);
    EXPECT_EQ(combo.ListIndex(), 0);
  }
}

TEST(ComboTypingTest, BackspaceRemovesAWholeCharacter) {
  HeadlessBackend backend;
  HeadlessComboBox combo(backend, "cboYears", ComboStyle::Editable);
  combo.UserTypeKey(0xE9);  // é
  combo.UserTypeKey('!');
  EXPECT_EQ(combo.Text(), "\xC3\xA9!");
  combo.UserTypeKey(kAsciiBackspace);
  combo.UserTypeKey(kAsciiBackspace);
  EXPECT_EQ(combo.Text(), "");
}

TEST(ComboTypingTest, ADropDownListTakesNoTyping) {
  HeadlessBackend backend;
  HeadlessComboBox combo(backend, "cboMonths", ComboStyle::DropDownList);
  EXPECT_THROW(combo.UserTypeKey('1'), std::logic_error);
  HeadlessComboBox editable(backend, "cboYears", ComboStyle::Editable);
  EXPECT_THROW(editable.UserTypeKey(-1), std::invalid_argument);
  EXPECT_EQ(editable.Text(), "");
}

}  // namespace
}  // namespace orvanta::toolkit::headless
