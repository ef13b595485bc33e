#include "toolkit/headless/headless_backend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvanta::toolkit::headless {
namespace {

TEST(HeadlessBackendTest, FindsWidgetsByKindAndName) {
  HeadlessBackend backend;
  auto grid = backend.CreateGrid("CalGrid", 6, 7);
  auto combo = backend.CreateComboBox("cboYears", ComboStyle::Editable);
  auto spinner = backend.CreateSpinner("updnYears");
  EXPECT_EQ(backend.FindGrid("CalGrid"), grid.get());
  EXPECT_EQ(backend.FindComboBox("cboYears"), combo.get());
  EXPECT_EQ(backend.FindSpinner("updnYears"), spinner.get());
  EXPECT_EQ(backend.FindGrid("cboYears"), nullptr);
  EXPECT_EQ(backend.FindGrid("HeadGrid"), nullptr);
  grid.reset();
  EXPECT_EQ(backend.FindGrid("CalGrid"), nullptr);
}

TEST(HeadlessBackendTest, ANewControlsWidgetsAnswerWhileTheOldOnesLive) {
  HeadlessBackend backend;
  auto old = backend.CreateGrid("CalGrid", 6, 7);
  auto replacement = backend.CreateGrid("CalGrid", 6, 7);
  EXPECT_EQ(backend.FindGrid("CalGrid"), replacement.get());
  old.reset();
  EXPECT_EQ(backend.FindGrid("CalGrid"), replacement.get());
}

TEST(HeadlessBackendTest, TracksTheFocusAndTellsTheHostEveryTime) {
  HeadlessBackend backend;
  std::vector<std::string> told;
  backend.onFocus = [&told](const std::string& widget) { told.push_back(widget); };
  auto grid = backend.CreateGrid("CalGrid", 6, 7);
  auto combo = backend.CreateComboBox("cboYears", ComboStyle::Editable);
  auto spinner = backend.CreateSpinner("updnYears");
  EXPECT_EQ(backend.FocusedWidget(), "");

  grid->SetFocus();
  grid->SetFocus();
  EXPECT_TRUE(grid->HasFocus());
  combo->SetFocus();
  EXPECT_FALSE(grid->HasFocus());
  EXPECT_TRUE(combo->HasFocus());
  spinner->SetFocus();
  EXPECT_EQ(backend.FocusedWidget(), "updnYears");
  backend.GiveFocus("CalGrid");
  EXPECT_TRUE(grid->HasFocus());
  EXPECT_EQ(told,
            (std::vector<std::string>{"CalGrid", "CalGrid", "cboYears", "updnYears", "CalGrid"}));

  grid.reset();  // the focused widget goes away
  EXPECT_EQ(backend.FocusedWidget(), "");
  EXPECT_FALSE(combo->HasFocus());
}

TEST(HeadlessBackendTest, WidgetsMayOutliveTheirBackend) {
  auto backend = std::make_unique<HeadlessBackend>();
  auto grid = backend->CreateGrid("CalGrid", 6, 7);
  grid->SetFocus();
  backend.reset();
  EXPECT_FALSE(grid->HasFocus());
  grid->SetFocus();
  grid->SetRow(3);
  EXPECT_EQ(grid->Row(), 3);
}

TEST(HeadlessBackendTest, SpinnersKeepTheirSizeAndRaiseTheirClicks) {
  HeadlessBackend backend;
  HeadlessSpinner spinner(backend, "updnMonths");
  EXPECT_EQ(spinner.Bounds(), (Rect{0, 0, 240, 465}));
  spinner.SetBounds({30, 5, 100, 100});
  EXPECT_EQ(spinner.Bounds(), (Rect{30, 5, 240, 465}));

  std::string log;
  spinner.events.upClick = [&log] { log += "up "; };
  spinner.events.downClick = [&log] { log += "down "; };
  spinner.UserUpClick();
  spinner.UserDownClick();
  EXPECT_EQ(log, "up down ");
}

TEST(HeadlessBackendTest, RecordsMessagesAndHandsThemToTheHost) {
  HeadlessBackend backend;
  backend.MessageBox("unanswered");  // no host: answered OK at once
  std::vector<std::string> shown;
  backend.onMessageBox = [&](std::string_view text) {
    shown.emplace_back(text);
    EXPECT_EQ(backend.Messages().back(), text);  // recorded before the box shows
  };
  backend.MessageBox("Date selected is out of range for Orvanta Calendar");
  EXPECT_EQ(backend.Messages(),
            (std::vector<std::string>{"unanswered",
                                      "Date selected is out of range for Orvanta Calendar"}));
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Date selected is out of range for Orvanta Calendar"}));
}

TEST(HeadlessBackendTest, PopsMenusUpThroughTheHost) {
  HeadlessBackend backend;
  MenuItem root("mnuPopup", "Popup");
  int clicks = 0;
  root.Add("mnuCTYP", "CalendarType is Regular").click = [&clicks] { ++clicks; };

  backend.PopupMenu(root, 10, 20);  // no host: dismissed
  EXPECT_EQ(clicks, 0);

  backend.onPopupMenu = [](MenuItem& menu, Twips x, Twips y) {
    EXPECT_EQ(x, 3345);
    EXPECT_EQ(y, 1162.5f);
    menu.Find("mnuCTYP")->click();
  };
  backend.PopupMenu(root, 3345, 1162.5f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(backend.PopupCount(), 2);
}

TEST(HeadlessBackendTest, AnswersAsTheControlsSite) {
  HeadlessBackend backend;
  std::vector<std::string> changed;
  backend.PropertyChanged("Ready");
  backend.onPropertyChanged = [&changed](std::string_view name) { changed.emplace_back(name); };
  backend.PropertyChanged("DateSelected");
  EXPECT_EQ(backend.PropertyChangedCount(), 2);
  EXPECT_EQ(changed, (std::vector<std::string>{"DateSelected"}));

  EXPECT_EQ(backend.ScreenSize(), (Size{19200, 14400}));
  EXPECT_EQ(backend.ScaleSize(), (Size{3345, 2985}));
}

}  // namespace
}  // namespace orvanta::toolkit::headless
