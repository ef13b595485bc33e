#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "about/about_box.h"
#include "apps/orvanta/command.h"
#include "apps/orvanta/host/console.h"
#include "support/console_fixture.h"

namespace orvanta::cli::host {
namespace {

using testing::Lines;

using ConsoleAboutTest = testing::ConsoleFixture;

TEST_F(ConsoleAboutTest, PrintsTheBoxThenPressesOk) {
  const std::string box =
      R"j({"Caption": "About Orvanta Calendar", "Left": 7545, "Top": 5587.5, "Width": 4110, )j"
      R"j("Height": 3225, "ScreenWidth": 19200, "ScreenHeight": 14400, )j"
      R"j("lblTitle": "Orvanta Calendar ActiveX Control", "lblVersion": ")j" +
      about::VersionText(about::ThisVersion()) + R"j(", "lblDescription": ")j" +
      std::string(about::kDescription) + R"j(", "lblDisclaimer": ")j" +
      std::string(about::kDisclaimer) + R"j(", "cmdOK": "Ok"})j";
  // Twice: a fresh box each time, and nothing is left open in between.
  EXPECT_EQ(Run({"about", "about"}), (Lines{box, box}));
  // A script's own call shows the box too, but nobody prints it.
  EXPECT_EQ(Run({"call ShowAboutBox"}), Lines{});
  EXPECT_THROW(Run({"about now"}), UsageError);
}

}  // namespace
}  // namespace orvanta::cli::host
