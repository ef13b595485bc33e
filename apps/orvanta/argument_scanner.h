// Walks a subcommand's arguments: options ("--name value", "--name=value",
// flags) and operands.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"

namespace orvanta::cli {

// text in double quotes, with quotes, backslashes and control characters
// escaped, so that an error message naming it stays on one line.
// Example: QuoteArgument("a\nb") == "\"a\\nb\"".
std::string QuoteArgument(std::string_view text);

// A whole decimal number in lowest..highest, without sign or blanks.
std::optional<int> ParseNumber(std::string_view text, int lowest, int highest);

// Whether a and b are the same ASCII text but for the case of letters.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// Position + 1 of the entry of names that text spells, ignoring case; with
// abbreviations, its first three letters name it too.
// Example: ParseName("TUE", {"Sunday", "Monday", "Tuesday"}, true) == 3.
std::optional<int> ParseName(std::string_view text, std::span<const std::string_view> names,
                             bool abbreviations);

// Whether --help or -h stands among the arguments (before any "--").
bool AsksForHelp(CommandArgs args);

class ArgumentScanner {
 public:
  explicit ArgumentScanner(CommandArgs args) : args_(args) {}

  // Steps to the next argument; false when none is left. Throws UsageError
  // when an option comes a second time.
  bool Next();

  // Whether the current argument is an option. After "--" every argument is
  // an operand.
  bool IsOption() const { return isOption_; }
  // The option's name with its dashes, without "=value": "--month-range".
  std::string_view OptionName() const { return name_; }
  // The current argument as an operand.
  std::string_view Operand() const { return args_[index_]; }

  // The option's value: the text after "=", else the next argument. Throws
  // UsageError when there is none.
  std::string_view TakeValue();
  // For a flag: throws UsageError when a value was given with "=".
  void RejectValue() const;

  // "--name: "value" is not ..." as a UsageError.
  [[noreturn]] void RejectValue(std::string_view value, std::string_view expected) const;
  // "unknown option --name" as a UsageError.
  [[noreturn]] void RejectOption() const;
  // "unexpected argument OPERAND" as a UsageError.
  [[noreturn]] void RejectOperand() const;

 private:
  CommandArgs args_;
  std::size_t index_ = 0;
  bool started_ = false;
  bool optionsEnded_ = false;
  bool isOption_ = false;
  std::string_view name_;
  std::optional<std::string_view> inlineValue_;
  std::vector<std::string_view> seen_;
};

}  // namespace orvanta::cli
