#include "pages/standard_color_page.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tests/view/calendar_harness.h"

namespace orvanta::pages {
namespace {

using toolkit::Colour;

// The page on a placed control, as a host opens it.
class StandardColorPageTest : public ::testing::Test {
 protected:
  view::test::CalendarHarness h;
  StandardColorPage page{ColourProperties(h.control)};
};

TEST_F(StandardColorPageTest, ListsTheControlsColoursInDeclaredOrderAndLoadsThem) {
  std::vector<std::string> names;
  for (int i = 0; i < page.Count(); ++i) names.push_back(page.Name(i));
  EXPECT_EQ(names, (std::vector<std::string>{"BriteForeColor", "HeadForeColor", "HeadBackColor",
                                             "DullForeColor", "EvenForeColor", "OddForeColor",
                                             "BriteBackColor", "DullBackColor"}));

  h.control.SetHeadBackColor(0x123456);
  int changes = 0;
  page.events.change = [&] { ++changes; };
  page.Load();
  EXPECT_EQ(page.Held(2), Colour{0x123456});
  EXPECT_EQ(page.Held(6), h.control.BriteBackColor());
  EXPECT_FALSE(page.Changed());
  EXPECT_EQ(changes, 1);  // the face redraws after a load and after each choice
  page.Choose(0, 0xFF);
  EXPECT_EQ(changes, 2);
  EXPECT_THROW(page.Name(8), std::out_of_range);
}

TEST_F(StandardColorPageTest, ApplyWritesTheHeldColoursThroughTheControlsSetters) {
  page.Load();
  page.Choose(6, 0x0000FF);
  EXPECT_TRUE(page.Changed());
  EXPECT_NE(h.control.BriteBackColor(), Colour{0x0000FF});  // held until Apply
  page.Apply();
  EXPECT_EQ(h.control.BriteBackColor(), Colour{0x0000FF});
  EXPECT_EQ(h.control.HeadBackColor(), page.Held(2));
  EXPECT_TRUE(page.Changed());  // the host clears it
}

// "System Colours" is held until Apply like a colour, and put only when it
// differs, so that an Apply of colours alone notifies what it did before.
TEST_F(StandardColorPageTest, SystemColoursSwitchTheSchemeOnApply) {
  StandardColorPage withScheme{ColourProperties(h.control), ColorSchemeSwitch(h.control)};
  EXPECT_FALSE(page.OffersSystemColours());
  ASSERT_TRUE(withScheme.OffersSystemColours());
  withScheme.Load();
  EXPECT_FALSE(withScheme.SystemColoursHeld());

  int schemeNotices = 0;
  h.backend.onPropertyChanged = [&](std::string_view name) {
    if (name == "ColorScheme") ++schemeNotices;
  };
  withScheme.Apply();
  EXPECT_EQ(h.control.ColorScheme(), 1);
  EXPECT_EQ(schemeNotices, 0);

  withScheme.ChooseSystemColours(true);
  EXPECT_TRUE(withScheme.Changed());
  EXPECT_EQ(h.control.ColorScheme(), 1);  // held until Apply
  withScheme.Apply();
  EXPECT_EQ(h.control.ColorScheme(), 2);
  EXPECT_EQ(schemeNotices, 1);

  withScheme.Load();
  EXPECT_TRUE(withScheme.SystemColoursHeld());
  withScheme.ChooseSystemColours(false);
  withScheme.Apply();
  EXPECT_EQ(h.control.ColorScheme(), 1);
}

}  // namespace
}  // namespace orvanta::pages
