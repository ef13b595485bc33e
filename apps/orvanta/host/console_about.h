// The console's about command: the control's ShowAboutBox, with the box
// printed while it is shown and then closed with its OK button.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "control/mirt_ctl.h"
#include "toolkit/headless/headless_backend.h"

namespace orvanta::cli::host {

// {"Caption": "About Orvanta Calendar", "Left": 7545, "Top": 5587.5,
// "Width": 4110, "Height": 3225, "ScreenWidth": 19200, "ScreenHeight":
// 14400, "lblTitle": ..., "lblVersion": ..., "lblDescription": ...,
// "lblDisclaimer": ..., "cmdOK": "Ok"}.
std::string AboutJson(const toolkit::headless::HeadlessBackend& backend, const toolkit::Form& form);

// Calls control's ShowAboutBox; while the box is shown, print gets its
// JSON line and OK is pressed. Nothing is printed when no box shows.
void RunAboutCommand(toolkit::headless::HeadlessBackend& backend, control::MirtCtl& control,
                     const std::function<void(std::string_view)>& print);

}  // namespace orvanta::cli::host
