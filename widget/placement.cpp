#include "placement.h"

#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <optional>

#include "face_access.h"
#include "qt_values.h"
#include "toolkit/qt/qt_widgets.h"
#include "toolkit/qt/system_colours.h"

namespace orvanta {

// Watches the day grid's mouse and keys for the gestures Qt's calendars
// announce: each such event is handed to the grid here, so that the signal
// follows what the control made of it.
class CalendarWidget::Placement::GridInput final : public QObject {
 public:
  GridInput(Placement& placement, QObject& grid) : QObject(&grid), placement_(placement) {
    grid.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const std::optional<DayGesture> gesture = GestureOf(*event);
    if (!gesture || handing_) return QObject::eventFilter(watched, event);
    handing_ = true;
    placement_.BeginGridInput();
    watched->event(event);
    handing_ = false;
    placement_.EndGridInput(*gesture);
    return true;
  }

 private:
  static std::optional<DayGesture> GestureOf(const QEvent& event) {
    switch (event.type()) {
      case QEvent::MouseButtonRelease:
        if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) {
          return DayGesture::Click;
        }
        return std::nullopt;
      case QEvent::MouseButtonDblClick:
        if (static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton) {
          return DayGesture::Activate;
        }
        return std::nullopt;
      case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent&>(event).key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return DayGesture::Activate;
        return std::nullopt;
      }
      default:
        return std::nullopt;
    }
  }

  Placement& placement_;
  bool handing_ = false;
};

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
  if (toolkit::qt::QtGrid* days = placed_->Backend().FindGrid("CalGrid")) {
    if (QWidget* view = days->View()) new GridInput(*this, *view);
    dayMarks_.Attach(*days, Control());
  }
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
  if (bWasClicked && gridInputs_ > 0) daySelectedByClick_ = true;
  EmitSignal([&](CalendarWidget& w) { emit w.newDateSelected(bWasClicked); });
  if (callsRunning_ == 0) {
    AnnounceChanges();
    // The page is redrawn after the event: its change comes once the user's
    // action is done.
    AnnounceChangesSoon();
  }
}

void CalendarWidget::Placement::BeginGridInput() {
  if (gridInputs_++ == 0) daySelectedByClick_ = false;
}

void CalendarWidget::Placement::EndGridInput(DayGesture gesture) {
  if (--gridInputs_ > 0 || orphaned_) return;
  const QDate day = widget::ToQDate(Control().DateSelected());
  if (gesture == DayGesture::Click) {
    if (daySelectedByClick_) EmitSignal([&](CalendarWidget& w) { emit w.clicked(day); });
  } else {
    EmitSignal([&](CalendarWidget& w) { emit w.activated(day); });
  }
}

void CalendarWidget::Placement::NewShowDateStatistics(bool& bShow) {
  EmitSignal([&](CalendarWidget& w) { emit w.newShowDateStatistics(bShow); });
  if (callsRunning_ == 0) AnnounceChanges();
}

void CalendarWidget::Placement::NewOptions() {
  EmitSignal([](CalendarWidget& w) { emit w.newOptions(); });
  if (callsRunning_ == 0) AnnounceChanges();
}

// Comes after NewDateSelected, which announced the new days already; a
// new mode's days come with no date.
void CalendarWidget::Placement::SelectionChanged() {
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
