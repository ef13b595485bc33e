// CalendarWidget::Placement: what a CalendarWidget holds. The control's
// surface fills the widget, the control is placed on it, and the control's
// events and notifications come out as the widget's signals.
//
// Every call of the host goes through Run: the control's refusals become
// automationError instead of exceptions crossing Qt, and when the outermost
// call is done each read-write property that changed announces it once. A
// message box the control raises during such a call is a refusal too: a
// program gets no modal box.
//
// A host may delete the widget from any of its signals. The control is then
// still running below the signal, so the placement and the control's face
// outlive the widget until control returns to the event loop: they are
// orphaned, say nothing more, and are deleted later.
#pragma once

#include <QString>
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "assembly/qt/qt_placed_control.h"
#include "change_notices.h"
#include "control/mirt_ctl.h"
#include "day_formats.h"
#include "orvanta/calendar_widget.h"
#include "orvanta/engine/clock.h"
#include "toolkit/qt/qt_backend.h"

namespace orvanta {

class CalendarWidget::Placement final : public control::MirtCtlEvents {
 public:
  Placement(CalendarWidget& widget, std::unique_ptr<Clock> clock);
  ~Placement() override;
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  control::MirtCtl& Control() { return placed_->Control(); }
  const control::MirtCtl& Control() const { return placed_->Control(); }
  assembly::qt::QtPlacedControl& Placed() { return *placed_; }
  // The host's marks on days, which the day grid draws.
  widget::DayFormats& DayMarks() { return dayMarks_; }
  const widget::DayFormats& DayMarks() const { return dayMarks_; }

  // Runs call(Control()); a refusal is emitted as automationError, and Run
  // returns false.
  template <typename Call>
  bool Run(Call&& call);
  // The same, giving the refusal's message back instead of emitting it.
  template <typename Call>
  std::optional<QString> Try(Call&& call);

  // A colour value as the grids paint it with the surface's palette.
  QColor Painted(toolkit::Colour colour) const;

  // The widget's enabled state changed; true when the control's own
  // Enabled put changed it (the control sends that notification itself).
  bool EnabledPutRunning() const { return enabledPutRunning_; }

  // Emits a signal of the widget through emitter(widget); nothing once the
  // widget is gone.
  template <typename Emit>
  void EmitSignal(Emit&& emitter);
  // Called by the widget's destructor: true when the host deleted the
  // widget from one of its signals, and the placement now owns itself (it
  // must not be destroyed with the widget).
  static bool OrphanIfEmitting(std::unique_ptr<Placement>& placement);

  // The events of the control.
  void NewDateSelected(bool& bWasClicked) override;
  void NewShowDateStatistics(bool& bShow) override;
  void NewOptions() override;
  void SelectionChanged() override;

 private:
  class Orphan;
  class GridInput;
  friend class GridInput;
  // A mouse or key event that the day grid is about to handle, and what it
  // did: a click on a day gives clicked(day); a double-click, Enter or
  // Return gives activated(day).
  enum class DayGesture { Click, Activate };
  void BeginGridInput();
  void EndGridInput(DayGesture gesture);
  void PropertyChanged(std::string_view name);
  void SetWidgetEnabled(bool enabled);
  void AnnounceChanges();
  // For changes that come with no call of the host (a holiday command of
  // the menu, a page's Apply): announced once control returns to Qt.
  void AnnounceChangesSoon();

  // Takes the message of a box that a call of the host raised.
  bool TakeMessage(std::string_view text);

  CalendarWidget& widget_;
  bool orphaned_ = false;  // the widget is gone
  int emitting_ = 0;       // signals of the widget running
  int gridInputs_ = 0;     // events of the day grid running
  bool daySelectedByClick_ = false;
  std::optional<QString> callMessage_;
  std::unique_ptr<Clock> clock_;
  toolkit::qt::ControlSurface* surface_;  // a Qt child of the widget
  widget::ChangeNotices notices_;
  int callsRunning_ = 1;  // the construction counts as one
  bool announcePending_ = false;
  bool enabledPutRunning_ = false;
  widget::DayFormats dayMarks_;
  // Goes before the clock, the surface it was placed with and the marks its
  // day grid draws.
  std::unique_ptr<assembly::qt::QtPlacedControl> placed_;
};

template <typename Emit>
void CalendarWidget::Placement::EmitSignal(Emit&& emitter) {
  if (orphaned_) return;
  ++emitting_;
  std::forward<Emit>(emitter)(widget_);
  --emitting_;
}

template <typename Call>
std::optional<QString> CalendarWidget::Placement::Try(Call&& call) {
  std::optional<QString> refusal;
  if (callsRunning_ == 0) callMessage_.reset();
  {
    struct Running {
      int& calls;
      explicit Running(int& count) : calls(++count) {}
      ~Running() { --calls; }
    } running(callsRunning_);
    try {
      std::forward<Call>(call)(Control());
    } catch (const std::exception& e) {
      // Every refusal of the control is an exception of its own type; none
      // may cross Qt's event loop.
      refusal = QString::fromUtf8(e.what());
    }
  }
  if (!refusal && callMessage_) refusal = std::exchange(callMessage_, std::nullopt);
  if (callsRunning_ == 0) AnnounceChanges();
  return refusal;
}

template <typename Call>
bool CalendarWidget::Placement::Run(Call&& call) {
  const std::optional<QString> refusal = Try(std::forward<Call>(call));
  if (refusal) EmitSignal([&](CalendarWidget& w) { emit w.automationError(*refusal); });
  return !refusal;
}

}  // namespace orvanta
