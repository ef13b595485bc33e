#include "toolkit/menu.h"

#include <gtest/gtest.h>

namespace orvanta::toolkit {
namespace {

TEST(MenuItemTest, FindsAnItemAnywhereBelowByName) {
  MenuItem root("mnuPopup", "");
  MenuItem& types = root.Add("mnuCTYP", "CalendarType");
  types.Add("mnuCTYP1", "Fiscal");
  MenuItem& regular = types.Add("mnuCTYP2", "Regular");
  root.Add("mnuSep1", "-");
  MenuItem& days = root.Add("mnuFDOW", "FirstDayOfWeek");
  MenuItem& sunday = days.Add("mnuFDOW1", "Sunday");
  days.Add("mnuCTYP2", "a later item of the same name");

  EXPECT_EQ(root.Find("mnuPopup"), &root);
  EXPECT_EQ(root.Find("mnuCTYP2"), &regular);  // the first, depth first
  EXPECT_EQ(root.Find("mnuFDOW1"), &sunday);
  EXPECT_EQ(root.Find("mnufdow1"), nullptr);   // names are exact
  EXPECT_EQ(types.Find("mnuFDOW1"), nullptr);  // only below the item asked
  EXPECT_EQ(root.Find(""), nullptr);

  const MenuItem& constRoot = root;
  EXPECT_EQ(constRoot.Find("mnuFDOW1"), &sunday);
  EXPECT_TRUE(root.Find("mnuSep1")->IsSeparator());
  EXPECT_FALSE(sunday.IsSeparator());
}

}  // namespace
}  // namespace orvanta::toolkit
