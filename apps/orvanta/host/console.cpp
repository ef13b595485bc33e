#include "apps/orvanta/host/console.h"

#include <ostream>
#include <vector>

#include "apps/common/form_file.h"
#include "apps/common/json_text.h"
#include "apps/orvanta/argument_scanner.h"
#include "apps/orvanta/command.h"
#include "apps/orvanta/host/console_about.h"
#include "apps/orvanta/host/console_menu.h"
#include "apps/orvanta/host/console_page.h"
#include "apps/orvanta/host/console_values.h"
#include "assembly/placed_control.h"
#include "control/dispatch_table.h"
#include "control/saved_properties.h"
#include "engine/holiday_calendar.h"

namespace orvanta::cli {
namespace {

using toolkit::Variant;

// The first word of text and the rest after the blanks that follow it.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
  const std::size_t end = text.find(' ');
  if (end == std::string_view::npos) return {text, {}};
  std::string_view rest = text.substr(end);
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  return {text.substr(0, end), rest};
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    auto [word, rest] = SplitWord(text);
    if (!word.empty()) words.push_back(word);
    text = rest;
  }
  return words;
}

int WholeNumber(std::string_view text, int lowest, int highest, std::string_view what) {
  if (const auto number = ParseNumber(text, lowest, highest)) return *number;
  throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(lowest) +
                   " to " + std::to_string(highest) + ", not " + QuoteArgument(text));
}

void AppendBounds(std::string& out, const toolkit::Widget& widget, bool last) {
  const toolkit::Rect bounds = widget.Bounds();
  out += "{\"Left\": ";
  AppendTwips(out, bounds.left);
  out += ", \"Top\": ";
  AppendTwips(out, bounds.top);
  out += ", \"Width\": ";
  AppendTwips(out, bounds.width);
  out += ", \"Height\": ";
  AppendTwips(out, bounds.height);
  if (last) out += '}';
}

void AppendGridLayout(std::string& out, const toolkit::Grid& grid) {
  AppendBounds(out, grid, false);
  out += ", \"ColWidth\": [";
  for (int c = 0; c < grid.Cols(); ++c) {
    if (c > 0) out += ", ";
    AppendTwips(out, grid.ColWidth(c));
  }
  out += "], \"RowHeight\": [";
  for (int r = 0; r < grid.Rows(); ++r) {
    if (r > 0) out += ", ";
    AppendTwips(out, grid.RowHeight(r));
  }
  out += "]}";
}

void AppendList(std::string& out, const toolkit::ComboBox& list) {
  out += "{\"ListIndex\": " + std::to_string(list.ListIndex()) + ", \"Text\": ";
  host::AppendJsonString(out, list.Text());
}

}  // namespace

class Console::EventPrinter final : public control::MirtCtlEvents {
 public:
  explicit EventPrinter(Console& console) : console_(console) {}
  void NewDateSelected(bool& bWasClicked) override {
    console_.Print(bWasClicked ? "event NewDateSelected true" : "event NewDateSelected false");
  }
  void NewShowDateStatistics(bool& bShow) override {
    console_.Print(bShow ? "event NewShowDateStatistics true"
                         : "event NewShowDateStatistics false");
  }
  void NewOptions() override { console_.Print("event NewOptions"); }

 private:
  Console& console_;
};

// Destroyed in reverse: the placed control, then the backend that its
// widgets were made by.
struct Console::Placed {
  explicit Placed(Console& console) : printer(console) {}
  std::unique_ptr<toolkit::headless::HeadlessBackend> backend;
  std::unique_ptr<assembly::PlacedControl> placement;
  control::MirtCtl* control = nullptr;
  view::CalendarView* view = nullptr;
  std::unique_ptr<pages::OptionsPage> page;  // while the Options page is open
  EventPrinter printer;
};

Console::Console(const Clock& clock, std::ostream& out) : clock_(clock), out_(out) {}

Console::~Console() = default;

std::unique_ptr<Console::Placed> Console::Place(const toolkit::PropertyBag* saved) {
  auto placed = std::make_unique<Placed>(*this);
  placed->backend = std::make_unique<toolkit::headless::HeadlessBackend>();
  toolkit::headless::HeadlessBackend& backend = *placed->backend;
  backend.onPropertyChanged = [this](std::string_view name) {
    Print("changed " + std::string(name));
  };
  backend.onMessageBox = [this](std::string_view text) { Print("message " + std::string(text)); };
  backend.onFocus = [this](const std::string& widget) {
    if (traceFocus_) Print("focus " + widget);
  };
  backend.SetScaleSize(kPlacedSize);
  placed->placement = std::make_unique<assembly::PlacedControl>(
      backend, backend, clock_, assembly::Placement{saved, &placed->printer});
  placed->control = &placed->placement->Control();
  placed->view = &placed->placement->View();
  return placed;
}

void Console::NewControl() {
  placed_ = Place(nullptr);
}

void Console::LoadControl(const std::filesystem::path& path) {
  const host::FormPropertyBag bag = host::LoadForm(path);
  try {
    placed_ = Place(&bag);
  } catch (const control::SavedPropertyError& e) {
    if (e.Key().empty()) throw;
    // Named by the file and the value's place, as a parse error is.
    throw host::FormFileError(bag.Where(e.Key()) + ": \"" + e.Key() + "\": expected " +
                              e.Expected());
  }
}

void Console::Print(std::string_view line) {
  out_ << line << '\n';
}

void Console::PrintError(std::string_view message) {
  Print("error " + std::string(message));
}

void Console::Run(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
  line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
  if (line.empty() || line.front() == '#') return;
  const auto [command, arguments] = SplitWord(line);
  if (!placed_) NewControl();
  try {
    if (command == "new") {
      NewControl();
    } else if (command == "load") {
      try {
        LoadControl(std::string(arguments));
      } catch (const host::FormFileError& e) {
        PrintError(e.what());
      } catch (const control::SavedPropertyError& e) {
        PrintError(e.what());
      }
    } else if (command == "save") {
      Save(arguments);
    } else if (command == "show") {
      placed_->control->Show();
    } else if (command == "resize") {
      const auto words = Words(arguments);
      if (words.size() != 2) throw UsageError("resize needs WIDTH HEIGHT in twips");
      placed_->backend->SetScaleSize(
          {static_cast<toolkit::Twips>(WholeNumber(words[0], 0, 1000000, "the width")),
           static_cast<toolkit::Twips>(WholeNumber(words[1], 0, 1000000, "the height"))});
      placed_->control->Resize();
    } else if (command == "set") {
      Set(arguments);
    } else if (command == "get") {
      Get(arguments);
    } else if (command == "call") {
      Call(arguments);
    } else if (command == "click") {
      Click(arguments);
    } else if (command == "key") {
      Key(arguments);
    } else if (command == "spin") {
      Spin(arguments);
    } else if (command == "choose-month") {
      Choose("cboMonths", arguments);
    } else if (command == "choose-year") {
      Choose("cboYears", arguments);
    } else if (command == "type-year") {
      TypeYear(arguments);
    } else if (command == "right-click") {
      RightClick(*placed_->backend, *placed_->control, arguments,
                 [this](std::string_view printed) { Print(printed); });
    } else if (command == "grid") {
      PrintGrid();
    } else if (command == "layout") {
      PrintLayout();
    } else if (command == "page") {
      RunPageCommand(placed_->page, *placed_->backend, *placed_->control, arguments,
                     [this](std::string_view printed) { Print(printed); });
    } else if (command == "about") {
      if (!arguments.empty()) throw UsageError("about takes no arguments");
      RunAboutCommand(*placed_->backend, *placed_->control,
                      [this](std::string_view printed) { Print(printed); });
    } else if (command == "trace") {
      Trace(arguments);
    } else {
      throw UsageError("unknown command " + QuoteArgument(command));
    }
  } catch (const control::DispatchError& e) {
    PrintError(e.what());
  } catch (const DateRangeError& e) {
    PrintError(e.what());
  } catch (const NoWorkDayError& e) {
    PrintError(e.what());
  }
}

void Console::Save(std::string_view file) {
  if (file.empty()) throw UsageError("save needs a FILE");
  host::FormPropertyBag bag;
  placed_->control->WriteProperties(bag);
  try {
    host::SaveForm(bag, std::string(file));
  } catch (const host::FormFileError& e) {
    PrintError(e.what());
  }
}

void Console::Set(std::string_view arguments) {
  const auto [name, value] = SplitWord(arguments);
  if (name.empty() || value.empty()) throw UsageError("set needs NAME VALUE");
  // Text properties take the value as typed (a JSON string still reads as
  // its text); other types get the value's own kind.
  const control::MemberInfo* member = control::FindMember(name, control::MemberKind::PropPut);
  const bool text = member != nullptr && member->type == "String" && !value.starts_with('"');
  control::PutProperty(*placed_->control, name,
                       text ? Variant(std::string(value)) : ParseConsoleValue(value));
}

void Console::Get(std::string_view arguments) {
  if (arguments.empty() || arguments.find(' ') != std::string_view::npos) {
    throw UsageError("get needs one NAME");
  }
  std::string json;
  AppendConsoleJson(json, control::GetProperty(*placed_->control, arguments));
  Print(json);
}

void Console::Call(std::string_view arguments) {
  const auto [name, argument] = SplitWord(arguments);
  if (name.empty()) throw UsageError("call needs a method NAME");
  std::vector<Variant> args;
  if (!argument.empty()) args.push_back(ParseConsoleValue(argument));
  const Variant result = control::CallMethod(*placed_->control, name, args);
  if (result.IsEmpty()) return;
  std::string json;
  AppendConsoleJson(json, result);
  Print(json);
}

void Console::Click(std::string_view arguments) {
  const auto words = Words(arguments);
  if (words.size() != 2) throw UsageError("click needs ROW COL");
  auto& grid = *placed_->backend->FindGrid("CalGrid");
  grid.UserClick(WholeNumber(words[0], 0, grid.Rows() - 1, "the row"),
                 WholeNumber(words[1], 0, grid.Cols() - 1, "the column"));
}

void Console::Key(std::string_view arguments) {
  const auto words = Words(arguments);
  auto& grid = *placed_->backend->FindGrid("CalGrid");
  if (words.size() == 1) {
    const std::pair<std::string_view, int> arrows[] = {{"up", toolkit::kKeyUp},
                                                       {"down", toolkit::kKeyDown},
                                                       {"left", toolkit::kKeyLeft},
                                                       {"right", toolkit::kKeyRight}};
    for (const auto& [name, code] : arrows) {
      if (words[0] == name) return grid.UserArrowKey(code);
    }
  }
  if (!words.empty() && words.size() <= 2 && (words[0] == "plus" || words[0] == "minus")) {
    const int shift = words.size() == 2 ? WholeNumber(words[1], 0, 7, "the shift sum") : 0;
    return grid.UserKeyUp(words[0] == "plus" ? toolkit::kKeyAdd : toolkit::kKeySubtract, shift);
  }
  throw UsageError("key needs up, down, left, right, or plus or minus with an optional SHIFT");
}

void Console::Spin(std::string_view arguments) {
  const auto words = Words(arguments);
  if (words.size() == 2 && (words[0] == "months" || words[0] == "years") &&
      (words[1] == "up" || words[1] == "down")) {
    auto& spinner =
        *placed_->backend->FindSpinner(words[0] == "months" ? "updnMonths" : "updnYears");
    return words[1] == "up" ? spinner.UserUpClick() : spinner.UserDownClick();
  }
  throw UsageError("spin needs months or years, then up or down");
}

void Console::Choose(std::string_view list, std::string_view arguments) {
  auto& combo = *placed_->backend->FindComboBox(list);
  if (combo.ListCount() == 0) throw UsageError(std::string(list) + " has no entries");
  combo.UserChoose(WholeNumber(arguments, 0, combo.ListCount() - 1, "the entry"));
}

void Console::TypeYear(std::string_view text) {
  auto& box = *placed_->backend->FindComboBox("cboYears");
  box.UserSelectAll();
  while (!text.empty()) {
    int key = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if (text.starts_with("{enter}")) {
      key = toolkit::kAsciiEnter;
      length = 7;
    } else if (text.starts_with("{bs}")) {
      key = toolkit::kAsciiBackspace;
      length = 4;
    }
    box.UserTypeKey(key);
    text.remove_prefix(length);
  }
}

void Console::Trace(std::string_view arguments) {
  if (arguments == "focus on" || arguments == "focus off") {
    traceFocus_ = arguments == "focus on";
    return;
  }
  throw UsageError("trace needs focus on or focus off");
}

void Console::PrintGrid() {
  const control::ControlState& state = placed_->control->State();
  const view::CalendarView& view = *placed_->view;
  const toolkit::Grid& grid = view.CalGrid();
  std::string json = "{\"FirstCellDate\": ";
  host::AppendJsonString(json, ToIsoString(state.firstCellDate));
  json += ", \"SelectedRow\": " + std::to_string(state.selectedRow) +
          ", \"SelectedCol\": " + std::to_string(state.selectedCol) +
          ", \"Row\": " + std::to_string(grid.Row()) + ", \"Col\": " + std::to_string(grid.Col()) +
          ", \"Heading\": [";
  for (int c = 0; c < view.HeadGrid().Cols(); ++c) {
    if (c > 0) json += ", ";
    host::AppendJsonString(json, view.HeadGrid().CellAt(0, c).text);
  }
  json += "], \"cboMonths\": ";
  AppendList(json, view.CboMonths());
  json += "}, \"cboYears\": ";
  AppendList(json, view.CboYears());
  const auto years = view.ListedYears();
  json += ", \"First\": " + (years ? std::to_string(years->first) : std::string("null")) +
          ", \"Last\": " + (years ? std::to_string(years->second) : std::string("null")) +
          "}, \"Cells\": [";
  for (int r = 0; r < grid.Rows(); ++r) {
    json += r > 0 ? ", [" : "[";
    for (int c = 0; c < grid.Cols(); ++c) {
      const toolkit::GridCell cell = grid.CellAt(r, c);
      json += c > 0 ? ", {\"Text\": " : "{\"Text\": ";
      host::AppendJsonString(json, cell.text);
      json += ", \"ForeColor\": " + std::to_string(cell.foreColor) +
              ", \"BackColor\": " + std::to_string(cell.backColor) +
              ", \"Italic\": " + (cell.italic ? "true}" : "false}");
    }
    json += ']';
  }
  json += "]}";
  Print(json);
}

void Console::PrintLayout() {
  const view::CalendarView& view = *placed_->view;
  std::string json = "{\"updnMonths\": ";
  AppendBounds(json, view.UpdnMonths(), true);
  json += ", \"cboMonths\": ";
  AppendBounds(json, view.CboMonths(), true);
  json += ", \"updnYears\": ";
  AppendBounds(json, view.UpdnYears(), true);
  json += ", \"cboYears\": ";
  AppendBounds(json, view.CboYears(), true);
  json += ", \"HeadGrid\": ";
  AppendGridLayout(json, view.HeadGrid());
  json += ", \"CalGrid\": ";
  AppendGridLayout(json, view.CalGrid());
  json += '}';
  Print(json);
}

}  // namespace orvanta::cli
