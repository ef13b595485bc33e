#include "argument_scanner.h"

#include <algorithm>
#include <charconv>

namespace orvanta::cli {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string QuoteArgument(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c == '\t') {
      quoted += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      quoted += "\\x";
      quoted += kHex[byte >> 4];
      quoted += kHex[byte & 0xf];
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

bool AsksForHelp(CommandArgs args) {
  for (const std::string_view argument : args) {
    if (argument == "--") return false;
    if (argument == "--help" || argument == "-h") return true;
  }
  return false;
}

std::optional<int> ParseNumber(std::string_view text, int lowest, int highest) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (value < lowest || value > highest) return std::nullopt;
  return value;
}

std::optional<int> ParseName(std::string_view text, std::span<const std::string_view> names,
                             bool abbreviations) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (EqualsIgnoringCase(text, names[i]) ||
        (abbreviations && EqualsIgnoringCase(text, names[i].substr(0, 3)))) {
      return static_cast<int>(i) + 1;
    }
  }
  return std::nullopt;
}

bool ArgumentScanner::Next() {
  if (started_) ++index_;
  started_ = true;
  isOption_ = false;
  name_ = {};
  inlineValue_.reset();
  if (index_ >= args_.size()) return false;

  const std::string_view argument = args_[index_];
  if (!optionsEnded_ && argument == "--") {
    optionsEnded_ = true;
    return Next();
  }
  if (optionsEnded_ || argument.size() < 2 || argument.front() != '-') return true;

  isOption_ = true;
  const std::size_t equals = argument.find('=');
  name_ = argument.substr(0, equals);
  if (equals != std::string_view::npos) inlineValue_ = argument.substr(equals + 1);
  if (std::find(seen_.begin(), seen_.end(), name_) != seen_.end()) {
    throw UsageError(std::string(name_) + " is given more than once");
  }
  seen_.push_back(name_);
  return true;
}

std::string_view ArgumentScanner::TakeValue() {
  if (inlineValue_) return *inlineValue_;
  if (index_ + 1 >= args_.size()) throw UsageError(std::string(name_) + " needs a value");
  return args_[++index_];
}

void ArgumentScanner::RejectValue() const {
  if (inlineValue_) throw UsageError(std::string(name_) + " takes no value");
}

void ArgumentScanner::RejectValue(std::string_view value, std::string_view expected) const {
  throw UsageError(std::string(name_) + ": " + QuoteArgument(value) + " is not " +
                   std::string(expected));
}

void ArgumentScanner::RejectOption() const {
  throw UsageError("unknown option " + QuoteArgument(name_));
}

void ArgumentScanner::RejectOperand() const {
  throw UsageError("unexpected argument " + QuoteArgument(Operand()));
}

}  // namespace orvanta::cli
