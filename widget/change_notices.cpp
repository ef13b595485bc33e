#include "widget/change_notices.h"

#include <QPointer>
#include <iterator>
#include <utility>

#include "engine/date_operations.h"
#include "engine/statistics.h"
#include "orvanta/calendar_widget.h"

namespace orvanta::widget {
namespace {

using control::MirtCtl;
using toolkit::Variant;

Variant ColourValue(toolkit::Colour colour) {
  return Variant(static_cast<double>(colour));
}

// What tells a change of each property, and its signal with the new value.
struct Notice {
  Variant (*value)(const MirtCtl& control);
  void (*announce)(CalendarWidget& widget);
};

constexpr Notice kNotices[] = {
    {[](const MirtCtl& c) { return Variant(c.DateSelected()); },
     [](CalendarWidget& w) { emit w.dateSelectedChanged(w.dateSelected()); }},
    {[](const MirtCtl& c) { return Variant(c.ContextMenu()); },
     [](CalendarWidget& w) { emit w.contextMenuChanged(w.contextMenu()); }},
    {[](const MirtCtl& c) { return Variant(c.ShowDateStatistics()); },
     [](CalendarWidget& w) { emit w.showDateStatisticsChanged(w.showDateStatistics()); }},
    {[](const MirtCtl& c) { return Variant(c.SkipToSameDayNumber()); },
     [](CalendarWidget& w) { emit w.skipToSameDayNumberChanged(w.skipToSameDayNumber()); }},
    {[](const MirtCtl& c) { return Variant(c.CalendarType()); },
     [](CalendarWidget& w) { emit w.calendarTypeChanged(w.calendarType()); }},
    {[](const MirtCtl& c) { return Variant(c.FirstDayOfWeek()); },
     [](CalendarWidget& w) { emit w.firstDayOfWeekChanged(w.firstDayOfWeek()); }},
    {[](const MirtCtl& c) { return Variant(c.FirstMonthOfYear()); },
     [](CalendarWidget& w) { emit w.firstMonthOfYearChanged(w.firstMonthOfYear()); }},
    {[](const MirtCtl& c) { return Variant(c.LengthOfFiscalMonth()); },
     [](CalendarWidget& w) { emit w.lengthOfFiscalMonthChanged(w.lengthOfFiscalMonth()); }},
    {[](const MirtCtl& c) { return Variant(c.FirstWeekInYear()); },
     [](CalendarWidget& w) { emit w.firstWeekInYearChanged(w.firstWeekInYear()); }},
    {[](const MirtCtl& c) { return Variant(c.YearSpan()); },
     [](CalendarWidget& w) { emit w.yearSpanChanged(w.yearSpan()); }},
    {[](const MirtCtl& c) { return Variant(c.MonthRange()); },
     [](CalendarWidget& w) { emit w.monthRangeChanged(w.monthRange()); }},
    {[](const MirtCtl& c) { return ColourValue(c.BriteForeColor()); },
     [](CalendarWidget& w) { emit w.briteForeColorChanged(w.briteForeColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.HeadForeColor()); },
     [](CalendarWidget& w) { emit w.headForeColorChanged(w.headForeColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.HeadBackColor()); },
     [](CalendarWidget& w) { emit w.headBackColorChanged(w.headBackColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.DullForeColor()); },
     [](CalendarWidget& w) { emit w.dullForeColorChanged(w.dullForeColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.EvenForeColor()); },
     [](CalendarWidget& w) { emit w.evenForeColorChanged(w.evenForeColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.OddForeColor()); },
     [](CalendarWidget& w) { emit w.oddForeColorChanged(w.oddForeColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.BriteBackColor()); },
     [](CalendarWidget& w) { emit w.briteBackColorChanged(w.briteBackColor()); }},
    {[](const MirtCtl& c) { return ColourValue(c.DullBackColor()); },
     [](CalendarWidget& w) { emit w.dullBackColorChanged(w.dullBackColor()); }},
    {[](const MirtCtl& c) { return Variant(c.HiliteHolidays()); },
     [](CalendarWidget& w) { emit w.hiliteHolidaysChanged(w.hiliteHolidays()); }},
    {[](const MirtCtl& c) { return Variant(c.Holidays()); },
     [](CalendarWidget& w) { emit w.holidaysChanged(w.holidays()); }},
    {[](const MirtCtl& c) { return Variant(c.ShowWeekNumbers()); },
     [](CalendarWidget& w) { emit w.showWeekNumbersChanged(w.showWeekNumbers()); }},
    {[](const MirtCtl& c) { return Variant(c.ShowToday()); },
     [](CalendarWidget& w) { emit w.showTodayChanged(w.showToday()); }},
};
static_assert(std::size(kNotices) == ChangeNotices::kCount);

}  // namespace

std::pair<int, int> ChangeNotices::ShownPage(const control::MirtCtl& control) {
  const control::ControlState& state = control.State();
  // A day of the second row always lies in the month or period shown.
  const Date inPage = state.ready ? state.firstCellDate + 7 : control.DateSelected();
  if (control.CalendarType() == static_cast<std::int32_t>(CalendarType::Regular)) {
    return {Year(inPage), Month(inPage)};
  }
  try {
    const DateStatistics figures = ComputeStatistics(inPage, control.Settings()).statistics;
    return {figures.YearNumber, figures.MonthNumber};
  } catch (const DateRangeError&) {
    return {0, 0};
  }
}

void ChangeNotices::Remember(const control::MirtCtl& control) {
  for (std::size_t i = 0; i < kCount; ++i) announced_[i] = kNotices[i].value(control);
  selected_ = control.DateSelected();
  statistics_ = control.Statistics();
  page_ = ShownPage(control);
}

void ChangeNotices::Announce(const control::MirtCtl& control, CalendarWidget& widget) {
  // A host may delete the widget from any of the signals.
  const QPointer<CalendarWidget> alive(&widget);
  for (std::size_t i = 0; i < kCount && alive; ++i) {
    Variant now = kNotices[i].value(control);
    if (now == announced_[i]) continue;
    announced_[i] = std::move(now);
    kNotices[i].announce(widget);
  }
  if (alive && (control.DateSelected() != selected_ || !(control.Statistics() == statistics_))) {
    selected_ = control.DateSelected();
    statistics_ = control.Statistics();
    emit widget.selectionChanged();
  }
  const std::pair<int, int> page = ShownPage(control);
  if (alive && page != page_) {
    page_ = page;
    emit widget.currentPageChanged(page.first, page.second);
  }
}

}  // namespace orvanta::widget
