/*
 * Tests the about box on the headless backend. The fixture's onShowModal hook records what the
 * modal form shows, runs an optional whileShown step, closes the form with close, and then records
 * whether it is still visible. Other tests check the version text, that a control shows the box
 * only once one is attached, that a control placed on a factory without forms shows none, and the
 * headless form's own rules for reshowing a form and for controls that outlive it.
 */
#include "about/about_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "control/dispatch_table.h"
#include "tests/view/calendar_harness.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/widget_factory.h"

namespace orvanta::about {
namespace {

using toolkit::Rect;
using toolkit::headless::HeadlessBackend;
using toolkit::headless::HeadlessForm;

// What the box showed while it was up.
struct Shown {
  std::string caption;
  Rect place;
  toolkit::FormFrame frame;
  std::vector<std::string> labels;  // lblTitle, lblVersion, lblDescription, lblDisclaimer
  std::string ok;
  bool okVisible = false;
  bool okDefault = false;
};

// The lookups are dereferenced unchecked, so the four labels and cmdOK must exist whenever a form
// is shown.
Shown Capture(const HeadlessBackend& backend, const HeadlessForm& form) {
  Shown shown{form.Caption(), form.Bounds(), form.Frame(), {}, {}, false, false};
  for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
    shown.labels.push_back(backend.FindLabel(name)->Caption());
  }
  const auto& ok = *backend.FindCommandButton("cmdOK");
  shown.ok = ok.Caption();
  shown.okVisible = ok.Visible();
  shown.okDefault = ok.IsDefault();
  return shown;
}

// An about box shown on the headless backend; the host closes it with
// close (Enter by default) after taking down what it shows.
class AboutBoxTest : public ::testing::Test {
 protected:
  AboutBoxTest() {
    // Capture runs before whileShown, so changes made there show only in later boxes. stillVisible
    // is taken after close, so it tells whether the closing input hid the form.
    backend.onShowModal = [this](HeadlessForm& form) {
      shown.push_back(Capture(backend, form));
      if (whileShown) whileShown(form);
      close(form);
      stillVisible.push_back(form.Visible());
    };
  }

  HeadlessBackend backend;
  std::vector<Shown> shown;
  std::vector<bool> stillVisible;  // after the host's closing input
  std::function<void(HeadlessForm&)> whileShown;
  std::function<void(HeadlessForm&)> close = [](HeadlessForm& form) { form.UserPressEnter(); };
};

// VersionText joins the three parts with dots, and ThisVersion must equal the expected version
// constants.
TEST(VersionTextTest, IsMajorMinorRevisionWithoutLeadingZeros) {
  EXPECT_EQ(VersionText({2, 0, 7}), "2.0.7");
  EXPECT_EQ(VersionText({1, 3, 7}), "1.3.7");
  EXPECT_EQ(VersionText({10, 0, 12}), "10.0.12");
  const Version version = ThisVersion();
  EXPECT_EQ(version.major, EXPECTED_VERSION_MAJOR);
  EXPECT_EQ(version.minor, EXPECTED_VERSION_MINOR);
  EXPECT_EQ(version.revision, EXPECTED_VERSION_REVISION);
}

TEST_F(AboutBoxTest, ShowsTheCaptionTextsAndVersionCentredOnTheScreen) {
  ShowAboutBox(backend, backend);
  ASSERT_EQ(shown.size(), 1u);
  const Shown& box = shown[0];
  EXPECT_EQ(box.caption, "About Orvanta Calendar");
  // Centred: the default screen is 2 × 7545 + 4110 = 19200 wide and 2 × 5587.5 + 3225 = 14400
  // high.
  EXPECT_EQ(box.place, (Rect{7545, 5587.5, 4110, 3225}));
  EXPECT_TRUE(box.frame.fixedDialog);
  EXPECT_FALSE(box.frame.minButton || box.frame.maxButton || box.frame.showInTaskbar);
  EXPECT_FALSE(box.frame.icon.empty());
  EXPECT_EQ(box.labels, (std::vector<std::string>{
                            "Orvanta Calendar ActiveX Control", VersionText(ThisVersion()),
                            std::string(kDescription), std::string(kDisclaimer)}));
  EXPECT_EQ(box.ok, "Ok");
  EXPECT_TRUE(box.okVisible);
  EXPECT_TRUE(box.okDefault);
}

TEST_F(AboutBoxTest, TheControlsSitInTheirPlaces) {
  // Runs while the box is up, so every widget is looked up before the box is discarded.
  whileShown = [this](HeadlessForm& form) {
    const struct {
      const toolkit::Widget* widget;
      Rect place;
    } places[] = {
        {backend.FindPicture("picIcon"), {255, 270, 480, 480}},
        {backend.FindLabel("lblTitle"), {1050, 240, 2685, 240}},
        {backend.FindLabel("lblVersion"), {1050, 510, 2685, 225}},
        {backend.FindLabel("lblDescription"), {240, 840, 3675, 1365}},
        {backend.FindLabel("lblDisclaimer"), {270, 2730, 3720, 375}},
        {backend.FindCommandButton("cmdOK"), {1440, 2280, 1200, 345}},
    };
    for (const auto& [widget, place] : places) {
      ASSERT_NE(widget, nullptr);
      EXPECT_EQ(widget->Bounds(), place) << widget->Name();
      // Each control must belong to the shown form itself.
      EXPECT_EQ(dynamic_cast<const toolkit::headless::HeadlessFormChild*>(widget)->ParentForm(),
                &form);
    }
    const auto& picture = *backend.FindPicture("picIcon");
    EXPECT_FALSE(picture.HasBorder());
    EXPECT_TRUE(picture.AutoSize());
    EXPECT_FALSE(picture.Image().empty());
    EXPECT_EQ(backend.FindLabel("lblTitle")->ForeColor(), 0u);
  };
  ShowAboutBox(backend, backend);
  EXPECT_EQ(shown.size(), 1u);
}

// Odd screen sizes give half units: (15361 − 4110) / 2 = 5625.5 and (11521 − 3225) / 2 = 4148. A
// float holds both exactly.
TEST_F(AboutBoxTest, IsCentredInSinglePrecisionOnAnyScreen) {
  backend.SetScreenSize({15361, 11521});
  ShowAboutBox(backend, backend);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].place.left, 5625.5f);
  EXPECT_EQ(shown[0].place.top, 4148.0f);
}

TEST_F(AboutBoxTest, EnterAndOkCloseTheBox) {
  const std::pair<const char*, std::function<void(HeadlessForm&)>> closings[] = {
      {"Enter", [](HeadlessForm& form) { form.UserPressEnter(); }},
      {"cmdOK", [this](HeadlessForm&) { backend.FindCommandButton("cmdOK")->UserClick(); }},
  };
  // The same fixture serves both closings, so stillVisible is cleared each time; shown keeps
  // accumulating.
  for (const auto& [how, closing] : closings) {
    stillVisible.clear();
    close = closing;
    ShowAboutBox(backend, backend);
    EXPECT_EQ(stillVisible, std::vector<bool>{false}) << how;
    EXPECT_EQ(backend.FindForm("frmAbout"), nullptr) << how;  // discarded
  }
}

TEST_F(AboutBoxTest, EnterDoesNothingWithoutAVisibleDefaultButton) {
  // Hiding cmdOK first leaves Enter without a visible default button, so the form must stay up.
  close = [this](HeadlessForm& form) {
    backend.FindCommandButton("cmdOK")->SetVisible(false);
    form.UserPressEnter();
    EXPECT_TRUE(form.Visible());
  };
  ShowAboutBox(backend, backend);  // the headless form still closes with the host's turn
  EXPECT_EQ(stillVisible, std::vector<bool>{true});
}

TEST_F(AboutBoxTest, EveryCallBuildsAFreshBox) {
  // The host moves the first box and changes a text; the second box knows
  // nothing of it.
  whileShown = [this](HeadlessForm& form) {
    form.SetBounds({0, 0, 100, 100});
    backend.FindLabel("lblVersion")->SetCaption("moved");
    // Cleared from within itself, so only the first box is moved and relabelled.
    whileShown = nullptr;
  };
  ShowAboutBox(backend, backend);
  ShowAboutBox(backend, backend);
  ASSERT_EQ(shown.size(), 2u);
  // The second box is placed and labelled afresh, as the first was.
  EXPECT_EQ(shown[1].place, (Rect{7545, 5587.5, 4110, 3225}));
  EXPECT_EQ(shown[1].labels[1], VersionText(ThisVersion()));
  EXPECT_EQ(backend.ModalShowCount(), 2);
}

// With no onShowModal hook, the modal show returns at once, and the form is discarded afterwards.
TEST(AboutBoxWithoutHostTest, ClosesAtOnce) {
  HeadlessBackend backend;
  ShowAboutBox(backend, backend);
  EXPECT_EQ(backend.ModalShowCount(), 1);
  EXPECT_EQ(backend.FindForm("frmAbout"), nullptr);
}

TEST(ControlAboutBoxTest, ShowAboutBoxShowsTheBoxOnceItIsAttached) {
  std::vector<std::string> captions;
  const auto pressOk = [&](HeadlessForm& form) {
    captions.push_back(form.Caption());
    form.UserPressEnter();
  };
  HeadlessBackend bareBackend;
  bareBackend.onShowModal = pressOk;
  const FixedClock clock(Date::FromCivil(2000, 1, 15));
  // A bare control with no box attached: its ShowAboutBox shows nothing.
  control::MirtCtl bare(bareBackend, clock);
  bare.ShowAboutBox();
  EXPECT_TRUE(captions.empty());  // no box until one is attached

  // A placed control has its box attached.
  view::test::CalendarHarness h;
  h.backend.onShowModal = pressOk;
  std::vector<toolkit::Variant> none;
  // The box is shown once through the dispatch table by name, with no arguments, and once by a
  // direct call, which gives the two captions.
  control::CallMethod(h.control, "ShowAboutBox", none);
  h.control.ShowAboutBox();
  EXPECT_EQ(captions, (std::vector<std::string>(2, "About Orvanta Calendar")));
}

// The headless backend seen through the face's factory alone, as a
// backend without forms is.
class FaceOnly final : public toolkit::WidgetFactory {
 public:
  // Forwards only grids, combo boxes and spinners to face, which must outlive this factory.
  explicit FaceOnly(toolkit::WidgetFactory& face) : face_(face) {}
  std::unique_ptr<toolkit::Grid> CreateGrid(std::string name, int rows, int cols) override {
    return face_.CreateGrid(std::move(name), rows, cols);
  }
  std::unique_ptr<toolkit::ComboBox> CreateComboBox(std::string name,
                                                    toolkit::ComboStyle style) override {
    return face_.CreateComboBox(std::move(name), style);
  }
  std::unique_ptr<toolkit::Spinner> CreateSpinner(std::string name) override {
    return face_.CreateSpinner(std::move(name));
  }

 private:
  toolkit::WidgetFactory& face_;
};

TEST(ControlAboutBoxTest, AControlPlacedWithoutFormsRunsAndShowsNoBox) {
  HeadlessBackend backend;
  FaceOnly face(backend);
  const FixedClock clock(Date::FromCivil(2000, 1, 15));
  // The placed control gets the forms-free face. The headless backend itself still receives the
  // widgets, so they can be found and clicked.
  assembly::PlacedControl placed(face, backend, clock);
  placed.Control().SetCalendarType(2);
  placed.Control().Show();
  backend.FindGrid("CalGrid")->UserClick(1, 3);  // 5 January in the Regular calendar
  EXPECT_EQ(placed.Control().DateSelected(), Date::FromCivil(2000, 1, 5));
  placed.Control().ShowAboutBox();
  // With no form factory, ShowAboutBox shows nothing and the control keeps running.
  EXPECT_EQ(backend.ModalShowCount(), 0);
  EXPECT_EQ(backend.FindForm("frmAbout"), nullptr);
}

TEST(HeadlessFormTest, ShowingAShownFormIsRefusedAndControlsOutliveTheirForm) {
  HeadlessBackend backend;
  auto form = backend.CreateForm("frm");
  auto button = backend.CreateCommandButton(*form, "cmd");
  backend.onShowModal = [](HeadlessForm& shown) {
    // Showing a form that is already being shown modally throws.
    EXPECT_THROW(shown.ShowModal(), std::logic_error);
  };
  form->ShowModal();
  form.reset();
  // Once its form is destroyed, the button stays findable but has no parent form.
  EXPECT_EQ(backend.FindCommandButton("cmd")->ParentForm(), nullptr);
  button->SetVisible(false);
  // A hidden button refuses a user click.
  EXPECT_THROW(backend.FindCommandButton("cmd")->UserClick(), std::logic_error);
}

}  // namespace
}  // namespace orvanta::about
