/*
 * Tests the JSON form file. ParseForm and FormatForm turn text into a FormPropertyBag of typed
 * values and back, and parse errors name the file, line and column. WriteProperty drops a value
 * equal to its default. On disk, each test works in a folder for its own process. SaveForm
 * replaces the form by renaming a temporary file over it, refuses targets that are not regular
 * files, saves through links, keeps the mode, and leaves no temporary file when a signal ends it.
 * Numbers ignore the locale, and loads and saves stop at kMaxFormFileSize.
 */
#include "apps/common/form_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace orvanta::common {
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

// Columns count from 1. In "{\"a\": 01}", the 0 at column 7 is taken as the whole value, so the 1
// at column 8 is where a ',' or '}' was expected. A duplicate is reported at its second key, and
// an out-of-range number at its first character.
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

// WriteProperty compares value and default by number, not by type. An int32 255 against an int16
// 255 writes nothing, and writing int32 12 against a default of 12 removes the MonthRange written
// before.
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
    // Named by process id, so concurrent runs do not share a folder.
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
    // The message must carry the path that could not be saved.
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
    EXPECT_EQ(std::string(e.what()), path.string() + ":3:17: expected ',' or '}' after a value");
  }
}

// Sorted, so comparisons do not depend on directory order.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

mode_t Mode(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0);
  // Keeps only the permission, setuid, setgid and sticky bits.
  return info.st_mode & 07777;
}

FormPropertyBag RegularForm() {
  FormPropertyBag bag;
  bag.Set("CalendarType", Variant(std::int16_t{2}));
  return bag;
}

TEST_F(FormFileOnDisk, SavesOnlyOverARegularFile) {
  const auto folder = folder_ / "folder.json";
  std::filesystem::create_directory(folder);
  const auto pipe = folder_ / "pipe.json";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const auto socketPath = folder_ / "socket.json";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  // Binding creates the socket's file at socketPath.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const auto linkToFolder = folder_ / "link.json";
  // A relative link that resolves to the folder, so it must be refused as a directory.
  std::filesystem::create_symlink("folder.json", linkToFolder);
  const auto before = Names(folder_);

  const struct {
    std::filesystem::path target;
    const char* what;
  } cases[] = {
      {folder, "is a directory"},
      {pipe, "is a pipe"},
      {socketPath, "is a socket"},
      {linkToFolder, "is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target.string());
    try {
      SaveForm(RegularForm(), c.target);
      ADD_FAILURE() << "saved";
    } catch (const FormFileError& e) {
      EXPECT_EQ(std::string(e.what()), c.target.string() + ": cannot save the form: " + c.what +
                                           ", and a form is saved only as a regular file");
    }
    // The folder's names stay the same, so no temporary file was left and no target was replaced.
    EXPECT_EQ(Names(folder_), before);  // nothing written, nothing replaced
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_TRUE(std::filesystem::is_fifo(pipe));
  ::close(sock);
}

TEST_F(FormFileOnDisk, ALinkIsSavedThroughAndTheModeIsKept) {
  std::filesystem::create_directory(folder_ / "real");
  const auto real = folder_ / "real" / "form.json";
  std::ofstream(real) << "{}\n";
  ::chmod(real.c_str(), 0640);
  const auto link = folder_ / "link.json";
  std::filesystem::create_symlink("real/form.json", link);

  // Saving through the link rewrites the file it points to. The link stays a link, the file keeps
  // mode 0640, and neither folder is left with a temporary file.
  SaveForm(RegularForm(), link);
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(LoadForm(real), RegularForm());
  EXPECT_EQ(Mode(real), 0640U);
  EXPECT_EQ(Names(folder_), (std::vector<std::string>{"link.json", "real"}));
  EXPECT_EQ(Names(folder_ / "real"), std::vector<std::string>{"form.json"});

  // A new file gets 0666 less the umask.
  const mode_t umaskBefore = ::umask(027);
  // 0666 less umask 027 is 0640.
  SaveForm(RegularForm(), folder_ / "new.json");
  ::umask(umaskBefore);
  EXPECT_EQ(Mode(folder_ / "new.json"), 0640U);
}

// A save ended by SIGINT or SIGTERM at any moment leaves the old form or
// the new one, and no temporary file.
TEST_F(FormFileOnDisk, AnInterruptedSaveLeavesNoTemporaryFile) {
  FormPropertyBag big;
  // A 4 MiB value makes each save long enough to be caught partway.
  big.Set("Holidays", Variant(std::string(4 << 20, '7')));
  const auto path = folder_ / "form.json";
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child saves forever and ends only by the signal.
      for (;;) SaveForm(big, path);
    }
    // Signalled while a temporary file stands beside the form.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Two names mean a temporary file stands beside the form. The deadline bounds the wait if one
    // is never seen.
    while (Names(folder_).size() < 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    ::kill(child, signal);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal);
    const auto names = Names(folder_);
    // Empty if the signal came during the first save, before any rename; otherwise only the form.
    EXPECT_TRUE(names.empty() || names == std::vector<std::string>{"form.json"});
  }
}

// A locale whose decimal point is ",": the system's German one, or else a
// tiny one made with localedef in the test's folder.
bool UseCommaLocale(const std::filesystem::path& folder) {
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"}) {
    if (std::setlocale(LC_NUMERIC, name) != nullptr) return true;
  }
  const auto source = folder / "comma.src";
  std::ofstream(source) << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                           "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                           "grouping 3;3\nEND LC_NUMERIC\n";
  const std::string command = "localedef -c -i '" + source.string() + "' -f ANSI_X3.4-1968 '" +
                              (folder / "comma").string() + "' >/dev/null 2>&1";
  // system gives -1 only when no shell could run. A failed localedef shows up as setlocale failing
  // below.
  if (std::system(command.c_str()) == -1) return false;
  ::setenv("LOCPATH", folder.c_str(), 1);
  return std::setlocale(LC_NUMERIC, "comma") != nullptr;
}

TEST_F(FormFileOnDisk, NumbersDoNotFollowTheLocale) {
  if (!UseCommaLocale(folder_)) GTEST_SKIP() << "no locale with a decimal comma";
  char probe[8];
  // Formatted under the comma locale, to show later that the locale was really in force.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  FormPropertyBag parsed;
  std::string formatted;
  try {
    parsed = ParseForm(R"({"Ratio": 2.7})", "form.json");
    FormPropertyBag bag;
    bag.Set("Ratio", Variant(1.5));
    formatted = FormatForm(bag);
  } catch (...) {
    // The locale goes back to "C" even on an exception, so later tests see the usual decimal
    // point.
    std::setlocale(LC_NUMERIC, "C");
    throw;
  }
  std::setlocale(LC_NUMERIC, "C");
  ASSERT_STREQ(probe, "1,5");  // the locale is in force
  EXPECT_EQ(parsed.ReadProperty("Ratio", Variant()), Variant(2.7));
  EXPECT_EQ(formatted, "{\n  \"Ratio\": 1.5\n}\n");
}

TEST_F(FormFileOnDisk, RefusesAFolderAndAnOversizedFileBeforeReadingThem) {
  const auto large = folder_ / "large.json";
  {
    std::ofstream out(large);
    out << "{\"Holidays\": \"";
  }
  // One byte over the limit; the file must be refused by its size before any of it is read.
  std::filesystem::resize_file(large, kMaxFormFileSize + 1);
  const struct {
    std::filesystem::path path;
    std::string message;
  } cases[] = {
      {folder_, folder_.string() + ": is a directory, not a form"},
      {large, large.string() + ": is larger than 16 MiB, more than a form may be"},
  };
  for (const auto& c : cases) {
    try {
      LoadForm(c.path);
      ADD_FAILURE() << "loaded " << c.path;
    } catch (const FormFileError& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

// What one save writes, another load must read: a form of exactly the
// limit saves and loads; a byte more is refused and writes nothing.
TEST_F(FormFileOnDisk, RefusesToSaveAFormTooLargeToLoad) {
  FormPropertyBag bag;
  bag.Set("Holidays", Variant(""));
  // frame is what the form takes around an empty Holidays value. Commas need no escaping, so
  // adding kMaxFormFileSize − frame of them fills the file exactly to the limit.
  const std::size_t frame = FormatForm(bag).size();
  bag.Set("Holidays", Variant(std::string(kMaxFormFileSize - frame, ',')));
  const auto path = folder_ / "form.json";
  SaveForm(bag, path);
  EXPECT_EQ(std::filesystem::file_size(path), kMaxFormFileSize);
  EXPECT_EQ(LoadForm(path), bag);

  FormPropertyBag larger;
  // One comma more makes 16777217 bytes, one past the 16 MiB limit.
  larger.Set("Holidays", Variant(std::string(kMaxFormFileSize - frame + 1, ',')));
  try {
    SaveForm(larger, path);
    ADD_FAILURE() << "saved";
  } catch (const FormFileError& e) {
    EXPECT_EQ(std::string(e.what()), path.string() +
                                         ": cannot save the form: its 16777217 bytes are more "
                                         "than the 16 MiB a form may be");
  }
  EXPECT_EQ(LoadForm(path), bag);  // the old form, whole
  // The refused save leaves no temporary file beside the form.
  EXPECT_EQ(Names(folder_), std::vector<std::string>{"form.json"});
}

// 200,000 keys load in linear time: the test only runs the large case, the
// time is in no assertion.
TEST(FormFile, ParsesManyKeysAndStillFindsDuplicates) {
  // Builds {"k0": 1, "k1": 1, …} with keys in ascending order.
  std::string text = "{";
  for (int key = 0; key < 200000; ++key) {
    text += key == 0 ? "\"k" : ", \"k";
    text += std::to_string(key);
    text += "\": 1";
  }
  const FormPropertyBag bag = ParseForm(text + "}", "many.json");
  EXPECT_EQ(bag.Entries().size(), 200000U);
  EXPECT_EQ(bag.ReadProperty("k199999", Variant()), Variant(std::int16_t{1}));
  // Where gives the place of the value: in {"k0": 1, "k1": 1 the second 1 stands at column 17.
  EXPECT_EQ(bag.Where("k1"), "many.json:1:17");
  // A duplicate of k7 placed after all 200,000 keys must still be found.
  EXPECT_THROW(ParseForm(text + ", \"k7\": 2}", "many.json"), FormFileError);
}

}  // namespace
}  // namespace orvanta::common
