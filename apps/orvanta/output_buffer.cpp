#include "output_buffer.h"

#include <algorithm>
#include <ostream>

#include "command.h"

namespace orvanta::cli {

OutputBuffer::OutputBuffer(std::ostream& out, std::size_t blockSize)
    : out_(out), block_(std::make_unique_for_overwrite<char[]>(blockSize)), size_(blockSize) {}

char* OutputBuffer::Reserve(std::size_t size) {
  if (size_ - used_ < size) WriteBlock();
  if (size_ < size) {
    block_ = std::make_unique_for_overwrite<char[]>(size);
    size_ = size;
  }
  return block_.get() + used_;
}

void OutputBuffer::Append(std::string_view text) {
  while (!text.empty()) {
    if (used_ == size_) WriteBlock();
    const std::size_t part = std::min(text.size(), size_ - used_);
    text.copy(block_.get() + used_, part);
    used_ += part;
    text.remove_prefix(part);
  }
}

void OutputBuffer::Flush() {
  WriteBlock();
  out_.flush();
  if (!out_) throw OutputError("cannot write to standard output");
}

void OutputBuffer::WriteBlock() {
  if (used_ > 0) out_.write(block_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
  if (!out_) throw OutputError("cannot write to standard output");
}

}  // namespace orvanta::cli
