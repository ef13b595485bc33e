// The about box frmAbout: a small fixed dialog that names the control and
// shows its version. It exists only while ShowAboutBox runs: built and
// loaded at its start, centred on the whole screen, shown modally, and
// discarded when it closes, so that every call shows a fresh one.
//
// Controls, by name: picIcon (the control's icon), lblTitle, lblVersion,
// lblDescription, lblDisclaimer and cmdOK, the default button that closes
// the box (Enter chooses it).
#pragma once

#include <string>
#include <string_view>

#include "control/mirt_ctl.h"
#include "toolkit/control_site.h"
#include "toolkit/form_factory.h"
#include "toolkit/language.h"

namespace orvanta::about {

// The box's captions in the control's own English; the box shows them in
// the control's language, from the catalogue context kContext.
inline constexpr std::string_view kContext = "AboutBox";
inline constexpr std::string_view kCaption =
    ORVANTA_TRANSLATABLE("AboutBox", "About Orvanta Calendar");
inline constexpr std::string_view kTitle =
    ORVANTA_TRANSLATABLE("AboutBox", "Orvanta Calendar ActiveX Control");
inline constexpr std::string_view kDescription = ORVANTA_TRANSLATABLE(
    "AboutBox",
    "A month calendar for forms: pick a day with the mouse or the keys and read its week, "
    "month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days "
    "and holidays of your own.");
inline constexpr std::string_view kDisclaimer = ORVANTA_TRANSLATABLE(
    "AboutBox", "This software is provided as is, without warranty of any kind.");
inline constexpr std::string_view kOkCaption = ORVANTA_TRANSLATABLE("AboutBox", "Ok");
inline constexpr toolkit::Size kFormSize{4110, 3225};

struct Version {
  int major = 0;
  int minor = 0;
  int revision = 0;
};

// The version of this build of the control.
Version ThisVersion();

// major.minor.revision, each in decimal without leading zeros.
// Example: VersionText({2, 0, 7}) == "2.0.7".
std::string VersionText(const Version& version);

// Builds frmAbout with forms, its captions in language, puts it in the
// middle of site's screen and shows it modally; returns once it has been
// closed and discarded.
void ShowAboutBox(toolkit::FormFactory& forms, const toolkit::ControlSite& site,
                  const toolkit::Language& language = toolkit::OwnEnglish());

// Lets control's ShowAboutBox show the box through forms and the control's
// own site, in the control's language of the moment. The factory outlives
// the control.
void AttachAboutBox(control::MirtCtl& control, toolkit::FormFactory& forms);

}  // namespace orvanta::about
