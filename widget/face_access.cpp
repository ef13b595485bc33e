#include "face_access.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLocale>
#include <QStringList>
#include <string_view>

#include "qt_values.h"
#include "toolkit/qt/qt_widgets.h"

namespace orvanta::widget {
namespace {

void NameButtons(toolkit::qt::QtSpinner* spinner, const QString& up, const QString& down) {
  if (spinner == nullptr) return;
  if (QAbstractButton* button = spinner->UpButton()) button->setAccessibleName(up);
  if (QAbstractButton* button = spinner->DownButton()) button->setAccessibleName(down);
}

// The column takes no focus; its first row is the blank corner beside the
// heading, the others name the week their row of days shows.
void NameWeekColumn(toolkit::qt::QtGrid& weeks) {
  weeks.SetFocusable(false);
  if (QWidget* view = weeks.View()) view->setAccessibleName(QObject::tr("Week numbers"));
  weeks.accessibleCellName = [&weeks](int row, int col) {
    const QString number = QString::fromStdString(weeks.CellAt(row, col).text);
    return number.isEmpty() ? QString() : QObject::tr("Week %1").arg(number);
  };
}

}  // namespace

void PrepareFaceAccess(assembly::qt::QtPlacedControl& placed) {
  toolkit::qt::QtBackend& backend = placed.Backend();
  if (toolkit::qt::QtGrid* heading = backend.FindGrid("HeadGrid")) {
    heading->SetFocusable(false);
    if (QWidget* view = heading->View()) view->setAccessibleName(QObject::tr("Weekdays"));
  }
  if (toolkit::qt::QtGrid* weeks = backend.FindGrid("WeekGrid")) NameWeekColumn(*weeks);

  QWidget* months = backend.FindWidget("cboMonths");
  QWidget* years = backend.FindWidget("cboYears");
  QWidget* days = backend.FindWidget("CalGrid");
  if (months != nullptr && years != nullptr && days != nullptr) {
    QWidget::setTabOrder(months, years);
    QWidget::setTabOrder(years, days);
  }

  if (toolkit::qt::QtGrid* grid = backend.FindGrid("CalGrid")) {
    const control::MirtCtl& control = placed.Control();
    const int cols = grid->Cols();
    // A cell shows the first cell's date plus its place, whatever month
    // the selected date has moved to since the last redraw.
    const auto cellDate = [&control, cols](int row, int col) {
      return ToQDate(control.State().firstCellDate).addDays(row * cols + col);
    };
    grid->accessibleCellName = [cellDate](int row, int col) {
      return QLocale().toString(cellDate(row, col), QLocale::LongFormat);
    };
    // What a day is besides its date: a weekend day or holiday, today,
    // or a day of the month before or after the one shown.
    grid->accessibleCellDescription = [&control, cellDate](int row, int col) {
      const QDate date = cellDate(row, col);
      if (!date.isValid()) return QString();
      const Date day = ToDate(date);
      QStringList marks;
      Date asked = day;
      if (control.IsDateAHoliday(asked)) marks << QObject::tr("holiday");
      if (day == control.TodayClock().Today()) marks << QObject::tr("today");
      const engine::DateStatistics& shown = control.Statistics();
      if (day < shown.BeginMonth || shown.EndOfMonth < day)
        marks << QObject::tr("outside the month");
      return marks.join(QStringLiteral(", "));
    };
    // The month or fiscal month shown and its year, as the lists show them.
    grid->accessibleTableName = [&backend] {
      const toolkit::qt::QtComboBox* months = backend.FindComboBox("cboMonths");
      const toolkit::qt::QtComboBox* years = backend.FindComboBox("cboYears");
      if (months == nullptr || years == nullptr) return QString();
      return QString::fromStdString(months->Text() + " " + years->Text());
    };
    grid->accessibleColumnName = [cellDate](int col) {
      const QDate date = cellDate(0, col);
      return date.isValid() ? QLocale().dayName(date.dayOfWeek(), QLocale::LongFormat) : QString();
    };
  }

  NameButtons(backend.FindSpinner("updnMonths"), QObject::tr("Previous month"),
              QObject::tr("Next month"));
  NameButtons(backend.FindSpinner("updnYears"), QObject::tr("Previous year"),
              QObject::tr("Next year"));
}

}  // namespace orvanta::widget
