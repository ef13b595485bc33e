#include "apps/common/safe_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace orvanta::common {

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
  throw SafeFileError(path.string() + ": " + std::string(what));
}

// The refusal with the system's reason (errno) appended.
[[noreturn]] void RefuseWithReason(const std::filesystem::path& path, const std::string& what) {
  throw SafeFileError(path.string() + ": " + what + ": " + std::strerror(errno));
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

std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t maxSize,
                            std::string_view noun) {
  const std::string a = std::string(noun);
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) RefuseWithReason(path, "cannot open the " + a);
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) RefuseWithReason(path, "cannot read the " + a);
  if (S_ISDIR(info.st_mode)) Refuse(path, "is a directory, not a " + a);
  const std::string tooLarge =
      "is larger than " + std::to_string(maxSize >> 20) + " MiB, more than a " + a + " may be";
  if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxSize) {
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
      RefuseWithReason(path, "cannot read the " + a);
    }
    if (got == 0) break;
    text.append(buffer.data(), static_cast<std::size_t>(got));
    if (text.size() > maxSize) Refuse(path, tooLarge);
  }
  return text;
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
std::filesystem::path SaveTarget(const std::filesystem::path& path, const std::string& noun) {
  constexpr int kMaxLinks = 40;
  std::filesystem::path target = path;
  for (int links = 0;; ++links) {
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return target;
    if (links == kMaxLinks) {
      Refuse(path, "cannot save the " + noun + ": too many levels of symbolic links");
    }
    std::error_code error;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) Refuse(path, "cannot save the " + noun + ": " + error.message());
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

void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string_view noun) {
  const std::string a = std::string(noun);
  const std::lock_guard<std::mutex> lock(saveMutex);
  const std::filesystem::path target = SaveTarget(path, a);

  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0;
  if (!replacing && errno != ENOENT) RefuseWithReason(path, "cannot save the " + a);
  if (replacing && !S_ISREG(old.st_mode)) {
    Refuse(path, "cannot save the " + a + ": " + std::string(KindOfFile(old)) + ", and a " + a +
                     " is saved only as a regular file");
  }

  TemporaryFile temporary;
  // A new file gets 0666 less the umask; a replaced one keeps its bits,
  // set below, and is not readable by others meanwhile.
  Descriptor file(temporary.Create(target.string(), replacing ? 0600 : 0666));
  if (file.Get() < 0) RefuseWithReason(path, "cannot create a temporary file beside it");
  try {
    WriteAll(file.Get(), text);
    if (replacing && ::fchmod(file.Get(), old.st_mode & 07777) != 0) {
      throw std::system_error(errno, std::generic_category());
    }
    if (::fsync(file.Get()) != 0) throw std::system_error(errno, std::generic_category());
    if (!file.Close()) throw std::system_error(errno, std::generic_category());
  } catch (const std::system_error& e) {
    throw SafeFileError(path.string() + ": cannot write the " + a + ": " +
                        std::strerror(e.code().value()));
  }
  if (std::rename(temporary.Name().c_str(), target.c_str()) != 0) {
    RefuseWithReason(path, "cannot replace the " + a);
  }
  temporary.Renamed();
  SyncFolder(target.parent_path());
}

}  // namespace orvanta::common
