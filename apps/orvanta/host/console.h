// The automation console: a headless host container with one calendar
// control on its form, taking commands one a line and printing what the
// control does as it happens.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/placed_control.h"
#include "control/mirt_ctl.h"
#include "orvanta/engine/clock.h"
#include "toolkit/headless/headless_backend.h"
#include "view/calendar_view.h"

namespace orvanta::cli::host {

class Console {
 public:
  // The control's size when the console places it.
  static constexpr toolkit::Size kPlacedSize = assembly::kPlacedSize;

  // clock gives Today (a FixedClock for repeatable scripts); out takes the
  // console's lines; languages, when given, the languages of Locale. All
  // outlive the console.
  Console(const Clock& clock, std::ostream& out,
          const toolkit::LanguageSource* languages = nullptr);
  ~Console();

  // A fresh control: Initialize, then InitProperties.
  void NewControl();
  // A fresh control with ReadProperties from a form file. Throws
  // common::FormFileError or control::SavedPropertyError, keeping the
  // control it had.
  void LoadControl(const std::filesystem::path& path);

  // Runs one line. Throws UsageError for a malformed line or an unknown
  // command; errors of the control are printed as "error TEXT" lines.
  void Run(std::string_view line);

 private:
  struct Placed;
  class EventPrinter;

  // A control, its view and their backend, wired to print to out_.
  std::unique_ptr<Placed> Place(const toolkit::PropertyBag* saved);
  void Print(std::string_view line);
  void PrintError(std::string_view message);

  void Save(std::string_view file);
  void Set(std::string_view arguments);
  void Get(std::string_view arguments);
  void Call(std::string_view arguments);
  void Click(std::string_view arguments);
  void ClickWeek(const std::vector<std::string_view>& words);
  void Drag(std::string_view arguments);
  void Key(std::string_view arguments);
  void Wheel(std::string_view arguments);
  void Spin(std::string_view arguments);
  void Choose(std::string_view list, std::string_view arguments);
  void TypeYear(std::string_view text);
  void Trace(std::string_view arguments);
  void PrintGrid();
  void PrintLayout();

  const Clock& clock_;
  std::ostream& out_;
  bool traceFocus_ = false;
  const toolkit::LanguageSource* languages_;
  std::unique_ptr<Placed> placed_;
};

}  // namespace orvanta::cli::host
