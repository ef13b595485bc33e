// The console's control in other languages, through the tool's own
// languages (Qt's locale data and the control's catalogues): the captions
// of the menu, the about box and the message box.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "apps/orvanta/tool_languages.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Lines;

class ConsoleCaptionsTest : public testing::ConsoleFixture {
 protected:
  ConsoleCaptionsTest() : ConsoleFixture(ToolLanguages()) {}

  void SetUp() override {
    if (ToolLanguages() == nullptr) GTEST_SKIP() << "the tool was built without Qt";
  }

  // The menu that opens on the day grid, as one JSON line.
  std::string Menu() {
    const Lines printed = Run({"right-click grid"});
    return printed.size() == 1 ? printed[0] : std::string();
  }
};

std::string Caption(std::string_view name, std::string_view caption) {
  return "\"Name\": \"" + std::string(name) + "\", \"Caption\": \"" + std::string(caption) + "\"";
}

// A caption of its own and one composed around a weekday's name, which
// comes from the locale (1 January 2000 is a Saturday; the week begins on
// Sunday).
TEST_F(ConsoleCaptionsTest, MenuSpeaksEachLanguage) {
  const struct {
    std::string_view locale;
    std::string_view hilite;
    std::string_view firstDay;
  } cases[] = {
      {"de_DE", "Feiertage hervorheben", "Erster Wochentag: Sonntag"},
      {"fr_FR", "Mettre en évidence les jours fériés", "Premier jour de la semaine : dimanche"},
      {"es_ES", "Resaltar festivos", "Primer día de la semana: domingo"},
      {"ja_JP", "休日を強調表示", "週の最初の曜日: 日曜日"},
      {"zh_CN", "突出显示节假日", "每周第一天：星期日"},
      {"ar_EG", "تمييز العطلات", "أول يوم في الأسبوع: الأحد"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    Run({"new", "set CalendarType 2", "set ContextMenu 4", "set FirstDayOfWeek 1",
         "set Locale \"" + std::string(c.locale) + "\"", "show"});
    const std::string menu = Menu();
    EXPECT_NE(menu.find(Caption("mnuHiliteHolidays", c.hilite)), std::string::npos) << menu;
    EXPECT_NE(menu.find(Caption("mnuFDOW", c.firstDay)), std::string::npos) << menu;
  }
}

// The holiday captions put their parts where the language wants them, and
// a new Locale shows at the next opening of the menu.
TEST_F(ConsoleCaptionsTest, ComposedCaptionsFollowTheLocaleAtTheNextOpening) {
  Run({"set CalendarType 2", "set ContextMenu 4", "set Locale \"de_DE\"", "show"});
  std::string menu = Menu();
  for (const std::string& part : {Caption("mnuWeekend", "Samstag ist ein Wochenendtag"),
                                  Caption("mnuStdHDay", "1/1 ist kein jährlicher Feiertag"),
                                  Caption("mnuYrHDay", "1/1 ist kein Feiertag im Jahr 2000"),
                                  Caption("mnuHoliday", "Feiertag: Samstag, 1/1/2000"),
                                  Caption("mnuFMOY1", "Januar "), Caption("mnuFWIY7", "7 Tage")}) {
    EXPECT_NE(menu.find(part), std::string::npos) << part << "\n" << menu;
  }
  Run({"set Locale \"\""});
  menu = Menu();
  EXPECT_NE(menu.find(Caption("mnuWeekend", "Saturday is a Weekend Day")), std::string::npos)
      << menu;
  EXPECT_NE(menu.find(Caption("mnuFWIY7", "7    Days")), std::string::npos) << menu;
}

TEST_F(ConsoleCaptionsTest, AboutBoxAndMessageSpeakTheLocale) {
  Run({"set Locale \"fr_FR\""});
  const Lines about = Run({"about"});
  ASSERT_EQ(about.size(), 1U);
  for (const std::string_view part :
       {R"("Caption": "À propos d'Orvanta Calendar")",
        R"("lblTitle": "Contrôle ActiveX Orvanta Calendar")", R"("cmdOK": "OK")"}) {
    EXPECT_NE(about[0].find(part), std::string::npos) << part << "\n" << about[0];
  }
  EXPECT_EQ(Run({"set DateSelected 0101-05-05"}),
            (Lines{"message La date choisie est hors de la plage d'Orvanta Calendar",
                   "changed DateSelected"}));
}

}  // namespace
}  // namespace orvanta::cli::host
