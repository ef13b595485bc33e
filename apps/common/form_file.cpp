#include "apps/common/form_file.h"

#include <fcntl.h>
#include <locale.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <system_error>
#include <utility>

#include "apps/common/json_text.h"

namespace orvanta::host {
namespace {

using host::JsonSyntaxError;
using toolkit::Variant;
using toolkit::VariantType;

bool SameValue(const Variant& a, const Variant& b) {
  const std::optional<double> x = a.NumericValue();
  const std::optional<double> y = b.NumericValue();
  if (x && y) return *x == *y;
  return a == b;
}

// strtod in the "C" locale, whatever the process's: a form reads "2.7" as
// 2.7 under a locale whose decimal point is ",". (std::from_chars would not
// tell an underflow to zero from an overflow.)
double CLocaleStrtod(const std::string& digits) {
  static const locale_t cLocale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  return ::strtod_l(digits.c_str(), nullptr, cLocale);
}

// A recursive-descent reader of one flat JSON object.
class FormParser {
 public:
  FormParser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  FormPropertyBag Parse() {
    FormPropertyBag bag;
    bag.SetSource(std::string(source_));
    SkipBlanks();
    Expect('{', "a form must be a JSON object starting with '{'");
    SkipBlanks();
    if (Peek() == '}') {
      ++pos_;
    } else {
      for (;;) {
        SkipBlanks();
        const std::size_t keyPos = pos_;
        if (Peek() != '"') Fail("expected a property name in double quotes");
        std::string key = ReadString();
        SkipBlanks();
        Expect(':', "expected ':' after the property name");
        SkipBlanks();
        const auto [line, column] = LineAndColumn(pos_);
        Variant value = ReadValue();
        if (!bag.AddParsed(key, std::move(value), line, column)) {
          Fail(keyPos, "property \"" + key + "\" appears twice");
        }
        SkipBlanks();
        if (Peek() == ',') {
          ++pos_;
          continue;
        }
        Expect('}', "expected ',' or '}' after a value");
        break;
      }
    }
    SkipBlanks();
    if (pos_ != text_.size()) Fail("unexpected text after the form's closing '}'");
    return bag;
  }

 private:
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

  void SkipBlanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  void Expect(char c, std::string_view message) {
    if (Peek() != c || pos_ >= text_.size()) Fail(message);
    ++pos_;
  }

  [[noreturn]] void Fail(std::string_view message) { Fail(pos_, message); }

  [[noreturn]] void Fail(std::size_t at, std::string_view message) {
    if (at < counted_) {  // an earlier place: count again from the start
      counted_ = 0;
      line_ = 1;
      column_ = 1;
    }
    const auto [line, column] = LineAndColumn(at);
    throw FormFileError(std::string(source_) + ":" + std::to_string(line) + ":" +
                        std::to_string(column) + ": " + std::string(message));
  }

  // Line and column of text_[at], counted on from the last place asked for,
  // which the parser passes in ascending order: one pass over the text.
  std::pair<int, int> LineAndColumn(std::size_t at) {
    for (; counted_ < at && counted_ < text_.size(); ++counted_) {
      if (text_[counted_] == '\n') {
        ++line_;
        column_ = 1;
      } else {
        ++column_;
      }
    }
    return {line_, column_};
  }

  Variant ReadValue() {
    const char c = Peek();
    if (c == '"') return Variant(ReadString());
    if (c == '-' || (c >= '0' && c <= '9')) return ReadNumber();
    if (text_.substr(pos_, 4) == "true") {
      pos_ += 4;
      return Variant(true);
    }
    if (text_.substr(pos_, 5) == "false") {
      pos_ += 5;
      return Variant(false);
    }
    if (c == '{' || c == '[') Fail("nested objects and arrays are not form values");
    Fail("expected a number, a text in double quotes, true or false");
  }

  Variant ReadNumber() {
    const std::size_t start = pos_;
    if (Peek() == '-') ++pos_;
    if (Peek() == '0') {
      ++pos_;
    } else if (Peek() >= '1' && Peek() <= '9') {
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    } else {
      Fail("a number needs digits");
    }
    bool whole = true;
    if (Peek() == '.') {
      whole = false;
      ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("a number needs digits after '.'");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      whole = false;
      ++pos_;
      if (Peek() == '+' || Peek() == '-') ++pos_;
      if (!(Peek() >= '0' && Peek() <= '9')) Fail("a number needs digits in its exponent");
      while (Peek() >= '0' && Peek() <= '9') ++pos_;
    }
    const std::string_view digits = text_.substr(start, pos_ - start);
    if (whole) {
      std::int64_t value = 0;
      const auto [end, error] =
          std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (error == std::errc{} && end == digits.data() + digits.size()) {
        if (value >= std::numeric_limits<std::int16_t>::min() &&
            value <= std::numeric_limits<std::int16_t>::max()) {
          return Variant(static_cast<std::int16_t>(value));
        }
        if (value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
          return Variant(static_cast<std::int32_t>(value));
        }
      }
    }
    const double value = CLocaleStrtod(std::string(digits));
    if (!std::isfinite(value)) Fail(start, "number out of range");
    return Variant(value);
  }

  std::string ReadString() {
    try {
      return host::ReadJsonString(text_, pos_);
    } catch (const JsonSyntaxError& e) {
      Fail(e.Position(), e.what());
    }
  }

  std::string_view text_;
  std::string_view source_;
  std::size_t pos_ = 0;
  std::size_t counted_ = 0;
  int line_ = 1;
  int column_ = 1;
};

void AppendJsonValue(std::string& out, const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      out += value.AsBoolean() ? "true" : "false";
      break;
    case VariantType::Integer:
      out += std::to_string(value.AsInteger());
      break;
    case VariantType::Long:
      out += std::to_string(value.AsLong());
      break;
    case VariantType::Double: {
      // "%.17g" in the "C" locale, whatever the process's.
      std::array<char, 32> number{};
      const auto written = std::to_chars(number.data(), number.data() + number.size(),
                                         value.AsDouble(), std::chars_format::general, 17);
      const std::string_view text(number.data(),
                                  static_cast<std::size_t>(written.ptr - number.data()));
      out += text;
      // A whole number would read back as an Integer or Long.
      if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
      break;
    }
    case VariantType::String:
      AppendJsonString(out, value.AsString());
      break;
    default:
      throw FormFileError("a form keeps only numbers, Booleans and texts");
  }
}

std::string Describe(const std::filesystem::path& path, std::string_view what) {
  return path.string() + ": " + std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

toolkit::Variant FormPropertyBag::ReadProperty(std::string_view key,
                                               const toolkit::Variant& defaultValue) const {
  const auto found = index_.find(std::string(key));
  return found == index_.end() ? defaultValue : entries_[found->second.entry].second;
}

void FormPropertyBag::WriteProperty(std::string_view key, const toolkit::Variant& value,
                                    const toolkit::Variant& defaultValue) {
  if (!SameValue(value, defaultValue)) {
    Set(std::string(key), value);
    return;
  }
  const auto found = index_.find(std::string(key));
  if (found == index_.end()) return;
  const std::size_t erased = found->second.entry;
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(erased));
  index_.erase(found);
  for (auto& [name, slot] : index_) {
    if (slot.entry > erased) --slot.entry;
  }
}

void FormPropertyBag::Set(std::string key, toolkit::Variant value) {
  const auto [found, added] = index_.try_emplace(key, Slot{entries_.size()});
  if (!added) {
    entries_[found->second.entry].second = std::move(value);
    return;
  }
  entries_.emplace_back(std::move(key), std::move(value));
}

bool FormPropertyBag::AddParsed(std::string key, toolkit::Variant value, int line, int column) {
  if (!index_.try_emplace(key, Slot{entries_.size(), line, column}).second) return false;
  entries_.emplace_back(std::move(key), std::move(value));
  return true;
}

std::string FormPropertyBag::Where(std::string_view key) const {
  const auto found = index_.find(std::string(key));
  if (found == index_.end() || found->second.line == 0) return source_;
  return source_ + ":" + std::to_string(found->second.line) + ":" +
         std::to_string(found->second.column);
}

FormPropertyBag ParseForm(std::string_view text, std::string_view source) {
  return FormParser(text, source).Parse();
}

std::string FormatForm(const FormPropertyBag& bag) {
  std::string out = "{";
  bool first = true;
  for (const auto& [key, value] : bag.Entries()) {
    out += first ? "\n  " : ",\n  ";
    first = false;
    AppendJsonString(out, key);
    out += ": ";
    AppendJsonValue(out, value);
  }
  out += first ? "}\n" : "\n}\n";
  return out;
}

namespace {

// Closes a descriptor on every path out of a scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now; false (errno set) when the close reports an error.
  bool Close() {
    const int fd = std::exchange(fd_, -1);
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

[[noreturn]] void Refuse(const std::filesystem::path& path, std::string_view what) {
  throw FormFileError(path.string() + ": " + std::string(what));
}

// What a file that is not a regular one is, for a refusal.
std::string_view KindOfFile(const struct stat& info) {
  if (S_ISDIR(info.st_mode)) return "is a directory";
  if (S_ISFIFO(info.st_mode)) return "is a pipe";
  if (S_ISSOCK(info.st_mode)) return "is a socket";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device";
  return "is not a regular file";
}

}  // namespace

FormPropertyBag LoadForm(const std::filesystem::path& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) throw FormFileError(Describe(path, "cannot open the form"));
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) throw FormFileError(Describe(path, "cannot read the form"));
  if (S_ISDIR(info.st_mode)) Refuse(path, "is a directory, not a form");
  const std::string tooLarge =
      "is larger than " + std::to_string(kMaxFormFileSize >> 20) + " MiB, more than a form may be";
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > kMaxFormFileSize) {
    Refuse(path, tooLarge);
  }
  // Read in pieces up to one byte beyond the limit, so that a pipe or a
  // file that grew meanwhile is refused as well.
  std::string text;
  std::array<char, 65536> buffer{};
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throw FormFileError(Describe(path, "cannot read the form"));
    }
    if (got == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    if (text.size() > kMaxFormFileSize) Refuse(path, tooLarge);
  }
  return ParseForm(text, path.string());
}

namespace {

// A temporary file of a save in progress, removed when SIGINT, SIGTERM or
// SIGHUP ends the process meanwhile. Only signals whose action is the
// default are caught: the process dies of them anyway, and a host's own
// handler stays in charge of the others. One save at a time.
constexpr std::array<int, 3> kEndingSignals = {SIGINT, SIGTERM, SIGHUP};
std::array<char, PATH_MAX> pendingTemporary{};
volatile std::sig_atomic_t temporaryPending = 0;
std::array<struct sigaction, kEndingSignals.size()> previousActions{};
std::array<bool, kEndingSignals.size()> caught{};

void RemoveTemporaryAndEnd(int signal) {
  if (temporaryPending != 0) ::unlink(pendingTemporary.data());
  for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
    if (kEndingSignals[i] == signal) ::sigaction(signal, &previousActions[i], nullptr);
  }
  // Delivered again once this handler returns, now with the default action.
  ::raise(signal);
}

class TemporaryFile {
 public:
  TemporaryFile() {
    struct sigaction action {};
    action.sa_handler = &RemoveTemporaryAndEnd;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) ::sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      ::sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
      caught[i] = previousActions[i].sa_handler == SIG_DFL &&
                  (previousActions[i].sa_flags & SA_SIGINFO) == 0;
      if (caught[i]) ::sigaction(kEndingSignals[i], &action, nullptr);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    Remove();
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
      if (caught[i]) ::sigaction(kEndingSignals[i], &previousActions[i], nullptr);
    }
  }

  // Creates a new file beside target with the mode given (less the umask);
  // -1 with errno set when it cannot.
  int Create(const std::string& target, mode_t mode) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name =
          target + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
      if (name.size() >= pendingTemporary.size()) {
        errno = ENAMETOOLONG;
        return -1;
      }
      // No signal may end the process between the file's creation and its
      // name being known to the handler.
      sigset_t ending;
      sigset_t before;
      ::sigemptyset(&ending);
      for (const int signal : kEndingSignals) ::sigaddset(&ending, signal);
      ::pthread_sigmask(SIG_BLOCK, &ending, &before);
      std::memcpy(pendingTemporary.data(), name.c_str(), name.size() + 1);
      const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      const int error = errno;
      if (fd >= 0) {
        temporaryPending = 1;
        name_ = name;
      }
      ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
      errno = error;
      if (fd >= 0 || error != EEXIST) return fd;
    }
    return -1;
  }

  const std::string& Name() const { return name_; }

  // The file was renamed into place: nothing is left to remove.
  void Renamed() {
    temporaryPending = 0;
    name_.clear();
  }

  void Remove() {
    if (name_.empty()) return;
    ::unlink(name_.c_str());
    temporaryPending = 0;
    name_.clear();
  }

 private:
  std::string name_;
};

std::mutex saveMutex;

// The file a save replaces: the path itself, or the file its chain of
// symbolic links ends at (which need not exist yet).
std::filesystem::path SaveTarget(const std::filesystem::path& path) {
  constexpr int kMaxLinks = 40;
  std::filesystem::path target = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (links == kMaxLinks) Refuse(path, "cannot save the form: too many levels of symbolic links");
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) Refuse(path, "cannot save the form: " + error.message());
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
}

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      throw std::system_error(errno, std::generic_category());
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes the rename itself durable. A folder that cannot be synced leaves
// the saved file in place all the same, so that is not an error.
void SyncFolder(const std::filesystem::path& folder) {
  const Descriptor dir(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
}

}  // namespace

void SaveForm(const FormPropertyBag& bag, const std::filesystem::path& path) {
  const std::string text = FormatForm(bag);
  const std::lock_guard<std::mutex> lock(saveMutex);
  const std::filesystem::path target = SaveTarget(path);

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) throw FormFileError(Describe(path, "cannot save the form"));
  if (replacing && !S_ISREG(old.st_mode)) {
    Refuse(path, "cannot save the form: " + std::string(KindOfFile(old)) +
                     ", and a form is saved only as a regular file");
  }

  TemporaryFile temporary;
  // A new file gets 0666 less the umask; a replaced one keeps its bits,
  // set below, and is not readable by others meanwhile.
  Descriptor file(temporary.Create(target.string(), replacing ? 0600 : 0666));
  if (file.Get() < 0)
    throw FormFileError(Describe(path, "cannot create a temporary file beside it"));
  try {
    WriteAll(file.Get(), text);
    if (replacing && ::fchmod(file.Get(), old.st_mode & 07777) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
    if (::fsync(file.Get()) != 0) throw std::system_error(errno, std::generic_category());
    if (!file.Close()) throw std::system_error(errno, std::generic_category());
  } catch (const std::system_error& e) {
    throw FormFileError(path.string() +
                        ": cannot write the form: " + std::strerror(e.code().value()));
  }
  if (std::rename(temporary.Name().c_str(), target.c_str()) != 0) {
    throw FormFileError(Describe(path, "cannot replace the form"));
  }
  temporary.Renamed();
  SyncFolder(target.parent_path());
}

}  // namespace orvanta::host
