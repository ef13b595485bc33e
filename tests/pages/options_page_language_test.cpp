// The Options page in German, from the control's own catalogue and Qt's
// names of the days and months.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/options_page.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/qt/qt_language.h"

namespace orvanta::pages {
namespace {

std::vector<std::string> Entries(const toolkit::ComboBox& list) {
  std::vector<std::string> entries;
  for (int e = 0; e < list.ListCount(); ++e) entries.push_back(list.List(e));
  return entries;
}

TEST(OptionsPageLanguage, CaptionsAndEntriesAreGerman) {
  const std::unique_ptr<toolkit::Language> german = toolkit::qt::QtLanguageSource().Load("de_DE");
  ASSERT_NE(german, nullptr);
  toolkit::headless::HeadlessBackend backend;
  OptionsPage page(backend, *german);

  EXPECT_EQ(page.Page().Caption(), "Optionen");
  EXPECT_EQ(backend.FindLabel("Label1(11)")->Caption(), "Erster Tag der Woche:");
  EXPECT_EQ(page.ChkToday().Caption(), "Heute anzeigen");
  // The default's mark goes round each kind of name.
  EXPECT_EQ(Entries(page.Options(0)),
            (std::vector<std::string>{"Fiskalisch (Standard)", "Regulär"}));
  EXPECT_EQ(page.Options(1).List(0), "Sonntag (Standard)");
  EXPECT_EQ(page.Options(2).List(2), "März");
  EXPECT_EQ(page.Options(3).List(0), "4-4-5 (Standard)");
  EXPECT_EQ(Entries(page.Options(5)),
            (std::vector<std::string>{"Keins", "Nur Feiertage", "Nur Optionen", "Beides"}));
}

}  // namespace
}  // namespace orvanta::pages
