// CalendarWidget: construction, the slots and invokables, the automation
// interface by name, the enabled state and the size hints.
#include "orvanta/calendar_widget.h"

#include <QComboBox>
#include <QEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <memory>
#include <string_view>

#include "assembly/placed_control.h"
#include "automation_call.h"
#include "design_mode.h"
#include "orvanta/engine/clock.h"
#include "placement.h"
#include "qt_values.h"
#include "toolkit/qt/qt_widgets.h"
#include "view/layout_rules.h"

namespace orvanta {
namespace {

using control::MirtCtl;
using toolkit::Twips;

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

// The least size counts the month list's entries and the week column: the
// layout hears of it when the options that replace them change, and not on
// every step of the date, which leaves it as it is.
void FollowLeastSize(CalendarWidget& widget) {
  const auto again = [&widget] { widget.updateGeometry(); };
  QObject::connect(&widget, &CalendarWidget::calendarTypeChanged, &widget, again);
  QObject::connect(&widget, &CalendarWidget::firstMonthOfYearChanged, &widget, again);
  QObject::connect(&widget, &CalendarWidget::lengthOfFiscalMonthChanged, &widget, again);
  QObject::connect(&widget, &CalendarWidget::showWeekNumbersChanged, &widget, again);
}

}  // namespace

CalendarWidget::CalendarWidget(QWidget* parent) : QWidget(parent) {
  placement_ = std::make_unique<Placement>(*this, std::make_unique<SystemClock>());
  FollowLeastSize(*this);
}

CalendarWidget::CalendarWidget(const QDate& today, QWidget* parent) : QWidget(parent) {
  std::unique_ptr<Clock> clock;
  if (widget::IsValidDate(today)) {
    clock = std::make_unique<FixedClock>(widget::ToDate(today));
  } else {
    // No exception may leave a constructor that hosts call from Qt code.
    qWarning(
        "orvanta::CalendarWidget: today %s is not a date from 0100-01-01 to 9999-12-31; "
        "the system's date is used instead",
        qUtf8Printable(today.isValid() ? today.toString(Qt::ISODate)
                                       : QStringLiteral("(invalid)")));
    clock = std::make_unique<SystemClock>();
  }
  placement_ = std::make_unique<Placement>(*this, std::move(clock));
  FollowLeastSize(*this);
}

CalendarWidget::~CalendarWidget() {
  // Deleted from one of its own signals: the control below the signal
  // finishes on its own and goes later.
  Placement::OrphanIfEmitting(placement_);
}

// --- Slots and invokables

void CalendarWidget::showAboutBox() {
  placement_->Run([](MirtCtl& c) { c.ShowAboutBox(); });
}

void CalendarWidget::showPropertyPages() {
  placement_->Run([this](MirtCtl&) {
    placement_->Placed().ShowPropertyPages([this] {
      placement_->EmitSignal([](CalendarWidget& w) { emit w.propertyPagesApplied(); });
    });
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

int CalendarWidget::workDaysBetween(const QDate& from, const QDate& to) const {
  int count = 0;
  placement_->Run([&](MirtCtl& c) {
    Date d1 = widget::ToDate(from);
    Date d2 = widget::ToDate(to);
    count = c.WorkDaysBetween(d1, d2);
  });
  return count;
}

QDate CalendarWidget::addWorkDays(const QDate& date, int days) const {
  QDate found;
  placement_->Run([&](MirtCtl& c) {
    Date d = widget::ToDate(date);
    found = widget::ToQDate(c.AddWorkDays(d, days));
  });
  return found;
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
    placement_->EmitSignal(
        [](CalendarWidget& w) { emit w.propertyChanged(QStringLiteral("Enabled")); });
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

// The default size, or more where the font needs it.
QSize CalendarWidget::sizeHint() const {
  const QSize placed(toolkit::qt::TwipsToPixelsX(*this, assembly::kPlacedSize.width),
                     toolkit::qt::TwipsToPixelsY(*this, assembly::kPlacedSize.height));
  // The surface is first sized before the control is placed on it.
  if (!placement_) return placed;
  // What a larger font adds above the day grid comes on top of the default
  // height, so that the day grid never shrinks as the font grows.
  const toolkit::qt::QtBackend& backend = placement_->Placed().Backend();
  const toolkit::qt::QtGrid* heading = backend.FindGrid("HeadGrid");
  const toolkit::qt::QtComboBox* months = backend.FindComboBox("cboMonths");
  const toolkit::qt::QtSpinner* spinner = backend.FindSpinner("updnMonths");
  const Twips spinnerHeight = spinner != nullptr ? spinner->Height() : 0;
  const Twips headBottom =
      view::NavigationBottom(spinnerHeight,
                             months != nullptr ? view::Share(1.2, months->Height()) : 0) +
      view::HeadGridHeight(heading != nullptr ? heading->TextHeight() : 0);
  const Twips added = headBottom - (spinnerHeight + view::kHeadGridHeight);
  const QSize roomy(placed.width(),
                    toolkit::qt::TwipsToPixelsY(*this, assembly::kPlacedSize.height + added));
  return roomy.expandedTo(minimumSizeHint());
}

QSize CalendarWidget::minimumSizeHint() const {
  if (!placement_) return QWidget::minimumSizeHint();
  const toolkit::qt::QtBackend& backend = placement_->Placed().Backend();
  const auto listWidth = [&](std::string_view name) -> Twips {
    const toolkit::qt::QtComboBox* list = backend.FindComboBox(name);
    const QComboBox* combo = list != nullptr ? list->Widget() : nullptr;
    if (combo == nullptr) return 0;
    // Qt keeps the hint it made for the entries it first showed; the
    // entries and the font now decide.
    int widest = 0;
    for (int i = 0; i < combo->count(); ++i) {
      widest = std::max(widest, combo->fontMetrics().horizontalAdvance(combo->itemText(i)));
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const int needed = combo->style()
                           ->sizeFromContents(QStyle::CT_ComboBox, &option,
                                              QSize(widest, combo->fontMetrics().height()), combo)
                           .width();
    return toolkit::qt::PixelsToTwipsX(*this, std::max(combo->minimumSizeHint().width(), needed));
  };
  const auto listBottom = [&](std::string_view name) -> Twips {
    const toolkit::qt::QtComboBox* list = backend.FindComboBox(name);
    return list != nullptr ? view::Share(1.2, list->Height()) : 0;
  };
  // What the view's layout needs for every child to stay usable: the month
  // list, after its spinner, ends before the year spinner begins, and both
  // lists get their own least widths from their shares; the day grid, below
  // the heading, keeps a line of text in each of its rows, and each of its
  // columns (and the heading's) two digits or two letters of a name.
  const toolkit::qt::QtSpinner* spinner = backend.FindSpinner("updnMonths");
  const Twips spinnerWidth = spinner != nullptr ? spinner->Width() : 0;
  const Twips spinnerHeight = spinner != nullptr ? spinner->Height() : 0;
  const Twips monthListLeft = view::kNavigationGap + spinnerWidth + view::kNavigationGap;

  const toolkit::qt::QtGrid* grid = backend.FindGrid("CalGrid");
  const toolkit::qt::QtGrid* heading = backend.FindGrid("HeadGrid");
  Twips cellText = grid != nullptr ? grid->TextWidth("00") : 0;
  if (heading != nullptr) {
    const toolkit::Language& language = placement_->Placed().Control().Language();
    for (int k = 0; k < 7; ++k) {
      cellText = std::max(cellText, heading->TextWidth(view::HeadingText(
                                        k, 1, toolkit::NameForm::Narrow, language)));
    }
  }
  // GridColumnWidth takes 12 twips and a fraction off each seventh.
  const Twips gridWidth = 7 * (cellText + 2 * view::kCellTextMargin + 13);
  const Twips weekWidth = showWeekNumbers() && grid != nullptr
                              ? view::WeekColumnWidth(gridWidth, grid->TextWidth("00"))
                              : 0;
  const double width =
      std::max({(monthListLeft + spinnerWidth) / (view::kYearSpinnerEnd - view::kMonthListShare),
                listWidth("cboMonths") / view::kMonthListShare,
                listWidth("cboYears") / view::kYearBoxShare, double{gridWidth + weekWidth}});

  const int textHeight = grid != nullptr && grid->View() != nullptr
                             ? grid->View()->fontMetrics().height()
                             : fontMetrics().height();
  const Twips rowHeight = toolkit::qt::PixelsToTwipsY(*this, textHeight + 2) + view::kRowBorder;
  const Twips headTop = view::NavigationBottom(spinnerHeight, std::max(listBottom("cboMonths"),
                                                                       listBottom("cboYears"))) -
                        view::kHeadGridRise;
  const Twips headHeight = view::HeadGridHeight(heading != nullptr ? heading->TextHeight() : 0);
  const Twips dayGridTop = headTop + headHeight - view::kGridOverlap;
  const Twips height = dayGridTop + kDayRows * rowHeight;
  return {toolkit::qt::TwipsToPixelsX(*this, static_cast<Twips>(width)),
          toolkit::qt::TwipsToPixelsY(*this, height)};
}

}  // namespace orvanta
