#include "console_page.h"

#include <array>

#include "../argument_scanner.h"
#include "../command.h"
#include "apps/common/json_writer.h"

namespace orvanta::cli::host {
namespace {

// The word before the first blank and everything after that one blank.
std::pair<std::string_view, std::string_view> SplitAtBlank(std::string_view text) {
  const std::size_t blank = text.find(' ');
  if (blank == std::string_view::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

int Choice(std::string_view text, int highest, std::string_view what) {
  if (const auto number = ParseNumber(text, 0, highest)) return *number;
  throw UsageError(std::string(what) + " must be a whole number from 0 to " +
                   std::to_string(highest) + ", not " + QuoteArgument(text));
}

void SetControl(toolkit::headless::HeadlessBackend& backend, std::string_view name,
                std::string_view value) {
  if (auto* list = name.starts_with("cboOptions(") ? backend.FindComboBox(name) : nullptr) {
    list->UserChoose(Choice(value, list->ListCount() - 1, "the list position"));
  } else if (auto* box = backend.FindTextBox(name)) {
    box->UserReplaceText(std::string(value));
  } else if (auto* check = backend.FindCheckBox(name)) {
    // A click toggles the box; clicking a box already so leaves it.
    if (Choice(value, 1, "the check value") != check->Value()) check->UserClick();
  } else {
    throw UsageError("the Options page has no control " + QuoteArgument(name));
  }
}

}  // namespace

std::string PageJson(pages::OptionsPage& page) {
  common::JsonWriter json;
  json.BeginObject();
  for (int i = 0; i < pages::OptionsPage::kListCount; ++i) {
    json.Key(page.Options(i).Name()).Integer(page.Options(i).ListIndex());
  }
  for (toolkit::TextBox* box : {&page.TxtYearSpan(), &page.TxtMonthRange(), &page.TxtHolidays()}) {
    json.Key(box->Name()).String(box->Text());
  }
  for (const auto& check : page.CheckBoxes()) json.Key(check->Name()).Integer(check->Value());
  json.EndObject();
  return std::string(json.Text());
}

void RunPageCommand(std::unique_ptr<pages::OptionsPage>& page,
                    toolkit::headless::HeadlessBackend& backend, control::MirtCtl& control,
                    std::string_view arguments,
                    const std::function<void(std::string_view)>& print) {
  const auto [action, rest] = SplitAtBlank(arguments);
  if (action == "open" && rest.empty()) {
    page.reset();
    page = std::make_unique<pages::OptionsPage>(backend, control.Language());
    page->SelectionChanged(control);
    print(PageJson(*page));
    return;
  }
  if (action == "close" && rest.empty()) {
    page.reset();
    return;
  }
  if (action != "set" && !(action == "apply" && rest.empty())) {
    throw UsageError("page needs open, set CONTROL VALUE, apply or close");
  }
  if (!page) throw UsageError("page " + std::string(action) + " needs an open page (page open)");
  if (action == "apply") {
    try {
      page->ApplyChanges();
    } catch (const pages::PageApplyError& e) {
      print("error " + std::string(e.what()));
    }
    return;
  }
  const auto [name, value] = SplitAtBlank(rest);
  if (name.empty()) throw UsageError("page set needs CONTROL VALUE");
  SetControl(backend, name, value);
}

}  // namespace orvanta::cli::host
