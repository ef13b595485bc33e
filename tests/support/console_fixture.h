// A test fixture with an automation console on 1 January 2000 (a
// Saturday), whose output a test reads line by line.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/orvanta/host/console.h"
#include "orvanta/engine/clock.h"

namespace orvanta::testing {

// How often part stands in text, overlapping or not.
inline std::size_t Count(std::string_view text, std::string_view part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

using Lines = std::vector<std::string>;

class ConsoleFixture : public ::testing::Test {
 protected:
  // languages: where the console's controls find a Locale's language.
  explicit ConsoleFixture(const toolkit::LanguageSource* languages = nullptr)
      : clock_(Date::FromCivil(2000, 1, 1)), console_(clock_, out_, languages) {
    console_.NewControl();
  }

  // Runs the lines and returns what they printed.
  Lines Run(std::initializer_list<std::string_view> lines) {
    out_.str("");
    for (const std::string_view line : lines) console_.Run(line);
    Lines printed;
    std::istringstream text(out_.str());
    for (std::string line; std::getline(text, line);) printed.push_back(line);
    return printed;
  }

  // The value of a property as `get` prints it.
  std::string Get(std::string_view name) {
    const Lines printed = Run({"get " + std::string(name)});
    return printed.empty() ? "" : printed.back();
  }

  FixedClock clock_;
  std::ostringstream out_;
  cli::host::Console console_;
};

}  // namespace orvanta::testing
