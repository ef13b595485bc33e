// The console's page commands: the Options page on the placed control,
// opened, edited as a user edits it, applied and closed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "control/mirt_ctl.h"
#include "pages/options_page.h"
#include "toolkit/headless/headless_backend.h"

namespace orvanta::cli::host {

// {"cboOptions(0)": 0, ..., "cboOptions(5)": 0, "txtYearSpan": "4",
// "txtMonthRange": "12", "txtHolidays": "", "chkHilite": 0, "chkStats": 0,
// "chkSkip": 0}: the lists' selected positions, the texts and the check
// values.
std::string PageJson(pages::OptionsPage& page);

// arguments: open | set CONTROL VALUE | apply | close. open builds a fresh
// page in page on control, loads it and gives print its JSON line; set
// changes one control as a user does: a list position, a text (VALUE runs
// to the end of the line, blanks included; none gives an empty text) or a
// check value 0 or 1; apply applies (a refused number is an error line,
// and nothing is assigned); close discards the page. Throws UsageError for
// a malformed line, or for set and apply without an open page.
void RunPageCommand(std::unique_ptr<pages::OptionsPage>& page,
                    toolkit::headless::HeadlessBackend& backend, control::MirtCtl& control,
                    std::string_view arguments, const std::function<void(std::string_view)>& print);

}  // namespace orvanta::cli::host
