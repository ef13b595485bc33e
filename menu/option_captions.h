// What the five option submenus of the context menu say, in a language:
// their captions before the menu opens, the captions that name the value in
// force once it opens ("FirstDayOfWeek is Sunday"), and their items.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "control/mirt_ctl.h"
#include "toolkit/language.h"

namespace orvanta::menu {

// The catalogue context of every caption the context menu shows.
inline constexpr std::string_view kMenuContext = "ContextMenu";

struct OptionSubmenu {
  std::string_view name;  // item k (from 1) is named name + k
  std::string_view caption;
  // %1 is the value's name.
  std::string_view valueCaption;
  int values;
  // The name of value k (from 1) in the value caption.
  std::string (*valueName)(const toolkit::Language& language, int value);
  // The caption of item k, which may differ from the value's name by the
  // blanks it carries ("January ", "7    Days").
  std::string (*itemCaption)(const toolkit::Language& language, int value);
  std::int32_t (control::MirtCtl::*getter)() const;
};

extern const std::array<OptionSubmenu, 5> kOptionSubmenus;

}  // namespace orvanta::menu
