#include "toolkit/qt/qt_language.h"

#include <QChar>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <array>
#include <string>

#include "translation_catalogues.h"

namespace orvanta::toolkit::qt {
namespace {

QLocale::FormatType QtForm(NameForm form) {
  switch (form) {
    case NameForm::Short:
      return QLocale::ShortFormat;
    case NameForm::Narrow:
      return QLocale::NarrowFormat;
    case NameForm::Long:
      break;
  }
  return QLocale::LongFormat;
}

class QtLanguage final : public Language {
 public:
  explicit QtLanguage(const QLocale& locale) : locale_(locale) {
    // A year reads "2000", never "2,000".
    locale_.setNumberOptions(QLocale::OmitGroupSeparator);
    for (std::size_t n = 0; n < smallNumbers_.size(); ++n) {
      smallNumbers_[n] = locale_.toString(static_cast<int>(n)).toStdString();
    }
    LoadOwnCatalogue();
    // Qt's own words for the standard buttons, where the system has them.
    static_cast<void>(qtCatalogue_.load(locale_, QStringLiteral("qtbase"), QStringLiteral("_"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  }

  std::string WeekdayName(int weekday, NameForm form) const override {
    // Qt counts from Monday (1) to Sunday (7).
    const int qtDay = weekday == 1 ? 7 : weekday - 1;
    return locale_.dayName(qtDay, QtForm(form)).toStdString();
  }

  std::string MonthName(int month, NameForm form) const override {
    return locale_.standaloneMonthName(month, QtForm(form)).toStdString();
  }

  // Day and week numbers come from a table: a redraw writes 48 of them.
  std::string Number(long value) const override {
    if (value >= 0 && static_cast<std::size_t>(value) < smallNumbers_.size()) {
      return smallNumbers_[static_cast<std::size_t>(value)];
    }
    return locale_.toString(static_cast<qlonglong>(value)).toStdString();
  }

  std::string LatinDigits(std::string_view text) const override {
    QString latin;
    for (const char32_t code :
         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUcs4()) {
      const int digit = DigitValue(code);
      if (digit >= 0) {
        latin += QChar(u'0' + digit);
      } else {
        latin += QString::fromUcs4(&code, 1);
      }
    }
    return latin.toStdString();
  }

  // Every decimal digit Unicode knows: the locale's own and Latin ones,
  // whichever a keyboard gives.
  int DigitValue(char32_t code) const override { return QChar::digitValue(code); }

  bool RightToLeft() const override { return locale_.textDirection() == Qt::RightToLeft; }

  std::string Translate(std::string_view context, std::string_view source) const override {
    const std::string contextText(context);
    const std::string sourceText(source);
    QString translated = ownCatalogue_.translate(contextText.c_str(), sourceText.c_str());
    if (translated.isEmpty()) {
      translated = qtCatalogue_.translate(contextText.c_str(), sourceText.c_str());
    }
    return translated.isEmpty() ? sourceText : translated.toStdString();
  }

 private:
  // The catalogue of the whole name ("zh_CN"), else of its language ("de").
  void LoadOwnCatalogue() {
    const QString name = locale_.name();
    for (const QString& tried : {name, name.section(u'_', 0, 0)}) {
      const std::span<const unsigned char> data = TranslationCatalogue(tried.toStdString());
      if (!data.empty() && ownCatalogue_.load(data.data(), static_cast<int>(data.size()))) {
        return;
      }
    }
  }

  QLocale locale_;
  std::array<std::string, 100> smallNumbers_;
  QTranslator ownCatalogue_;
  QTranslator qtCatalogue_;
};

}  // namespace

std::unique_ptr<Language> QtLanguageSource::Load(std::string_view localeName) const {
  if (localeName.empty()) return nullptr;
  const QLocale locale(
      QString::fromUtf8(localeName.data(), static_cast<qsizetype>(localeName.size())));
  if (locale.language() == QLocale::C) return nullptr;
  return std::make_unique<QtLanguage>(locale);
}

}  // namespace orvanta::toolkit::qt
