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

namespace orvanta::about {

inline constexpr std::string_view kCaption = "About Orvanta Calendar";
inline constexpr std::string_view kTitle = "Orvanta Calendar ActiveX Control";
inline constexpr std::string_view kDescription =
    "A month calendar for forms: pick a day with the mouse or the keys and read its week, "
    "month, quarter and year figures in the Regular or a Fiscal calendar, with weekend days "
    "and holidays of your own.";
inline constexpr std::string_view kDisclaimer =
    "This software is provided as is, without warranty of any kind.";
inline constexpr std::string_view kOkCaption = "Ok";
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

// Builds frmAbout with forms, puts it in the middle of site's screen and
// shows it modally; returns once it has been closed and discarded.
void ShowAboutBox(toolkit::FormFactory& forms, const toolkit::ControlSite& site);

// Lets control's ShowAboutBox show the box through forms and the control's
// own site. The factory outlives the control.
void AttachAboutBox(control::MirtCtl& control, toolkit::FormFactory& forms);

}  // namespace orvanta::about
