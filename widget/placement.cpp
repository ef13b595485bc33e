#include "widget/placement.h"

#include <QMetaObject>
#include <QPointer>
#include <QVBoxLayout>

#include "toolkit/qt/system_colours.h"
#include "widget/face_access.h"

namespace orvanta {

CalendarWidget::Placement::Placement(CalendarWidget& widget, std::unique_ptr<Clock> clock)
    : widget_(widget),
      clock_(std::move(clock)),
      surface_(new toolkit::qt::ControlSurface(&widget)) {
  auto* layout = new QVBoxLayout(&widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(surface_);
  // The control is placed at its default size; the layout takes over at
  // the widget's first resize.
  surface_->resize(widget.sizeHint());
  placed_ = std::make_unique<assembly::qt::QtPlacedControl>(
      *surface_, *clock_, nullptr,
      assembly::qt::QtPlacementHooks{this,
                                     [this](std::string_view name) { PropertyChanged(name); }});
  placed_->Backend().onSetEnabled = [this](bool enabled) { SetWidgetEnabled(enabled); };
  placed_->Backend().onMessageBox = [this](std::string_view text) { return TakeMessage(text); };
  widget::PrepareFaceAccess(*placed_);
  notices_.Remember(Control());
  callsRunning_ = 0;
}

CalendarWidget::Placement::~Placement() = default;

// Owns an orphaned placement and the face it drew on; the placement goes
// first, as it would with its widget.
class CalendarWidget::Placement::Orphan final : public QObject {
 public:
  Orphan(std::unique_ptr<Placement> placement, QWidget* surface)
      : placement_(std::move(placement)), surface_(surface) {}
  ~Orphan() override {
    placement_.reset();
    delete surface_.data();
  }
  Orphan(const Orphan&) = delete;
  Orphan& operator=(const Orphan&) = delete;

 private:
  std::unique_ptr<Placement> placement_;
  QPointer<QWidget> surface_;
};

bool CalendarWidget::Placement::OrphanIfEmitting(std::unique_ptr<Placement>& placement) {
  if (!placement || placement->emitting_ == 0) return false;
  Placement& orphan = *placement;
  orphan.orphaned_ = true;
  // Out of the widget, so that its destruction leaves the face alone.
  orphan.surface_->hide();
  orphan.surface_->setParent(nullptr);
  QWidget* surface = orphan.surface_;
  (new Orphan(std::move(placement), surface))->deleteLater();
  return true;
}

bool CalendarWidget::Placement::TakeMessage(std::string_view text) {
  if (callsRunning_ == 0) return false;
  if (!callMessage_) {
    callMessage_ = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  return true;
}

QColor CalendarWidget::Placement::Painted(toolkit::Colour colour) const {
  return toolkit::qt::PaintedColour(colour, surface_->palette());
}

void CalendarWidget::Placement::NewDateSelected(bool& bWasClicked) {
  EmitSignal([&](CalendarWidget& w) { emit w.newDateSelected(bWasClicked); });
  if (callsRunning_ == 0) AnnounceChanges();
}

void CalendarWidget::Placement::NewShowDateStatistics(bool& bShow) {
  EmitSignal([&](CalendarWidget& w) { emit w.newShowDateStatistics(bShow); });
  if (callsRunning_ == 0) AnnounceChanges();
}

void CalendarWidget::Placement::NewOptions() {
  EmitSignal([](CalendarWidget& w) { emit w.newOptions(); });
  if (callsRunning_ == 0) AnnounceChanges();
}

// Comes in the middle of a setter, so the changes wait until it is done.
void CalendarWidget::Placement::PropertyChanged(std::string_view name) {
  const QString changed = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  EmitSignal([&](CalendarWidget& w) { emit w.propertyChanged(changed); });
  if (callsRunning_ == 0) AnnounceChangesSoon();
}

void CalendarWidget::Placement::SetWidgetEnabled(bool enabled) {
  if (orphaned_) return;
  enabledPutRunning_ = true;
  widget_.setEnabled(enabled);
  enabledPutRunning_ = false;
}

void CalendarWidget::Placement::AnnounceChanges() {
  if (orphaned_) return;
  ++emitting_;
  notices_.Announce(Control(), widget_);
  --emitting_;
}

void CalendarWidget::Placement::AnnounceChangesSoon() {
  if (announcePending_ || orphaned_) return;
  announcePending_ = true;
  QMetaObject::invokeMethod(
      &widget_,
      [this] {
        announcePending_ = false;
        AnnounceChanges();
      },
      Qt::QueuedConnection);
}

}  // namespace orvanta
