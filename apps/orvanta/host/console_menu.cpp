#include "console_menu.h"

#include <optional>
#include <vector>

#include "../argument_scanner.h"
#include "../command.h"
#include "apps/common/json_writer.h"

namespace orvanta::cli::host {
namespace {

using toolkit::MenuItem;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::size_t end = std::min(text.find(' '), text.size());
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  return words;
}

// The visible items below parent, each with the items below it.
void WriteItems(common::JsonWriter& json, const MenuItem& parent) {
  json.BeginArray();
  for (const auto& item : parent.Children()) {
    if (!item->Visible()) continue;
    json.BeginObject();
    json.Key("Name").String(item->Name());
    json.Key("Caption").String(item->Caption());
    json.Key("Checked").Boolean(item->Checked());
    json.Key("Enabled").Boolean(item->Enabled());
    json.Key("Items");
    WriteItems(json, *item);
    json.EndObject();
  }
  json.EndArray();
}

// Why the open menu does not let the user pick the item; nullopt when it
// does. Every menu on the way must show and be enabled.
std::optional<std::string> Unreachable(const MenuItem& parent, std::string_view name) {
  for (const auto& item : parent.Children()) {
    if (item->Name() == name) {
      if (!item->Visible()) return " is not in the menu";
      if (item->IsSeparator()) return " is a separator";
      if (!item->Enabled()) return " is disabled";
      return std::nullopt;
    }
    if (item->Find(name) == nullptr) continue;
    if (!item->Visible()) return " is not in the menu";
    if (!item->Enabled()) return " is in the disabled submenu " + item->Name();
    return Unreachable(*item, name);
  }
  return " is not in the menu";
}

}  // namespace

std::string PopupJson(const MenuItem& root, toolkit::Twips x, toolkit::Twips y) {
  common::JsonWriter json;
  json.BeginObject();
  json.Key("X").Double(x);
  json.Key("Y").Double(y);
  json.Key("Items");
  WriteItems(json, root);
  json.EndObject();
  return std::string(json.Text());
}

void RightClick(toolkit::headless::HeadlessBackend& backend, const toolkit::MenuItem& menu,
                std::string_view arguments, const std::function<void(std::string_view)>& print) {
  constexpr std::string_view kUsage =
      "right-click needs grid or heading, then [BUTTON] [choose ITEM]";
  const std::vector<std::string_view> words = Words(arguments);
  if (words.empty() || (words[0] != "grid" && words[0] != "heading"))
    throw UsageError(std::string(kUsage));
  std::size_t next = 1;
  int button = toolkit::kRightButton;
  if (next < words.size() && words[next] != "choose") {
    const std::optional<int> number = ParseNumber(words[next], 0, 7);
    if (!number) {
      throw UsageError("the mouse button must be a whole number from 0 to 7, not " +
                       QuoteArgument(words[next]));
    }
    button = *number;
    ++next;
  }
  std::string_view chosen;
  if (next < words.size()) {
    if (words[next] != "choose" || next + 2 != words.size()) throw UsageError(std::string(kUsage));
    chosen = words[next + 1];
    if (chosen == menu.Name() || menu.Find(chosen) == nullptr) {
      throw UsageError("the context menu has no item " + QuoteArgument(chosen));
    }
  }

  // The menu closes before the chosen item's click runs, and the popup
  // returns only after it.
  backend.onPopupMenu = [&](MenuItem& root, toolkit::Twips x, toolkit::Twips y) {
    print(PopupJson(root, x, y));
    if (chosen.empty()) return;
    if (const auto why = Unreachable(root, chosen)) {
      print("error " + std::string(chosen) + *why);
      return;
    }
    MenuItem& item = *root.Find(chosen);
    if (std::function<void()> click = item.click) click();
  };
  struct Unhook {
    toolkit::headless::HeadlessBackend& backend;
    ~Unhook() { backend.onPopupMenu = nullptr; }
  } unhook{backend};
  backend.FindGrid(words[0] == "grid" ? "CalGrid" : "HeadGrid")->UserMouseUp(button, 0, 0, 0);
}

}  // namespace orvanta::cli::host
