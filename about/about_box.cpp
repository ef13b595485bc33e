/*
 * Builds the about dialog as one object that owns the form and each control on it, with captions
 * looked up in the given language. ShowAboutBox constructs it, which also runs Load for the
 * version text and the OK button. It then centres the form and shows it modally; the object and
 * its form are destroyed when ShowAboutBox returns. AttachAboutBox gives the control a callback
 * that does this on each request.
 */
#include "about/about_box.h"

#include <memory>

#include "toolkit/form.h"

namespace orvanta::about {
namespace {

using toolkit::Rect;

constexpr toolkit::Colour kBlack = 0x000000;

// The form with its controls; the controls go before the form they live on.
class AboutForm {
 public:
  // Members initialise in declaration order, so language_ and form_ exist before the body calls
  // Translated and MakeLabel. Destruction runs in reverse, removing the controls before form_.
  AboutForm(toolkit::FormFactory& factory, const toolkit::Language& language)
      : language_(language), form_(factory.CreateForm("frmAbout")) {
    form_->SetCaption(Translated(kCaption));
    form_->SetFrame({.fixedDialog = true,
                     .minButton = false,
                     .maxButton = false,
                     .showInTaskbar = false,
                     .icon = "OrvantaCalendarIcon"});
    form_->SetBounds({0, 0, kFormSize.width, kFormSize.height});

    picIcon_ = factory.CreatePicture(*form_, "picIcon");
    picIcon_->SetBorder(false);
    picIcon_->SetAutoSize(true);
    picIcon_->SetImage("OrvantaCalendarIcon");
    picIcon_->SetBounds({255, 270, 480, 480});

    lblTitle_ = MakeLabel(factory, "lblTitle", {1050, 240, 2685, 240}, kTitle);
    lblTitle_->SetForeColor(kBlack);
    // The empty caption skips the catalogue; Load then sets the version, which is never
    // translated.
    lblVersion_ = MakeLabel(factory, "lblVersion", {1050, 510, 2685, 225}, "");
    lblDescription_ = MakeLabel(factory, "lblDescription", {240, 840, 3675, 1365}, kDescription);
    lblDescription_->SetForeColor(kBlack);
    lblDisclaimer_ = MakeLabel(factory, "lblDisclaimer", {270, 2730, 3720, 375}, kDisclaimer);
    lblDisclaimer_->SetForeColor(kBlack);

    cmdOK_ = factory.CreateCommandButton(*form_, "cmdOK");
    cmdOK_->SetBounds({1440, 2280, 1200, 345});
    // The handler captures this, so it is valid only while this AboutForm lives, which
    // ShowAboutBox keeps until ShowModal returns.
    cmdOK_->events.click = [this] { form_->Unload(); };
    Load();
  }

  // The version text and the button, as loading the form sets them.
  void Load() {
    lblVersion_->SetCaption(VersionText(ThisVersion()));
    cmdOK_->SetVisible(true);
    cmdOK_->SetCaption(Translated(kOkCaption));
    cmdOK_->SetDefault(true);
  }

  toolkit::Form& Form() { return *form_; }

 private:
  std::unique_ptr<toolkit::Label> MakeLabel(toolkit::FormFactory& factory, std::string name,
                                            Rect place, std::string_view caption) {
    auto label = factory.CreateLabel(*form_, std::move(name));
    label->SetBounds(place);
    label->SetCaption(Translated(caption));
    return label;
  }

  std::string Translated(std::string_view caption) const {
    return caption.empty() ? std::string() : language_.Translate(kContext, caption);
  }

  const toolkit::Language& language_;
  std::unique_ptr<toolkit::Form> form_;
  std::unique_ptr<toolkit::Picture> picIcon_;
  std::unique_ptr<toolkit::Label> lblTitle_;
  std::unique_ptr<toolkit::Label> lblVersion_;
  std::unique_ptr<toolkit::Label> lblDescription_;
  std::unique_ptr<toolkit::Label> lblDisclaimer_;
  std::unique_ptr<toolkit::CommandButton> cmdOK_;
};

}  // namespace

Version ThisVersion() {
  return {ORVANTA_VERSION_MAJOR, ORVANTA_VERSION_MINOR, ORVANTA_VERSION_REVISION};
}

// {10, 3, 0} gives "10.3.0"; a negative part keeps its minus sign.
std::string VersionText(const Version& version) {
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.revision);
}

void ShowAboutBox(toolkit::FormFactory& forms, const toolkit::ControlSite& site,
                  const toolkit::Language& language) {
  AboutForm about(forms, language);
  toolkit::Form& form = about.Form();
  // Centred on the whole screen, in single precision: the top first, then
  // the left.
  const toolkit::Size screen = site.ScreenSize();
  Rect place = form.Bounds();
  // Example: a screen 10000 wide and the form's 4110 give left = (10000 - 4110) / 2 = 2945; a form
  // wider than the screen gets a negative left.
  place.top = (screen.height - place.height) / 2;
  place.left = (screen.width - place.width) / 2;
  form.SetBounds(place);
  form.ShowModal();
}

void AttachAboutBox(control::MirtCtl& control, toolkit::FormFactory& forms) {
  // The language is fetched at each call, so the box follows a language set after attaching.
  control.SetAboutBox(
      [&control, &forms] { ShowAboutBox(forms, control.Site(), control.Language()); });
}

}  // namespace orvanta::about
