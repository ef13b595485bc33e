// What one run of a command gave: its exit status and the text it wrote to
// standard output and to standard error.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::testing {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Calls run(args, out, err), an entry point such as RunOrvanta or RunStats,
// and keeps what it wrote.
template <class Run>
Outcome RunCapturing(Run run, const std::vector<std::string_view>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = run(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace orvanta::testing
