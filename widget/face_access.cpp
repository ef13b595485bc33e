#include "face_access.h"

#include <QLocale>
#include <QStringList>
#include <string>

#include "qt_values.h"
#include "toolkit/qt/qt_widgets.h"

namespace orvanta::widget {
namespace {

// Every text here is read when a tool asks for it, so it follows the
// control's language as it is then.
QString Text(std::string text) {
  return QString::fromStdString(text);
}

// The column takes no focus; its first row is the blank corner beside the
// heading, the others name the week their row of days shows.
void NameWeekColumn(toolkit::qt::QtGrid& weeks, const control::MirtCtl& control) {
  weeks.SetFocusable(false);
  weeks.accessibleTableName = [&control] {
    return Text(control.Language().Translate("Accessibility", "Week numbers"));
  };
  weeks.accessibleCellName = [&weeks, &control](int row, int col) {
    const std::string& number = weeks.CellAt(row, col).text;
    if (number.empty()) return QString();
    //: %1 is the number of a week of the year
    return Text(
        toolkit::Substitute(control.Language().Translate("Accessibility", "Week %1"), {number}));
  };
}

}  // namespace

void PrepareFaceAccess(assembly::qt::QtPlacedControl& placed) {
  toolkit::qt::QtBackend& backend = placed.Backend();
  const control::MirtCtl& control = placed.Control();
  if (toolkit::qt::QtGrid* heading = backend.FindGrid("HeadGrid")) {
    heading->SetFocusable(false);
    heading->accessibleTableName = [&control] {
      return Text(control.Language().Translate("Accessibility", "Weekdays"));
    };
  }
  if (toolkit::qt::QtGrid* weeks = backend.FindGrid("WeekGrid")) NameWeekColumn(*weeks, control);

  QWidget* months = backend.FindWidget("cboMonths");
  QWidget* years = backend.FindWidget("cboYears");
  QWidget* days = backend.FindWidget("CalGrid");
  if (months != nullptr && years != nullptr && days != nullptr) {
    QWidget::setTabOrder(months, years);
    QWidget::setTabOrder(years, days);
  }

  if (toolkit::qt::QtGrid* grid = backend.FindGrid("CalGrid")) {
    const int cols = grid->Cols();
    const auto cellDate = [&control, cols](int row, int col) {
      return DayGridCellDate(control.State().firstCellDate, cols, row, col);
    };
    // Dates are read in the language the face shows: the host's Locale,
    // else the widget's own locale.
    const auto faceLocale = [&control, grid] {
      if (!control.Locale().empty()) return QLocale(QString::fromStdString(control.Locale()));
      return grid->View() != nullptr ? grid->View()->locale() : QLocale();
    };
    // A holiday's name follows its date, in the name and the tooltip alike.
    const auto holidayName = [&control, cellDate](int row, int col) {
      const QDate date = cellDate(row, col);
      if (!date.isValid()) return QString();
      return QString::fromStdString(control.State().holidayCalendar.HolidayName(ToDate(date)));
    };
    grid->cellNote = holidayName;
    grid->accessibleCellName = [cellDate, faceLocale, holidayName](int row, int col) {
      const QString date = faceLocale().toString(cellDate(row, col), QLocale::LongFormat);
      const QString name = holidayName(row, col);
      return name.isEmpty() ? date : date + QStringLiteral(", ") + name;
    };
    // What a day is besides its date: one of the selected days of a range
    // or period (a single selected date is the current cell, whose state
    // says so), a weekend day or holiday, today, or a day of the month
    // before or after the one shown.
    grid->accessibleCellDescription = [&control, cellDate, grid](int row, int col) {
      const QDate date = cellDate(row, col);
      if (!date.isValid()) return QString();
      const Date day = ToDate(date);
      QStringList marks;
      Date asked = day;
      const toolkit::Language& language = control.Language();
      if (grid->CellAt(row, col).inSelection) {
        marks << Text(language.Translate("Accessibility", "selected"));
      }
      if (control.IsDateAHoliday(asked)) {
        marks << Text(language.Translate("Accessibility", "holiday"));
      }
      if (day == control.TodayClock().Today()) {
        marks << Text(language.Translate("Accessibility", "today"));
      }
      const engine::DateStatistics& shown = control.Statistics();
      if (day < shown.BeginMonth || shown.EndOfMonth < day) {
        marks << Text(language.Translate("Accessibility", "outside the month"));
      }
      return marks.join(QStringLiteral(", "));
    };
    // The month or fiscal month shown and its year, as the lists show them.
    grid->accessibleTableName = [&backend] {
      const toolkit::qt::QtComboBox* months = backend.FindComboBox("cboMonths");
      const toolkit::qt::QtComboBox* years = backend.FindComboBox("cboYears");
      if (months == nullptr || years == nullptr) return QString();
      return QString::fromStdString(months->Text() + " " + years->Text());
    };
    grid->accessibleColumnName = [cellDate, faceLocale](int col) {
      const QDate date = cellDate(0, col);
      return date.isValid() ? faceLocale().dayName(date.dayOfWeek(), QLocale::LongFormat)
                            : QString();
    };
  }
}

}  // namespace orvanta::widget
