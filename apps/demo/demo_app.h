// The orvanta-demo program: its options and its run.
#pragma once

#include <QDate>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orvanta::demo {

// A malformed command line; the message is one line.
class DemoUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DemoOptions {
  std::optional<std::string> load;        // a form file to open at the start
  std::optional<QDate> today;             // a fixed date for Today
  std::optional<std::string> screenshot;  // a PNG to write instead of running
  bool help = false;
};

// The arguments after the program name. Throws DemoUsageError.
DemoOptions ParseDemoOptions(std::span<const std::string_view> arguments);

extern const char* const kDemoUsage;

// The whole program: exit status 0, 1 when the screenshot cannot be
// written (it replaces only a regular file), 2 for bad arguments or an
// unreadable --load file, 3 when there is no display to show the window on.
int RunDemo(int argc, char** argv);

}  // namespace orvanta::demo
