// DayFormats: the host's own marks on days (QCalendarWidget's date text
// formats), and the day grid's hook that draws them. The marks are kept by
// date in a hash, so that a paint asks the same 42 questions whether there
// is no mark or a hundred thousand.
#pragma once

#include <QDate>
#include <QHash>
#include <QMap>
#include <QTextCharFormat>

#include "control/mirt_ctl.h"
#include "toolkit/qt/qt_widgets.h"

namespace orvanta::widget {

class DayFormats {
 public:
  // The day grid draws the marks of the days it shows, each cell's date
  // counted from the control's first cell. The grid and the control go
  // before this object.
  void Attach(toolkit::qt::QtGrid& grid, const control::MirtCtl& control);

  // A null date clears every mark, an empty format the day's; the grid
  // repaints either way.
  void Set(const QDate& date, const QTextCharFormat& format);
  // An empty format for a day without a mark.
  QTextCharFormat Format(const QDate& date) const;
  QMap<QDate, QTextCharFormat> All() const;

 private:
  // nullptr for a day without a mark.
  const QTextCharFormat* Find(const QDate& date) const;

  QHash<QDate, QTextCharFormat> formats_;
  toolkit::qt::QtGrid* grid_ = nullptr;
};

}  // namespace orvanta::widget
