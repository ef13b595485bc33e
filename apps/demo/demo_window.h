// DemoWindow: a host form for one calendar control, as a design
// environment shows it: the control in a resizable form area, its
// statistics, an event log, a property editor, and menus for the form file
// and the control's own commands.
#pragma once

#include <QMainWindow>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/demo/placed_control.h"
#include "engine/clock.h"
#include "toolkit/property_bag.h"

class QPlainTextEdit;

namespace orvanta::demo {

class PropertyEditor;
class StatisticsPanel;

class DemoWindow final : public QMainWindow {
 public:
  // The clock outlives the window. The window starts with a new control.
  explicit DemoWindow(const Clock& clock, QWidget* parent = nullptr);
  ~DemoWindow() override;

  // A fresh control from the design defaults; the form has no file then.
  void NewControl();
  // A control with the saved properties of a form file, which becomes the
  // form's file. On failure returns the message and keeps the control and
  // the file it had.
  std::optional<std::string> OpenForm(const QString& path);
  // Writes the control's properties to a form file (atomically), which
  // becomes the form's file. On failure returns the message.
  std::optional<std::string> SaveForm(const QString& path);

  // --- For tests.
  PlacedControl& Placed() { return *placed_; }
  toolkit::qt::ControlSurface& Surface() { return *surface_; }
  QPlainTextEdit& EventLog() { return *log_; }
  StatisticsPanel& Statistics() { return *statistics_; }
  PropertyEditor& Properties() { return *properties_; }
  const QString& FormPath() const { return formPath_; }

 private:
  class EventSink;

  void BuildLayout();
  void BuildMenus();
  // Places a new control on the surface; the old one goes only once the
  // new one stands (a refused saved value throws and keeps the old one).
  void Place(const toolkit::PropertyBag* saved);
  void Log(std::string_view line);
  void RefreshPanels();
  control::MirtCtl* CurrentControl();
  // A command of the control; its errors go to the log.
  template <typename Command>
  void RunCommand(Command command);

  void ChooseAndOpen();
  void Save();
  void ChooseAndSave();

  const Clock& clock_;
  std::unique_ptr<EventSink> sink_;  // outlives every placed control
  toolkit::qt::ControlSurface* surface_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  StatisticsPanel* statistics_ = nullptr;
  PropertyEditor* properties_ = nullptr;
  std::unique_ptr<PlacedControl> placed_;
  QString formPath_;
};

}  // namespace orvanta::demo
