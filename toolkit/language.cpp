#include "toolkit/language.h"

#include <cstddef>
#include <initializer_list>

#include "orvanta/engine/calendar_names.h"

namespace orvanta::toolkit {
namespace {

// The control's own narrow form: two letters ("Su", "Ja").
constexpr std::size_t kNarrowLetters = 2;

std::string InForm(std::string_view name, NameForm form) {
  switch (form) {
    case NameForm::Short:
      return std::string(ShortName(name));
    case NameForm::Narrow:
      return std::string(name.substr(0, kNarrowLetters));
    case NameForm::Long:
      break;
  }
  return std::string(name);
}

}  // namespace

std::string Language::WeekdayName(int weekday, NameForm form) const {
  return InForm(kWeekdayNames[static_cast<std::size_t>((weekday + 6) % 7)], form);
}

std::string Language::MonthName(int month, NameForm form) const {
  return InForm(kMonthNames[static_cast<std::size_t>((month + 11) % 12)], form);
}

std::string Language::Number(long value) const {
  return std::to_string(value);
}

std::string Language::LatinDigits(std::string_view text) const {
  return std::string(text);
}

int Language::DigitValue(char32_t code) const {
  return code >= U'0' && code <= U'9' ? static_cast<int>(code - U'0') : -1;
}

std::string Language::Translate(std::string_view, std::string_view source) const {
  return std::string(source);
}

const Language& OwnEnglish() {
  static const Language english;
  return english;
}

std::string Substitute(std::string_view source, std::initializer_list<std::string_view> args) {
  std::string made;
  made.reserve(source.size());
  for (std::size_t i = 0; i < source.size(); ++i) {
    const char next = i + 1 < source.size() ? source[i + 1] : '\0';
    const std::size_t number = static_cast<std::size_t>(next - '0');
    if (source[i] == '%' && next >= '1' && next <= '9' && number <= args.size()) {
      made += *(args.begin() + (number - 1));
      ++i;
    } else {
      made += source[i];
    }
  }
  return made;
}

}  // namespace orvanta::toolkit
