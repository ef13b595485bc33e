// DemoWindow: a host form for one calendar widget, as a design environment
// shows it: the widget in a resizable form area, its statistics, an event
// log, a property editor, and menus for the form file and the control's own
// commands. It uses the widget's public interface only, as any host can.
#pragma once

#include <orvanta/calendar_widget.h>

#include <QDate>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <string>

class QCloseEvent;
class QPlainTextEdit;
class QShowEvent;
class QSplitter;
class QVBoxLayout;

namespace orvanta::demo {

class PropertyEditor;
class StatisticsPanel;

class DemoWindow final : public QMainWindow {
 public:
  // With today, the widgets' Today is that date; else the system's.
  // The window starts with a new widget.
  explicit DemoWindow(std::optional<QDate> today = std::nullopt, QWidget* parent = nullptr);
  ~DemoWindow() override;

  // A fresh widget with the design defaults; the form has no file then.
  void NewControl();
  // A widget with the saved properties of a form file, which becomes the
  // form's file. On failure returns the message and keeps the widget and
  // the file it had.
  std::optional<std::string> OpenForm(const QString& path);
  // Writes the widget's properties to a form file (atomically), which
  // becomes the form's file. On failure returns the message.
  std::optional<std::string> SaveForm(const QString& path);

  // --- For tests.
  CalendarWidget& Calendar() { return *calendar_; }
  QPlainTextEdit& EventLog() { return *log_; }
  StatisticsPanel& Statistics() { return *statistics_; }
  PropertyEditor& Properties() { return *properties_; }
  const QString& FormPath() const { return formPath_; }
  // Whether the widget's saved properties differ from the form's file (or,
  // for a new form, from the design defaults).
  bool Modified() const;

 protected:
  // Asks before unsaved changes are lost.
  void closeEvent(QCloseEvent* event) override;
  // The event log starts at its newest line.
  void showEvent(QShowEvent* event) override;

 private:
  void BuildLayout();
  void BuildMenus();
  void SizeToCalendar();
  // Places a new widget on the form; the old one goes only once the new one
  // stands (a refused saved value keeps the old one). Returns the refusal.
  std::optional<QString> Place(const QVariantMap* saved);
  CalendarWidget* CreateCalendar();
  void Log(const QString& line);
  void RefreshPanels();

  // Asks whether to save unsaved changes first: true when they may go
  // (saved, or the user chose to discard them), false to stay.
  bool MayDiscardChanges();
  void UpdateTitle();
  void FollowLog();
  void ShowPropertyPages();
  void RedrawSoon();

  void ChooseAndOpen();
  bool Save();
  bool ChooseAndSave();

  std::optional<QDate> today_;
  QSplitter* top_ = nullptr;    // the form area beside the panels
  QSplitter* outer_ = nullptr;  // those above the event log
  QVBoxLayout* formLayout_ = nullptr;
  QPlainTextEdit* log_ = nullptr;
  StatisticsPanel* statistics_ = nullptr;
  PropertyEditor* properties_ = nullptr;
  QPointer<CalendarWidget> calendar_;
  QString formPath_;
  QVariantMap savedProperties_;  // what the form's file holds
  bool pagesOpen_ = false;
  bool redrawPending_ = false;
};

}  // namespace orvanta::demo
