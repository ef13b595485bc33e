#include "widget/placement.h"

#include <QMetaObject>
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
  widget::PrepareFaceAccess(*placed_);
  notices_.Remember(Control());
  callsRunning_ = 0;
}

CalendarWidget::Placement::~Placement() = default;

QColor CalendarWidget::Placement::Painted(toolkit::Colour colour) const {
  return toolkit::qt::PaintedColour(colour, surface_->palette());
}

void CalendarWidget::Placement::NewDateSelected(bool& bWasClicked) {
  emit widget_.newDateSelected(bWasClicked);
  if (callsRunning_ == 0) AnnounceChanges();
}

void CalendarWidget::Placement::NewShowDateStatistics(bool& bShow) {
  emit widget_.newShowDateStatistics(bShow);
  if (callsRunning_ == 0) AnnounceChanges();
}

void CalendarWidget::Placement::NewOptions() {
  emit widget_.newOptions();
  if (callsRunning_ == 0) AnnounceChanges();
}

// Comes in the middle of a setter, so the changes wait until it is done.
void CalendarWidget::Placement::PropertyChanged(std::string_view name) {
  emit widget_.propertyChanged(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  if (callsRunning_ == 0) AnnounceChangesSoon();
}

void CalendarWidget::Placement::SetWidgetEnabled(bool enabled) {
  enabledPutRunning_ = true;
  widget_.setEnabled(enabled);
  enabledPutRunning_ = false;
}

void CalendarWidget::Placement::AnnounceChanges() {
  notices_.Announce(Control(), widget_);
}

void CalendarWidget::Placement::AnnounceChangesSoon() {
  if (announcePending_) return;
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
