// CalendarWidget: construction, the slots and invokables, the automation
// interface by name, the enabled state and the size hints.
#include "orvanta/calendar_widget.h"

#include <QComboBox>
#include <QEvent>
#include <algorithm>
#include <memory>
#include <string_view>

#include "assembly/placed_control.h"
#include "engine/clock.h"
#include "toolkit/qt/qt_widgets.h"
#include "widget/automation_call.h"
#include "widget/design_mode.h"
#include "widget/placement.h"
#include "widget/qt_values.h"

namespace orvanta {
namespace {

using control::MirtCtl;
using toolkit::Twips;

// What the view's layout needs for every child to stay usable: the month
// list (0.45 of the width) starts after its spinner, the year spinner ends
// at 0.7 of the width, the year box takes the last 0.3; the day grid starts
// below the heading and loses a border's height on each of its six rows.
constexpr Twips kMonthListLeft = 300;
constexpr Twips kSpinnerWidth = 240;
constexpr double kMonthListShare = 0.45;
constexpr double kYearSpinnerEnd = 0.7;
constexpr double kYearBoxShare = 0.3;
constexpr Twips kDayGridTop = 810;
constexpr Twips kRowBorder = 11;
constexpr int kDayRows = 6;

// The next or previous work day; an invalid QDate when there is none.
template <typename Placement>
QDate WorkDay(Placement& placement, const QDate& date, Date (MirtCtl::*search)(Date&) const) {
  QDate found;
  placement.Run([&](MirtCtl& c) {
    Date d = widget::ToDate(date);
    found = widget::ToQDate((c.*search)(d));
  });
  return found;
}

}  // namespace

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent) {
  placement_ = std::make_unique<Placement>(*this, std::make_unique<SystemClock>());
}

CalendarWidget::CalendarWidget(const QDate& today, QWidget* parent) : QWidget(parent) {
  placement_ =
      std::make_unique<Placement>(*this, std::make_unique<FixedClock>(widget::ToDate(today)));
}

CalendarWidget::~CalendarWidget() = default;

// --- Slots and invokables

void CalendarWidget::refreshHeading() {
  placement_->Run([](MirtCtl& c) { c.RefreshHeading(); });
}

void CalendarWidget::refreshGrid(bool recompute) {
  // Only whether the argument is present counts.
  placement_->Run(
      [&](MirtCtl& c) { c.RefreshGrid(recompute ? toolkit::Variant(true) : toolkit::Variant()); });
}

void CalendarWidget::showAboutBox() {
  placement_->Run([](MirtCtl& c) { c.ShowAboutBox(); });
}

void CalendarWidget::showPropertyPages() {
  placement_->Run([this](MirtCtl&) {
    placement_->Placed().ShowPropertyPages([this] { emit propertyPagesApplied(); });
  });
}

bool CalendarWidget::isDateAHoliday(const QDate& date) const {
  bool holiday = false;
  placement_->Run([&](MirtCtl& c) {
    Date d = widget::ToDate(date);
    holiday = c.IsDateAHoliday(d);
  });
  return holiday;
}

QDate CalendarWidget::nextWorkDay(const QDate& date) const {
  return WorkDay(*placement_, date, &MirtCtl::NextWorkDay);
}

QDate CalendarWidget::previousWorkDay(const QDate& date) const {
  return WorkDay(*placement_, date, &MirtCtl::PreviousWorkDay);
}

QVariant CalendarWidget::invoke(const QString& member, const QVariantList& args) {
  QVariant result;
  placement_->Run([&](MirtCtl& c) { result = widget::CallByName(c, member.toStdString(), args); });
  return result;
}

// --- The enabled state

// The control reads its enabled state from this widget, so it follows by
// itself; a change the host made is a put of Enabled all the same, which
// the control's own put announces itself.
void CalendarWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::EnabledChange && placement_ && !placement_->EnabledPutRunning()) {
    emit propertyChanged(QStringLiteral("Enabled"));
  }
}

// --- Design mode

void CalendarWidget::setDesignMode(bool on) {
  placement_->Placed().Backend().designTime = on;
  widget::SetDesignMode(*this, on);
}

bool CalendarWidget::designMode() const {
  return placement_->Placed().Backend().designTime;
}

// --- Size hints

QSize CalendarWidget::sizeHint() const {
  return {toolkit::qt::TwipsToPixelsX(*this, assembly::kPlacedSize.width),
          toolkit::qt::TwipsToPixelsY(*this, assembly::kPlacedSize.height)};
}

QSize CalendarWidget::minimumSizeHint() const {
  const toolkit::qt::QtBackend& backend = placement_->Placed().Backend();
  const auto listWidth = [&](std::string_view name) -> Twips {
    const toolkit::qt::QtComboBox* list = backend.FindComboBox(name);
    const QComboBox* combo = list != nullptr ? list->Widget() : nullptr;
    return combo != nullptr ? toolkit::qt::PixelsToTwipsX(*this, combo->minimumSizeHint().width())
                            : 0;
  };
  const double width =
      std::max({(kMonthListLeft + kSpinnerWidth) / (kYearSpinnerEnd - kMonthListShare),
                listWidth("cboMonths") / kMonthListShare, listWidth("cboYears") / kYearBoxShare});

  const toolkit::qt::QtGrid* grid = backend.FindGrid("CalGrid");
  const int textHeight = grid != nullptr && grid->View() != nullptr
                             ? grid->View()->fontMetrics().height()
                             : fontMetrics().height();
  const Twips rowHeight = toolkit::qt::PixelsToTwipsY(*this, textHeight + 2) + kRowBorder;
  const Twips height = kDayGridTop + kDayRows * rowHeight;
  return {toolkit::qt::TwipsToPixelsX(*this, static_cast<Twips>(width)),
          toolkit::qt::TwipsToPixelsY(*this, height)};
}

}  // namespace orvanta
