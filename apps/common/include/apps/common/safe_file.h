// Files as the hosts read and write them when a user names them: bounded
// reads, and atomic writes that replace only a regular file.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta::common {

// A file that cannot be read or written; the message names the file and
// what is wrong.
class SafeFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole text of a file (or pipe) of at most maxSize bytes; a folder or
// a larger file is refused before it is read whole. noun names what the
// file holds in messages ("form").
std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t maxSize,
                            std::string_view noun);

// Writes text atomically: a temporary file beside the file it replaces,
// then a rename over it, so that a failed or interrupted write (SIGINT,
// SIGTERM, SIGHUP) never destroys the old file and leaves no temporary
// file. Only a regular file is replaced; a symbolic link is followed and
// stays. The new file keeps the permission bits of the old one (a new file
// gets 0666 less the umask); file and folder are synced.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view text,
                         std::string_view noun);

}  // namespace orvanta::common
