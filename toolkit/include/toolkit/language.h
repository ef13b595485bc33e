// Language: the words and digits a control shows in one locale: weekday and
// month names, numbers, the direction of writing, and the translation of
// its captions. The base class is the control's own English text, which
// every backend has; a backend with locale data gives others through a
// LanguageSource.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

// A caption in the control's own English, marked so that the catalogue
// tools (tools/update-translations) collect it under context; it stays the
// English text. For captions kept in tables and constants; a caption handed
// straight to Translate("Context", "Source") with two literals is collected
// from the call itself.
#define ORVANTA_TRANSLATABLE(context, text) text

namespace orvanta::toolkit {

// Whole, abbreviated or shortest form of a name: "Monday", "Mon", "Mo".
enum class NameForm { Long, Short, Narrow };

class Language {
 public:
  virtual ~Language() = default;

  // weekday 1..7 from Sunday.
  virtual std::string WeekdayName(int weekday, NameForm form) const;
  // month 1..12, named as it stands alone (a list entry, not inside a date).
  virtual std::string MonthName(int month, NameForm form) const;
  // A whole number in this language's digits, without group separators.
  virtual std::string Number(long value) const;
  // text with this language's digits turned into 0..9, the rest kept.
  virtual std::string LatinDigits(std::string_view text) const;
  // 0..9 for one of this language's digits, else -1.
  virtual int DigitValue(char32_t code) const;
  virtual bool RightToLeft() const { return false; }
  // The caption source in this language; the source itself when there is
  // no translation. context groups captions as the catalogues do.
  virtual std::string Translate(std::string_view context, std::string_view source) const;
};

// The control's own English text, which needs no locale data.
const Language& OwnEnglish();

// The languages of one backend, by locale name ("de_DE", "ja_JP").
class LanguageSource {
 public:
  virtual ~LanguageSource() = default;
  // nullptr when the name is empty or the source has no such locale: the
  // control then keeps its own English text.
  virtual std::unique_ptr<Language> Load(std::string_view localeName) const = 0;
};

// source with each "%1".."%9" replaced by the argument of that number:
// Substitute("%1 is a %2 Holiday", {"5/1", "2000"}).
std::string Substitute(std::string_view source, std::initializer_list<std::string_view> args);

}  // namespace orvanta::toolkit
