#include "day_formats.h"

#include "orvanta/calendar_widget.h"
#include "placement.h"
#include "qt_values.h"

namespace orvanta {

void CalendarWidget::setDateTextFormat(const QDate& date, const QTextCharFormat& format) {
  placement_->DayMarks().Set(date, format);
}

QTextCharFormat CalendarWidget::dateTextFormat(const QDate& date) const {
  return placement_->DayMarks().Format(date);
}

QMap<QDate, QTextCharFormat> CalendarWidget::dateTextFormat() const {
  return placement_->DayMarks().All();
}

namespace widget {

void DayFormats::Attach(toolkit::qt::QtGrid& grid, const control::MirtCtl& control) {
  grid_ = &grid;
  const int cols = grid.Cols();
  grid.cellFormat = [this, &control, cols](int row, int col) {
    if (formats_.isEmpty()) return static_cast<const QTextCharFormat*>(nullptr);
    return Find(DayGridCellDate(control.State().firstCellDate, cols, row, col));
  };
}

void DayFormats::Set(const QDate& date, const QTextCharFormat& format) {
  if (date.isNull()) {
    formats_.clear();
  } else if (format.isEmpty()) {
    formats_.remove(date);
  } else {
    formats_.insert(date, format);
  }
  if (grid_ != nullptr) grid_->Repaint();
}

QTextCharFormat DayFormats::Format(const QDate& date) const {
  const QTextCharFormat* format = Find(date);
  return format != nullptr ? *format : QTextCharFormat();
}

QMap<QDate, QTextCharFormat> DayFormats::All() const {
  QMap<QDate, QTextCharFormat> all;
  for (auto it = formats_.cbegin(); it != formats_.cend(); ++it) all.insert(it.key(), it.value());
  return all;
}

const QTextCharFormat* DayFormats::Find(const QDate& date) const {
  const auto found = formats_.constFind(date);
  return found != formats_.cend() ? &found.value() : nullptr;
}

}  // namespace widget
}  // namespace orvanta
