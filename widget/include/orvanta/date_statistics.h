// orvanta::DateStatistics: the figures of one date as the calendar control
// computed them under its options, as one value. Every figure is a property
// of the gadget, so that QML binds statistics.weekNumber and a host reads
// them by name with QMetaProperty::readOnGadget.
//
//   const orvanta::DateStatistics figures = calendar->statistics();
//   qInfo() << figures.statsDate() << "week" << figures.weekNumber();
//
// This header needs only Qt and compiles as C++17.
#pragma once

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <array>

#include "orvanta/widgets_export.h"

namespace orvanta {

class CalendarWidget;

class ORVANTA_WIDGETS_EXPORT DateStatistics {
  Q_GADGET

  // The date the figures are of, then the days a week, month, quarter and
  // year around it; a date the calendar leaves unset is 1899-12-30.
  Q_PROPERTY(QDate statsDate READ statsDate)
  Q_PROPERTY(QDate beginWeek READ beginWeek)
  Q_PROPERTY(QDate endOfWeek READ endOfWeek)
  Q_PROPERTY(QDate nextWeek READ nextWeek)
  Q_PROPERTY(QDate previousWeek READ previousWeek)
  Q_PROPERTY(QDate beginMonth READ beginMonth)
  Q_PROPERTY(QDate endOfMonth READ endOfMonth)
  Q_PROPERTY(QDate nextMonth READ nextMonth)
  Q_PROPERTY(QDate previousMonth READ previousMonth)
  Q_PROPERTY(QDate beginQuarter READ beginQuarter)
  Q_PROPERTY(QDate endOfQuarter READ endOfQuarter)
  Q_PROPERTY(QDate nextQuarter READ nextQuarter)
  Q_PROPERTY(QDate previousQuarter READ previousQuarter)
  Q_PROPERTY(QDate beginYear READ beginYear)
  Q_PROPERTY(QDate endOfYear READ endOfYear)
  Q_PROPERTY(QDate nextYear READ nextYear)
  Q_PROPERTY(QDate previousYear READ previousYear)
  Q_PROPERTY(int daysInYear READ daysInYear)
  Q_PROPERTY(int dayOfYear READ dayOfYear)
  Q_PROPERTY(int weekNumber READ weekNumber)
  Q_PROPERTY(int weekOfMonth READ weekOfMonth)
  Q_PROPERTY(int weeksInMonth READ weeksInMonth)
  Q_PROPERTY(int monthNumber READ monthNumber)
  Q_PROPERTY(int quarterNumber READ quarterNumber)
  Q_PROPERTY(int yearNumber READ yearNumber)
  // Ordinal x 100 + weekday (1 = Sunday) x 10 + first day of the week.
  Q_PROPERTY(int weekdayNumberInMonth READ weekdayNumberInMonth)
  Q_PROPERTY(int weekdayNumberInQuarter READ weekdayNumberInQuarter)
  Q_PROPERTY(int weekdayNumberInYear READ weekdayNumberInYear)
  // Day offsets to the same day 1, 2, ... months (or periods) back and on.
  Q_PROPERTY(QList<int> priorMonths READ priorMonths)
  Q_PROPERTY(QList<int> laterMonths READ laterMonths)

 public:
  // The date count and number count, in the order of the properties above.
  static constexpr int kDateCount = 17;
  static constexpr int kNumberCount = 11;

  // No figures: invalid dates, zeros and empty lists.
  DateStatistics() = default;

  QDate statsDate() const { return dates_[0]; }
  QDate beginWeek() const { return dates_[1]; }
  QDate endOfWeek() const { return dates_[2]; }
  QDate nextWeek() const { return dates_[3]; }
  QDate previousWeek() const { return dates_[4]; }
  QDate beginMonth() const { return dates_[5]; }
  QDate endOfMonth() const { return dates_[6]; }
  QDate nextMonth() const { return dates_[7]; }
  QDate previousMonth() const { return dates_[8]; }
  QDate beginQuarter() const { return dates_[9]; }
  QDate endOfQuarter() const { return dates_[10]; }
  QDate nextQuarter() const { return dates_[11]; }
  QDate previousQuarter() const { return dates_[12]; }
  QDate beginYear() const { return dates_[13]; }
  QDate endOfYear() const { return dates_[14]; }
  QDate nextYear() const { return dates_[15]; }
  QDate previousYear() const { return dates_[16]; }
  int daysInYear() const { return numbers_[0]; }
  int dayOfYear() const { return numbers_[1]; }
  int weekNumber() const { return numbers_[2]; }
  int weekOfMonth() const { return numbers_[3]; }
  int weeksInMonth() const { return numbers_[4]; }
  int monthNumber() const { return numbers_[5]; }
  int quarterNumber() const { return numbers_[6]; }
  int yearNumber() const { return numbers_[7]; }
  int weekdayNumberInMonth() const { return numbers_[8]; }
  int weekdayNumberInQuarter() const { return numbers_[9]; }
  int weekdayNumberInYear() const { return numbers_[10]; }
  QList<int> priorMonths() const { return priorMonths_; }
  QList<int> laterMonths() const { return laterMonths_; }

  friend bool operator==(const DateStatistics& a, const DateStatistics& b) {
    return a.dates_ == b.dates_ && a.numbers_ == b.numbers_ && a.priorMonths_ == b.priorMonths_ &&
           a.laterMonths_ == b.laterMonths_;
  }
  friend bool operator!=(const DateStatistics& a, const DateStatistics& b) { return !(a == b); }

 private:
  // Only the control fills in figures.
  friend class CalendarWidget;

  std::array<QDate, kDateCount> dates_{};
  std::array<int, kNumberCount> numbers_{};
  QList<int> priorMonths_;
  QList<int> laterMonths_;
};

}  // namespace orvanta

Q_DECLARE_METATYPE(orvanta::DateStatistics)
