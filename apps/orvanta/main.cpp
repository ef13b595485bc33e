// The orvanta command-line tool.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "command.h"
#include "dispatcher.h"

int main(int argc, char** argv) {
  using orvanta::cli::kAllAnswered;
  using orvanta::cli::kSomeDatesFailed;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    const int status = orvanta::cli::RunOrvanta(args, std::cout, std::cerr);
    // A command that wrote its rows through an OutputBuffer has reported a
    // failed write already; text written straight to the stream has not.
    std::cout.flush();
    if (!std::cout && status == kAllAnswered) {
      std::cerr << "orvanta: cannot write to standard output\n";
      return kSomeDatesFailed;
    }
    return status;
  } catch (const std::exception& e) {
    std::cerr << "orvanta: " << e.what() << '\n';
    return kSomeDatesFailed;
  }
}
