// OutputBuffer: collects text in one large block and hands it to a stream a
// block at a time, so that millions of short rows cost few writes.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string_view>

namespace orvanta::cli {

class OutputBuffer {
 public:
  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

  explicit OutputBuffer(std::ostream& out, std::size_t blockSize = kBlockSize);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;

  // Room for at least size more characters (the block grows when it is
  // smaller); write them at the returned place and pass their end to Commit.
  char* Reserve(std::size_t size);
  void Commit(char* end) { used_ = static_cast<std::size_t>(end - block_.get()); }

  // Any amount of text.
  void Append(std::string_view text);

  // Hands everything collected to the stream and flushes it. Throws
  // OutputError when the stream fails.
  void Flush();

 private:
  void WriteBlock();

  std::ostream& out_;
  std::unique_ptr<char[]> block_;
  std::size_t size_;
  std::size_t used_ = 0;
};

}  // namespace orvanta::cli
