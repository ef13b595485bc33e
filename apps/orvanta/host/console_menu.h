// The console's right-click command: a mouse button released over the day
// grid or the heading, the context menu that opens printed as one JSON
// line, and optionally the click of one of its items.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "control/mirt_ctl.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/menu.h"

namespace orvanta::cli::host {

// {"X": 3345, "Y": 1162, "Items": [{"Name": ..., "Caption": ..., "Checked":
// ..., "Enabled": ..., "Items": [...]}, ...]}: the visible items only,
// separators with their caption "-".
std::string PopupJson(const toolkit::MenuItem& root, toolkit::Twips x, toolkit::Twips y);

// arguments: grid|heading [BUTTON] [choose ITEM]. BUTTON (default 2, the
// right button) is released over the grid; when a menu opens, print gets
// its JSON line and then, with choose, the item is clicked as the user
// picks it from the open menu. An item the open menu does not offer (hidden,
// disabled, a separator) is refused with an error line. Nothing is printed
// when no menu opens. Throws UsageError for a malformed line.
void RightClick(toolkit::headless::HeadlessBackend& backend, const toolkit::MenuItem& menu,
                std::string_view arguments, const std::function<void(std::string_view)>& print);

}  // namespace orvanta::cli::host
