#include "console.h"

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

#include "../argument_scanner.h"
#include "../command.h"
#include "../utf8.h"
#include "apps/common/form_file.h"
#include "apps/common/json_text.h"
#include "apps/common/json_writer.h"
#include "assembly/placed_control.h"
#include "console_about.h"
#include "console_menu.h"
#include "console_page.h"
#include "console_values.h"
#include "orvanta/engine/holiday_entry_error.h"
#include "control/dispatch_table.h"
#include "control/saved_properties.h"
#include "menu/context_menu.h"
#include "orvanta/engine/holiday_calendar.h"

namespace orvanta::cli::host {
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

// The ARGs of `call`, separated by blanks; a JSON string ("a b") is one ARG
// with its blanks. A method of at most one parameter takes the whole rest
// as its one ARG, as it always has.
std::vector<std::string_view> CallArguments(std::string_view name, std::string_view text) {
  if (text.empty()) return {};
  const control::MemberInfo* method = control::FindMember(name, control::MemberKind::Method);
  if (method == nullptr || method->parameters.size() <= 1) return {text};
  std::vector<std::string_view> args;
  while (!text.empty()) {
    std::size_t end = text.find(' ');
    if (text.front() == '"') {
      std::size_t closed = 0;
      try {
        static_cast<void>(common::ReadJsonString(text, closed));
        if (closed == text.size() || text[closed] == ' ') end = closed;
      } catch (const common::JsonSyntaxError&) {
        // Left to the value's own reading, which names the fault.
      }
    }
    args.push_back(text.substr(0, end));
    text = end < text.size() ? text.substr(end) : std::string_view();
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  }
  return args;
}

int WholeNumber(std::string_view text, int lowest, int highest, std::string_view what) {
  if (const auto number = ParseNumber(text, lowest, highest)) return *number;
  throw UsageError(std::string(what) + " must be a whole number from " + std::to_string(lowest) +
                   " to " + std::to_string(highest) + ", not " + QuoteArgument(text));
}

// The modifiers held with a key or click: a sum of 1 Shift, 2 Ctrl, 4 Alt,
// or the word shift.
int ShiftSum(std::string_view text) {
  if (text == "shift") return toolkit::kShiftKey;
  return WholeNumber(text, 0, 7, "the shift sum");
}

// The members of a widget's bounds, for an object its caller writes.
void WriteBoundsMembers(common::JsonWriter& json, const toolkit::Widget& widget) {
  const toolkit::Rect bounds = widget.Bounds();
  json.Key("Left").Double(bounds.left);
  json.Key("Top").Double(bounds.top);
  json.Key("Width").Double(bounds.width);
  json.Key("Height").Double(bounds.height);
}

void WriteBounds(common::JsonWriter& json, const toolkit::Widget& widget) {
  json.BeginObject();
  WriteBoundsMembers(json, widget);
  json.EndObject();
}

void WriteGridLayout(common::JsonWriter& json, const toolkit::Grid& grid) {
  json.BeginObject();
  WriteBoundsMembers(json, grid);
  json.Key("ColWidth").BeginArray();
  for (int c = 0; c < grid.Cols(); ++c) json.Double(grid.ColWidth(c));
  json.EndArray();
  json.Key("RowHeight").BeginArray();
  for (int r = 0; r < grid.Rows(); ++r) json.Double(grid.RowHeight(r));
  json.EndArray();
  json.EndObject();
}

// The members of a list's choice, for an object its caller writes.
void WriteListMembers(common::JsonWriter& json, const toolkit::ComboBox& list) {
  json.Key("ListIndex").Integer(list.ListIndex());
  json.Key("Text").String(list.Text());
}

void WriteList(common::JsonWriter& json, const toolkit::ComboBox& list) {
  json.BeginObject();
  WriteListMembers(json, list);
  json.EndObject();
}

// The year list, with the first and last year it holds (null when empty).
void WriteYearList(common::JsonWriter& json, const view::CalendarView& view) {
  const auto years = view.ListedYears();
  json.BeginObject();
  WriteListMembers(json, view.CboYears());
  json.Key("First");
  if (years) {
    json.Integer(years->first);
  } else {
    json.Null();
  }
  json.Key("Last");
  if (years) {
    json.Integer(years->second);
  } else {
    json.Null();
  }
  json.EndObject();
}

void WriteCell(common::JsonWriter& json, const toolkit::GridCell& cell) {
  json.BeginObject();
  json.Key("Text").String(cell.text);
  json.Key("ForeColor").Integer(cell.foreColor);
  json.Key("BackColor").Integer(cell.backColor);
  json.Key("Italic").Boolean(cell.italic);
  // The day grid frames today's cell alone, and only while ShowToday is on.
  if (cell.framed) json.Key("Today").Boolean(true);
  // Only the days of a range, week, month or quarter are in the band.
  if (cell.inSelection) json.Key("InSelection").Boolean(true);
  json.EndObject();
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
  void SelectionChanged() override { console_.Print("event SelectionChanged"); }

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

Console::Console(const Clock& clock, std::ostream& out, const toolkit::LanguageSource* languages)
    : clock_(clock), out_(out), languages_(languages) {}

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
  assembly::Placement placement;
  placement.saved = saved;
  placement.events = &placed->printer;
  placement.languages = languages_;
  placed->placement =
      std::make_unique<assembly::PlacedControl>(backend, backend, backend, clock_, placement);
  placed->control = &placed->placement->Control();
  placed->view = &placed->placement->View();
  return placed;
}

void Console::NewControl() {
  placed_ = Place(nullptr);
}

void Console::LoadControl(const std::filesystem::path& path) {
  const common::FormPropertyBag bag = common::LoadForm(path);
  try {
    placed_ = Place(&bag);
  } catch (const control::SavedPropertyError& e) {
    if (e.Key().empty()) throw;
    // Named by the file and the value's place, as a parse error is.
    throw common::FormFileError(bag.Refusal(e.Key(), e.Expected()));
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
      } catch (const common::FormFileError& e) {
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
    } else if (command == "drag") {
      Drag(arguments);
    } else if (command == "key") {
      Key(arguments);
    } else if (command == "wheel") {
      Wheel(arguments);
    } else if (command == "spin") {
      Spin(arguments);
    } else if (command == "choose-month") {
      Choose("cboMonths", arguments);
    } else if (command == "choose-year") {
      Choose("cboYears", arguments);
    } else if (command == "type-year") {
      TypeYear(arguments);
    } else if (command == "right-click") {
      RightClick(*placed_->backend, placed_->placement->Menu().Tree(), arguments,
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
  } catch (const HolidayEntryError& e) {
    PrintError(e.what());
  }
}

void Console::Save(std::string_view file) {
  if (file.empty()) throw UsageError("save needs a FILE");
  common::FormPropertyBag bag;
  placed_->control->WriteProperties(bag);
  try {
    common::SaveForm(bag, std::string(file));
  } catch (const common::FormFileError& e) {
    PrintError(e.what());
  }
}

void Console::Set(std::string_view arguments) {
  const auto [name, value] = SplitWord(arguments);
  if (name.empty() || value.empty()) throw UsageError("set needs NAME VALUE");
  // Text properties take the value as typed (a JSON string still reads as
  // its text); other types get the value's own kind, and null no value
  // (a date limit's none), as `get` prints it.
  const control::MemberInfo* member = control::FindMember(name, control::MemberKind::PropPut);
  const bool text = member != nullptr && member->type == "String" && !value.starts_with('"');
  if (text) return control::PutProperty(*placed_->control, name, Variant(std::string(value)));
  control::PutProperty(*placed_->control, name,
                       value == "null" ? Variant() : ParseConsoleValue(value));
}

void Console::Get(std::string_view arguments) {
  if (arguments.empty() || arguments.find(' ') != std::string_view::npos) {
    throw UsageError("get needs one NAME");
  }
  Print(ConsoleJson(control::GetProperty(*placed_->control, arguments)));
}

void Console::Call(std::string_view arguments) {
  const auto [name, rest] = SplitWord(arguments);
  if (name.empty()) throw UsageError("call needs a method NAME");
  std::vector<Variant> args;
  for (const std::string_view argument : CallArguments(name, rest)) {
    args.push_back(ParseConsoleValue(argument));
  }
  const Variant result = control::CallMethod(*placed_->control, name, args);
  if (result.IsEmpty()) return;
  Print(ConsoleJson(result));
}

void Console::Click(std::string_view arguments) {
  const auto words = Words(arguments);
  if (!words.empty() && words[0] == "week") return ClickWeek(words);
  if (words.size() != 2 && words.size() != 3) {
    throw UsageError("click needs ROW COL [shift|SHIFT], or week ROW");
  }
  auto& grid = *placed_->backend->FindGrid("CalGrid");
  const int row = WholeNumber(words[0], 0, grid.Rows() - 1, "the row");
  const int col = WholeNumber(words[1], 0, grid.Cols() - 1, "the column");
  grid.UserClick(row, col, words.size() == 3 ? ShiftSum(words[2]) : 0);
}

// The week column's cell beside a row of the day grid (its row 0 is the
// corner above the weeks).
void Console::ClickWeek(const std::vector<std::string_view>& words) {
  if (words.size() != 2) throw UsageError("click week needs a ROW of the day grid");
  if (!placed_->control->ShowWeekNumbers()) {
    throw UsageError("click week needs ShowWeekNumbers true, which shows the week column");
  }
  auto& weeks = *placed_->backend->FindGrid("WeekGrid");
  weeks.UserClick(WholeNumber(words[1], 0, weeks.Rows() - 2, "the row") + 1, 0);
}

void Console::Drag(std::string_view arguments) {
  const auto words = Words(arguments);
  if (words.size() != 4) throw UsageError("drag needs ROW COL ROW COL");
  auto& grid = *placed_->backend->FindGrid("CalGrid");
  int cell[4];
  for (std::size_t k = 0; k < 4; ++k) {
    cell[k] = k % 2 == 0 ? WholeNumber(words[k], 0, grid.Rows() - 1, "the row")
                         : WholeNumber(words[k], 0, grid.Cols() - 1, "the column");
  }
  grid.UserDrag(cell[0], cell[1], cell[2], cell[3]);
}

void Console::Key(std::string_view arguments) {
  const auto words = Words(arguments);
  auto& grid = *placed_->backend->FindGrid("CalGrid");
  if (!words.empty() && words.size() <= 2) {
    const std::pair<std::string_view, int> arrows[] = {{"up", toolkit::kKeyUp},
                                                       {"down", toolkit::kKeyDown},
                                                       {"left", toolkit::kKeyLeft},
                                                       {"right", toolkit::kKeyRight}};
    for (const auto& [name, code] : arrows) {
      if (words[0] != name) continue;
      return grid.UserArrowKey(code, words.size() == 2 ? ShiftSum(words[1]) : 0);
    }
  }
  // The main keyboard's plus and minus reach the grid as the keypad's do.
  const std::pair<std::string_view, int> keys[] = {
      {"plus", toolkit::kKeyAdd},      {"minus", toolkit::kKeySubtract},
      {"plus-main", toolkit::kKeyAdd}, {"minus-main", toolkit::kKeySubtract},
      {"pageup", toolkit::kKeyPageUp}, {"pagedown", toolkit::kKeyPageDown},
      {"home", toolkit::kKeyHome},     {"end", toolkit::kKeyEnd}};
  if (!words.empty() && words.size() <= 2) {
    for (const auto& [name, code] : keys) {
      if (words[0] != name) continue;
      return grid.UserKeyUp(code, words.size() == 2 ? ShiftSum(words[1]) : 0);
    }
  }
  throw UsageError(
      "key needs up, down, left, right, or plus, minus, plus-main, minus-main, pageup, pagedown, "
      "home or end with an optional SHIFT");
}

// Up turns the wheel away from the user, down towards, one notch over the
// day grid.
void Console::Wheel(std::string_view arguments) {
  const auto words = Words(arguments);
  if (words.size() != 1 || (words[0] != "up" && words[0] != "down")) {
    throw UsageError("wheel needs up or down");
  }
  placed_->backend->FindGrid("CalGrid")->UserWheel(words[0] == "up" ? 1 : -1);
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
    // A digit of another script is typed as one key.
    auto [code, length] = FirstCharacter(text);
    int key = static_cast<int>(code);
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
  common::JsonWriter json;
  json.BeginObject();
  json.Key("FirstCellDate").String(ToIsoString(state.firstCellDate));
  json.Key("SelectedRow").Integer(state.selectedRow);
  json.Key("SelectedCol").Integer(state.selectedCol);
  json.Key("Row").Integer(grid.Row());
  json.Key("Col").Integer(grid.Col());
  json.Key("Heading").BeginArray();
  for (int c = 0; c < view.HeadGrid().Cols(); ++c) json.String(view.HeadGrid().CellAt(0, c).text);
  json.EndArray();
  json.Key("cboMonths");
  WriteList(json, view.CboMonths());
  json.Key("cboYears");
  WriteYearList(json, view);
  json.Key("Cells").BeginArray();
  for (int r = 0; r < grid.Rows(); ++r) {
    json.BeginArray();
    for (int c = 0; c < grid.Cols(); ++c) WriteCell(json, grid.CellAt(r, c));
    json.EndArray();
  }
  json.EndArray();
  if (placed_->control->ShowWeekNumbers()) {
    json.Key("WeekNumbers").BeginArray();
    for (const int number : view.WeekNumbers()) json.Integer(number);
    json.EndArray();
  }
  // A single date is its own selection, which the selected cell shows.
  const control::MirtCtl& control = *placed_->control;
  if (control.SelectionModeInForce() != SelectionMode::SingleDate) {
    json.Key("Selection").BeginArray();
    json.String(ToIsoString(control.SelectionStart()));
    json.String(ToIsoString(control.SelectionEnd()));
    json.EndArray();
  }
  json.EndObject();
  Print(json.Text());
}

void Console::PrintLayout() {
  const view::CalendarView& view = *placed_->view;
  common::JsonWriter json;
  json.BeginObject();
  json.Key("updnMonths");
  WriteBounds(json, view.UpdnMonths());
  json.Key("cboMonths");
  WriteBounds(json, view.CboMonths());
  json.Key("updnYears");
  WriteBounds(json, view.UpdnYears());
  json.Key("cboYears");
  WriteBounds(json, view.CboYears());
  json.Key("HeadGrid");
  WriteGridLayout(json, view.HeadGrid());
  json.Key("CalGrid");
  WriteGridLayout(json, view.CalGrid());
  if (placed_->control->ShowWeekNumbers()) {
    json.Key("WeekColumn");
    WriteBounds(json, view.WeekGrid());
  }
  json.EndObject();
  Print(json.Text());
}

}  // namespace orvanta::cli::host
