#include "orvanta/engine/holiday_rules.h"

#include <array>
#include <chrono>
#include <cstddef>

#include "easter.h"
#include "orvanta/engine/holiday_entry_error.h"

namespace orvanta {
namespace {

constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kLongestOffset = 366;

constexpr std::array<std::string_view, 7> kWeekdays = {"sun", "mon", "tue", "wed",
                                                       "thu", "fri", "sat"};

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsEntryEnd(char c) {
  return c == ';' || c == '\n' || c == '\r';
}

bool SameWord(std::string_view word, std::string_view lowerCase) {
  if (word.size() != lowerCase.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c =
        word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (c != lowerCase[i]) return false;
  }
  return true;
}

// Reads one entry of the text, from its first to its last non-blank
// character, into a rule; every complaint names the entry and where the
// faulty part starts.
class RuleEntryParser {
 public:
  RuleEntryParser(std::string_view text, std::size_t begin, std::size_t end, int number)
      : text_(text), pos_(begin), end_(end), begin_(begin), number_(number) {}

  HolidayRule Parse() {
    HolidayRule rule;
    const std::size_t equals = text_.substr(0, end_).find('=', begin_);
    const std::size_t partsEnd = equals == std::string_view::npos ? end_ : equals;
    if (equals != std::string_view::npos) rule.name = Trimmed(equals + 1, end_);
    end_ = partsEnd;
    ReadDay(rule);
    SkipBlanks();
    if (At('+') || At('-')) ReadOffset(rule);
    SkipBlanks();
    if (At('>')) ReadObservance(rule);
    SkipBlanks();
    if (At('@')) ReadYears(rule);
    SkipBlanks();
    if (pos_ < end_) Fail(pos_, "unexpected \"" + std::string(Trimmed(pos_, end_)) + "\"");
    return rule;
  }

 private:
  [[noreturn]] void Fail(std::size_t at, const std::string& problem) const {
    std::size_t last = begin_;
    while (last < text_.size() && !IsEntryEnd(text_[last])) ++last;
    throw HolidayEntryError("holiday rule", number_, at + 1, Trimmed(begin_, last), problem);
  }

  std::string_view Trimmed(std::size_t from, std::size_t to) const {
    while (from < to && IsBlank(text_[from])) ++from;
    while (to > from && IsBlank(text_[to - 1])) --to;
    return text_.substr(from, to - from);
  }

  bool At(char c) const { return pos_ < end_ && text_[pos_] == c; }
  void SkipBlanks() {
    while (pos_ < end_ && IsBlank(text_[pos_])) ++pos_;
  }
  std::string_view ReadWord() {
    const std::size_t start = pos_;
    while (pos_ < end_ && IsLetter(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }
  // A decimal number of up to `digits` digits; nullopt without a digit.
  std::optional<int> ReadNumber(int digits) {
    const std::size_t start = pos_;
    int value = 0;
    while (pos_ < end_ && IsDigit(text_[pos_])) {
      if (static_cast<int>(pos_ - start) == digits) Fail(start, "number too long");
      value = value * 10 + (text_[pos_++] - '0');
    }
    if (pos_ == start) return std::nullopt;
    return value;
  }

  void ReadDay(HolidayRule& rule) {
    const std::size_t start = pos_;
    if (pos_ < end_ && IsLetter(text_[pos_])) {
      const std::string_view word = ReadWord();
      if (SameWord(word, "easter")) {
        rule.anchor = HolidayRule::Anchor::Easter;
      } else if (SameWord(word, "orthodoxeaster")) {
        rule.anchor = HolidayRule::Anchor::OrthodoxEaster;
      } else {
        Fail(start,
             "unknown day \"" + std::string(word) + "\" (Easter, OrthodoxEaster, M/D, M/nWWW)");
      }
      return;
    }
    const std::optional<int> month = ReadNumber(2);
    if (!month || !At('/')) Fail(start, "expected a day: M/D, M/nWWW, Easter or OrthodoxEaster");
    if (*month < 1 || *month > 12) Fail(start, "month " + std::to_string(*month) + " is not 1..12");
    rule.month = *month;
    ++pos_;
    const std::size_t dayStart = pos_;
    const bool last = At('-');
    if (last) ++pos_;
    const std::optional<int> number = ReadNumber(2);
    if (!number) Fail(dayStart, "expected a day of the month or a weekday's ordinal");
    if (pos_ < end_ && IsLetter(text_[pos_])) {
      ReadWeekday(rule, last ? -*number : *number, dayStart);
    } else if (last) {
      Fail(dayStart, "a negative day needs a weekday: -1 for the last (5/-1Mon)");
    } else {
      ReadFixedDay(rule, *number, start);
    }
  }

  void ReadFixedDay(HolidayRule& rule, int day, std::size_t start) {
    using namespace std::chrono;
    // 2000 is a leap year: 2/29 is a day of some years.
    const year_month_day date{year{2000} / month{static_cast<unsigned>(rule.month)} /
                              std::chrono::day{static_cast<unsigned>(day)}};
    if (day < 1 || !date.ok()) {
      Fail(start,
           std::to_string(rule.month) + "/" + std::to_string(day) + " is no day of any year");
    }
    rule.anchor = HolidayRule::Anchor::Fixed;
    rule.day = day;
  }

  void ReadWeekday(HolidayRule& rule, int ordinal, std::size_t ordinalStart) {
    if (ordinal != HolidayRule::kLast && (ordinal < 1 || ordinal > 5)) {
      Fail(ordinalStart, "the weekday's ordinal must be 1..5, or -1 for the last");
    }
    const std::size_t wordStart = pos_;
    const std::string_view word = ReadWord();
    for (std::size_t w = 0; w < kWeekdays.size(); ++w) {
      if (SameWord(word, kWeekdays[w])) {
        rule.anchor = HolidayRule::Anchor::NthWeekday;
        rule.ordinal = ordinal;
        rule.weekday = static_cast<int>(w);
        return;
      }
    }
    Fail(wordStart,
         "unknown weekday \"" + std::string(word) + "\" (Sun, Mon, Tue, Wed, Thu, Fri, Sat)");
  }

  void ReadOffset(HolidayRule& rule) {
    const std::size_t start = pos_;
    const int sign = text_[pos_++] == '-' ? -1 : 1;
    const std::optional<int> days = ReadNumber(3);
    if (!days) Fail(start, "expected a number of days after the sign");
    if (*days > kLongestOffset) Fail(start, "an offset is at most 366 days");
    rule.offset = sign * *days;
  }

  void ReadObservance(HolidayRule& rule) {
    const std::size_t start = pos_++;
    SkipBlanks();
    const std::string_view word = ReadWord();
    static constexpr std::pair<std::string_view, HolidayObservance> kWords[] = {
        {"nearest", HolidayObservance::Nearest},
        {"monday", HolidayObservance::Monday},
        {"sunday", HolidayObservance::Sunday},
        {"next", HolidayObservance::Next}};
    for (const auto& [name, observance] : kWords) {
      if (SameWord(word, name)) {
        rule.observance = observance;
        return;
      }
    }
    Fail(start, "unknown observance \"" + std::string(word) + "\" (nearest, monday, sunday, next)");
  }

  void ReadYears(HolidayRule& rule) {
    const std::size_t start = pos_++;
    SkipBlanks();
    const std::optional<int> first = ReadNumber(4);
    std::optional<int> last = first;
    SkipBlanks();
    if (At('-')) {
      ++pos_;
      SkipBlanks();
      last = ReadNumber(4);
      if (!first && !last) Fail(start, "expected years: @FIRST-, @-LAST, @FIRST-LAST or @YEAR");
    } else if (!first) {
      Fail(start, "expected years: @FIRST-, @-LAST, @FIRST-LAST or @YEAR");
    }
    rule.firstYear = first.value_or(kFirstYear);
    rule.lastYear = last.value_or(kLastYear);
    if (rule.firstYear < kFirstYear || rule.lastYear > kLastYear || rule.lastYear < kFirstYear ||
        rule.firstYear > kLastYear) {
      Fail(start, "years must lie in 100..9999");
    }
    if (rule.firstYear > rule.lastYear) Fail(start, "the first year comes after the last");
  }

  std::string_view text_;
  std::size_t pos_;
  std::size_t end_;
  std::size_t begin_;
  int number_;
};

}  // namespace

std::optional<Date> HolidayRule::DayIn(int year) const {
  using namespace std::chrono;
  if (year < firstYear || year > lastYear) return std::nullopt;
  const std::chrono::year y{year};
  const std::chrono::month m{static_cast<unsigned>(month)};
  std::optional<sys_days> anchorDay;
  switch (anchor) {
    case Anchor::Fixed:
      if (const year_month_day date{y / m / std::chrono::day{static_cast<unsigned>(day)}};
          date.ok()) {
        anchorDay = sys_days{date};
      }
      break;
    case Anchor::NthWeekday:
      if (ordinal == kLast) {
        anchorDay = sys_days{y / m / std::chrono::weekday{static_cast<unsigned>(weekday)}[last]};
      } else if (const year_month_weekday date{y / m /
                                               std::chrono::weekday{static_cast<unsigned>(
                                                   weekday)}[static_cast<unsigned>(ordinal)]};
                 date.ok()) {
        anchorDay = sys_days{date};
      }
      break;
    case Anchor::Easter:
      anchorDay = WesternEaster(year).ToSysDays();
      break;
    case Anchor::OrthodoxEaster:
      anchorDay = OrthodoxEaster(year).ToSysDays();
      break;
  }
  if (!anchorDay) return std::nullopt;
  return Date::FromSysDays(*anchorDay + days{offset});
}

HolidayRules HolidayRules::Parse(std::string_view text) {
  HolidayRules rules;
  int number = 0;
  std::size_t begin = 0;
  while (begin < text.size()) {
    std::size_t end = begin;
    while (end < text.size() && !IsEntryEnd(text[end])) ++end;
    std::size_t first = begin;
    while (first < end && IsBlank(text[first])) ++first;
    std::size_t last = end;
    while (last > first && IsBlank(text[last - 1])) --last;
    if (first < last) rules.rules_.push_back(RuleEntryParser(text, first, last, ++number).Parse());
    begin = end + 1;
  }
  return rules;
}

}  // namespace orvanta
