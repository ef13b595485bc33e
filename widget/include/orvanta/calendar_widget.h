// orvanta::CalendarWidget: the Orvanta calendar control as a Qt widget.
//
// One placed control: the month list, the year box, two spinners and the
// day grid, with the context menu, the property pages and the about box.
// Every property of the control's automation interface is a Qt property
// here, with the automation's numbering for the enumerations, so that
// setProperty()/property() by name, Qt Designer and QML reach it; invoke()
// reaches any member of the automation interface by its own name.
//
//   auto* calendar = new orvanta::CalendarWidget(parent);
//   calendar->setCalendarType(orvanta::CalendarWidget::Regular);
//   QObject::connect(calendar, &orvanta::CalendarWidget::newDateSelected,
//                    [calendar](bool clicked) { ... calendar->statistics().weekNumber() ... });
//
// This header needs only Qt and compiles as C++17.
#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QTextCharFormat>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QWidget>
#include <memory>

#include "orvanta/date_statistics.h"
#include "orvanta/widgets_export.h"

namespace orvanta {

class ORVANTA_WIDGETS_EXPORT CalendarWidget : public QWidget {
  Q_OBJECT

  // Read-write properties, as the automation interface names them with the
  // first letter lowered. A setter validates and repairs as the control's
  // own setter does; NOTIFY comes once for each change of the stored value.
  Q_PROPERTY(QDate dateSelected READ dateSelected WRITE setDateSelected NOTIFY dateSelectedChanged)
  Q_PROPERTY(
      ContextMenuMode contextMenu READ contextMenu WRITE setContextMenu NOTIFY contextMenuChanged)
  Q_PROPERTY(bool showDateStatistics READ showDateStatistics WRITE setShowDateStatistics NOTIFY
                 showDateStatisticsChanged)
  Q_PROPERTY(bool skipToSameDayNumber READ skipToSameDayNumber WRITE setSkipToSameDayNumber NOTIFY
                 skipToSameDayNumberChanged)
  Q_PROPERTY(
      CalendarType calendarType READ calendarType WRITE setCalendarType NOTIFY calendarTypeChanged)
  // Qt's own numbering, Monday = 1 .. Sunday = 7, as QCalendarWidget and
  // QML's Qt.Monday have it (the automation interface counts Sunday = 1).
  Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek NOTIFY
                 firstDayOfWeekChanged)
  Q_PROPERTY(MonthOfYear firstMonthOfYear READ firstMonthOfYear WRITE setFirstMonthOfYear NOTIFY
                 firstMonthOfYearChanged)
  Q_PROPERTY(FiscalMonthLength lengthOfFiscalMonth READ lengthOfFiscalMonth WRITE
                 setLengthOfFiscalMonth NOTIFY lengthOfFiscalMonthChanged)
  Q_PROPERTY(FirstWeekRule firstWeekInYear READ firstWeekInYear WRITE setFirstWeekInYear NOTIFY
                 firstWeekInYearChanged)
  Q_PROPERTY(int yearSpan READ yearSpan WRITE setYearSpan NOTIFY yearSpanChanged)
  Q_PROPERTY(int monthRange READ monthRange WRITE setMonthRange NOTIFY monthRangeChanged)
  Q_PROPERTY(QColor briteForeColor READ briteForeColor WRITE setBriteForeColor NOTIFY
                 briteForeColorChanged)
  Q_PROPERTY(
      QColor headForeColor READ headForeColor WRITE setHeadForeColor NOTIFY headForeColorChanged)
  Q_PROPERTY(
      QColor headBackColor READ headBackColor WRITE setHeadBackColor NOTIFY headBackColorChanged)
  Q_PROPERTY(
      QColor dullForeColor READ dullForeColor WRITE setDullForeColor NOTIFY dullForeColorChanged)
  Q_PROPERTY(
      QColor evenForeColor READ evenForeColor WRITE setEvenForeColor NOTIFY evenForeColorChanged)
  Q_PROPERTY(QColor oddForeColor READ oddForeColor WRITE setOddForeColor NOTIFY oddForeColorChanged)
  Q_PROPERTY(QColor briteBackColor READ briteBackColor WRITE setBriteBackColor NOTIFY
                 briteBackColorChanged)
  Q_PROPERTY(
      QColor dullBackColor READ dullBackColor WRITE setDullBackColor NOTIFY dullBackColorChanged)
  Q_PROPERTY(
      bool hiliteHolidays READ hiliteHolidays WRITE setHiliteHolidays NOTIFY hiliteHolidaysChanged)
  Q_PROPERTY(QString holidays READ holidays WRITE setHolidays NOTIFY holidaysChanged)
  Q_PROPERTY(
      QString holidayRules READ holidayRules WRITE setHolidayRules NOTIFY holidayRulesChanged)
  Q_PROPERTY(QString workDays READ workDays WRITE setWorkDays NOTIFY workDaysChanged)
  Q_PROPERTY(bool showWeekNumbers READ showWeekNumbers WRITE setShowWeekNumbers NOTIFY
                 showWeekNumbersChanged)
  Q_PROPERTY(bool showToday READ showToday WRITE setShowToday NOTIFY showTodayChanged)
  Q_PROPERTY(
      ColorScheme colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged)
  Q_PROPERTY(SelectionMode selectionMode READ selectionMode WRITE setSelectionMode NOTIFY
                 selectionModeChanged)
  // An invalid QDate reads and writes as no limit.
  Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged)
  Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged)

  // The selected days, both ends included, and the work days among them.
  Q_PROPERTY(QDate selectionStart READ selectionStart NOTIFY selectionChanged)
  Q_PROPERTY(QDate selectionEnd READ selectionEnd NOTIFY selectionChanged)
  Q_PROPERTY(int selectionWorkDays READ selectionWorkDays NOTIFY selectionChanged)

  // The figures of the selected date as one value (not DESIGNABLE: they are
  // computed, not set).
  Q_PROPERTY(
      orvanta::DateStatistics statistics READ statistics NOTIFY selectionChanged DESIGNABLE false)

 public:
  // The enumerations keep the automation interface's numbering, so that an
  // int written by name works.
  enum CalendarType { Fiscal = 1, Regular = 2 };
  Q_ENUM(CalendarType)
  enum MonthOfYear {
    January = 1,
    February,
    March,
    April,
    May,
    June,
    July,
    August,
    September,
    October,
    November,
    December
  };
  Q_ENUM(MonthOfYear)
  // Weeks per month of each quarter, or thirteen periods of four weeks.
  enum FiscalMonthLength {
    FourFourFive = 1,
    ThirteenByFour = 2,
    FourFiveFour = 3,
    FiveFourFour = 4
  };
  Q_ENUM(FiscalMonthLength)
  // How many days of the first week must lie in the new fiscal year.
  enum FirstWeekRule { OneDay = 1, TwoDays, ThreeDays, FourDays, FiveDays, SixDays, SevenDays };
  Q_ENUM(FirstWeekRule)
  // Which commands the context menu offers on a right-click.
  enum ContextMenuMode { NoContextMenu = 1, HolidaysOnly, OptionsOnly, HolidaysAndOptions };
  Q_ENUM(ContextMenuMode)
  // Where the face's colours come from: the eight colour properties, or the
  // palette (a dark palette gives a dark face).
  enum ColorScheme { Classic = 1, System = 2 };
  Q_ENUM(ColorScheme)
  // What a click on a day selects: the day alone, a range from an anchor
  // (Shift+click, Shift+arrow, a drag or a week number moves its far end),
  // or the whole week, month (fiscal month or period) or quarter of the
  // day.
  enum SelectionMode { SingleDate = 1, DateRange, Week, Month, Quarter };
  Q_ENUM(SelectionMode)

  // A newly placed control: Initialize and InitProperties now, Show when it
  // is first shown. Today is the system's date.
  explicit CalendarWidget(QWidget* parent = nullptr);
  // The same with Today fixed at today, for repeatable demos and tests.
  explicit CalendarWidget(const QDate& today, QWidget* parent = nullptr);
  ~CalendarWidget() override;
  CalendarWidget(const CalendarWidget&) = delete;
  CalendarWidget& operator=(const CalendarWidget&) = delete;

  // The typed accessors of the properties: each reads or puts the control's
  // property of the same name (see propertyValue and putProperty below).
  QDate dateSelected() const { return propertyValue("dateSelected").toDate(); }
  // A date whose statistics would leave 0100-01-01..9999-12-31 is refused
  // and reported through automationError; the selection stays.
  void setDateSelected(const QDate& date) { putProperty("dateSelected", date); }
  ContextMenuMode contextMenu() const {
    return static_cast<ContextMenuMode>(propertyValue("contextMenu").toInt());
  }
  void setContextMenu(ContextMenuMode mode) { putProperty("contextMenu", static_cast<int>(mode)); }
  bool showDateStatistics() const { return propertyValue("showDateStatistics").toBool(); }
  void setShowDateStatistics(bool show) { putProperty("showDateStatistics", show); }
  bool skipToSameDayNumber() const { return propertyValue("skipToSameDayNumber").toBool(); }
  void setSkipToSameDayNumber(bool skip) { putProperty("skipToSameDayNumber", skip); }
  CalendarType calendarType() const {
    return static_cast<CalendarType>(propertyValue("calendarType").toInt());
  }
  void setCalendarType(CalendarType type) { putProperty("calendarType", static_cast<int>(type)); }
  Qt::DayOfWeek firstDayOfWeek() const {
    return static_cast<Qt::DayOfWeek>(propertyValue("firstDayOfWeek").toInt());
  }
  // A value outside Monday..Sunday keeps the day in force.
  void setFirstDayOfWeek(Qt::DayOfWeek day) {
    putProperty("firstDayOfWeek", static_cast<int>(day));
  }
  MonthOfYear firstMonthOfYear() const {
    return static_cast<MonthOfYear>(propertyValue("firstMonthOfYear").toInt());
  }
  void setFirstMonthOfYear(MonthOfYear month) {
    putProperty("firstMonthOfYear", static_cast<int>(month));
  }
  FiscalMonthLength lengthOfFiscalMonth() const {
    return static_cast<FiscalMonthLength>(propertyValue("lengthOfFiscalMonth").toInt());
  }
  void setLengthOfFiscalMonth(FiscalMonthLength length) {
    putProperty("lengthOfFiscalMonth", static_cast<int>(length));
  }
  FirstWeekRule firstWeekInYear() const {
    return static_cast<FirstWeekRule>(propertyValue("firstWeekInYear").toInt());
  }
  void setFirstWeekInYear(FirstWeekRule rule) {
    putProperty("firstWeekInYear", static_cast<int>(rule));
  }
  int yearSpan() const { return propertyValue("yearSpan").toInt(); }
  void setYearSpan(int span) { putProperty("yearSpan", span); }
  int monthRange() const { return propertyValue("monthRange").toInt(); }
  void setMonthRange(int range) { putProperty("monthRange", range); }
  QColor briteForeColor() const { return propertyValue("briteForeColor").value<QColor>(); }
  void setBriteForeColor(const QColor& colour) { putProperty("briteForeColor", colour); }
  QColor headForeColor() const { return propertyValue("headForeColor").value<QColor>(); }
  void setHeadForeColor(const QColor& colour) { putProperty("headForeColor", colour); }
  QColor headBackColor() const { return propertyValue("headBackColor").value<QColor>(); }
  void setHeadBackColor(const QColor& colour) { putProperty("headBackColor", colour); }
  QColor dullForeColor() const { return propertyValue("dullForeColor").value<QColor>(); }
  void setDullForeColor(const QColor& colour) { putProperty("dullForeColor", colour); }
  QColor evenForeColor() const { return propertyValue("evenForeColor").value<QColor>(); }
  void setEvenForeColor(const QColor& colour) { putProperty("evenForeColor", colour); }
  QColor oddForeColor() const { return propertyValue("oddForeColor").value<QColor>(); }
  void setOddForeColor(const QColor& colour) { putProperty("oddForeColor", colour); }
  QColor briteBackColor() const { return propertyValue("briteBackColor").value<QColor>(); }
  void setBriteBackColor(const QColor& colour) { putProperty("briteBackColor", colour); }
  QColor dullBackColor() const { return propertyValue("dullBackColor").value<QColor>(); }
  void setDullBackColor(const QColor& colour) { putProperty("dullBackColor", colour); }
  bool hiliteHolidays() const { return propertyValue("hiliteHolidays").toBool(); }
  void setHiliteHolidays(bool hilite) { putProperty("hiliteHolidays", hilite); }
  QString holidays() const { return propertyValue("holidays").toString(); }
  void setHolidays(const QString& text) { putProperty("holidays", text); }
  // Holiday rules ("11/4Thu=Thanksgiving Day; Easter-2=Good Friday") and
  // make-up work days ("2026-01-04, 2026-02-14"); a malformed entry is
  // refused through automationError and nothing changes.
  QString holidayRules() const { return propertyValue("holidayRules").toString(); }
  void setHolidayRules(const QString& text) { putProperty("holidayRules", text); }
  QString workDays() const { return propertyValue("workDays").toString(); }
  void setWorkDays(const QString& text) { putProperty("workDays", text); }
  // A week-number column left of the day grid; a mark on today's cell and
  // "Go to Today" in the context menu's options.
  bool showWeekNumbers() const { return propertyValue("showWeekNumbers").toBool(); }
  void setShowWeekNumbers(bool show) { putProperty("showWeekNumbers", show); }
  bool showToday() const { return propertyValue("showToday").toBool(); }
  void setShowToday(bool show) { putProperty("showToday", show); }
  ColorScheme colorScheme() const {
    return static_cast<ColorScheme>(propertyValue("colorScheme").toInt());
  }
  void setColorScheme(ColorScheme scheme) { putProperty("colorScheme", static_cast<int>(scheme)); }
  SelectionMode selectionMode() const {
    return static_cast<SelectionMode>(propertyValue("selectionMode").toInt());
  }
  // A value outside SingleDate..Quarter keeps the mode in force. A new mode
  // selects the period of dateSelected, or in DateRange that day alone.
  void setSelectionMode(SelectionMode mode) {
    putProperty("selectionMode", static_cast<int>(mode));
  }
  // The first and last day the user or a setter may select; an invalid
  // QDate for none (only the listed years bound the days then). A limit
  // past the other moves the other along; one that leaves dateSelected
  // outside moves dateSelected to it. The days beyond are drawn as outside
  // the month and refuse clicks.
  QDate minimumDate() const { return propertyValue("minimumDate").toDate(); }
  void setMinimumDate(const QDate& date) { putProperty("minimumDate", date); }
  QDate maximumDate() const { return propertyValue("maximumDate").toDate(); }
  void setMaximumDate(const QDate& date) { putProperty("maximumDate", date); }
  // Both limits in one call, as QCalendarWidget's; an invalid date clears
  // its limit. A max before min is refused (automationError), changing
  // nothing.
  void setDateRange(const QDate& min, const QDate& max);

  // The selection: dateSelected itself under SingleDate, else the range or
  // the period selected.
  QDate selectionStart() const;
  QDate selectionEnd() const;
  int selectionWorkDays() const;
  // Selects start..end under DateRange, start being the anchor and end the
  // far end (and the new dateSelected); the ends may come in either order.
  // Refused in another mode or for an end outside the limits or the listed
  // years: automationError, false, and nothing changes.
  Q_INVOKABLE bool setSelection(const QDate& start, const QDate& end);

  // The figures of the selected date under the options in force.
  DateStatistics statistics() const;

  Q_INVOKABLE bool isDateAHoliday(const QDate& date) const;
  // An invalid QDate when there is no work day to find (automationError
  // says why).
  Q_INVOKABLE QDate nextWorkDay(const QDate& date) const;
  Q_INVOKABLE QDate previousWorkDay(const QDate& date) const;
  // The work days from one date to the other, both counted; negative when
  // to is before from. 0 for an invalid date (automationError says why).
  Q_INVOKABLE int workDaysBetween(const QDate& from, const QDate& to) const;
  // The days-th work day after date (before it for negative days), date
  // itself for 0; an invalid QDate when the result leaves the valid dates
  // or there is no work day (automationError says why).
  Q_INVOKABLE QDate addWorkDays(const QDate& date, int days) const;

  // The page shown, as currentPageChanged names it: the calendar year and
  // month under Regular, the fiscal year and month or period under Fiscal.
  // The page may differ from the selected date's month while the arrow
  // keys move the date within the six weeks shown.
  int yearShown() const;
  int monthShown() const;

  // The host's own marks on days, as QCalendarWidget's: a marked day is
  // drawn with what its format sets (foreground, background, bold through
  // the font weight, italic, underline) over the control's colours, and
  // the format's toolTip() shows while the mouse rests on the day. The
  // selected day keeps the selection's colours, a disabled control its
  // disabled ones. A null date clears every mark; an empty format clears
  // the day's. Repainted at once; marks on days not shown cost nothing.
  void setDateTextFormat(const QDate& date, const QTextCharFormat& format);
  // The day's format; an empty one for a day without a mark.
  QTextCharFormat dateTextFormat(const QDate& date) const;
  // Every marked day with its format.
  QMap<QDate, QTextCharFormat> dateTextFormat() const;

  // Any member of the automation interface by its name (in any case), with
  // the automation console's conversions: no argument gets a property, one
  // puts it; a method takes its arguments. Results are Qt values (bool,
  // int, colours as uint 0x00BBGGRR or a system colour 0x800000NN, QDate or
  // QDateTime, QString, QVariantList). A refused call returns an invalid
  // QVariant and emits automationError.
  Q_INVOKABLE QVariant invoke(const QString& member, const QVariantList& args = {});

  // What WriteProperties writes, keyed and typed as the form file holds it.
  QVariantMap saveProperties() const;
  // Reads any subset of the saved keys as ReadProperties does (a missing
  // key takes its default). A refused map changes nothing and says why.
  bool restoreProperties(const QVariantMap& saved, QString* error = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // Design mode, for form editors such as Qt Designer: the control shows
  // its face and takes its properties, but its children take no mouse,
  // keys or focus, and it opens no context menu and no message box. Off by
  // default; a host application never needs it.
  void setDesignMode(bool on);
  bool designMode() const;

 public slots:
  void showAboutBox();
  // The Options and colour pages as one modal dialog.
  void showPropertyPages();

  // Page control. The control always shows the page of the selected date,
  // so each page move moves dateSelected as the control's own navigation
  // does; a refused move changes nothing and emits automationError, and
  // currentPageChanged comes once for each page turned.
  //
  // The month or year forward or back, exactly as the month and year
  // spinners step (the same weekday of the month, or the same day number
  // under skipToSameDayNumber): within the years the year list holds.
  void showNextMonth();
  void showPreviousMonth();
  void showNextYear();
  void showPreviousYear();
  // Page (year, month), numbered as yearShown() and monthShown(): the same
  // day number in that month, or its last day when it is shorter, under
  // Regular, as the month list and the year box choose; under Fiscal the
  // same weekday and week of the period, or the period's last week. Any
  // year of 0102..9998: the year list moves to it, as setDateSelected's.
  void setCurrentPage(int year, int month);
  // Selects today, as the context menu's Go to Today (QCalendarWidget's
  // showToday keeps its selection, which this control cannot: the
  // selection always lies on the page, and today itself is what a user
  // looks for there). Named apart from the showToday property.
  void goToToday();
  // Draws the selected date's page again: after the arrow keys took the
  // date off the page shown, it turns to the date's page.
  void showSelectedDate();

 signals:
  // As QCalendarWidget's: the selected date, its figures or the selected
  // days (a range or period: selectionStart..selectionEnd) changed; a
  // mouse click on a day, with that day; a double-click on a day, or Enter
  // or Return on the day grid; the month shown changed (its calendar year
  // and month under Regular, its fiscal year and month or period under
  // Fiscal).
  void selectionChanged();
  void clicked(const QDate& date);
  void activated(const QDate& date);
  void currentPageChanged(int year, int month);

  // The automation interface's events.
  void newDateSelected(bool wasClicked);
  void newShowDateStatistics(bool show);
  void newOptions();
  // Every put of a property, with its automation name ("CalendarType").
  void propertyChanged(const QString& automationName);
  void automationError(const QString& message);
  // The property pages applied their changes (OK or Apply), while their
  // dialog is still open: a form editor records them from here.
  void propertyPagesApplied();

  void dateSelectedChanged(const QDate& date);
  void contextMenuChanged(orvanta::CalendarWidget::ContextMenuMode mode);
  void showDateStatisticsChanged(bool show);
  void skipToSameDayNumberChanged(bool skip);
  void calendarTypeChanged(orvanta::CalendarWidget::CalendarType type);
  void firstDayOfWeekChanged(Qt::DayOfWeek day);
  void firstMonthOfYearChanged(orvanta::CalendarWidget::MonthOfYear month);
  void lengthOfFiscalMonthChanged(orvanta::CalendarWidget::FiscalMonthLength length);
  void firstWeekInYearChanged(orvanta::CalendarWidget::FirstWeekRule rule);
  void yearSpanChanged(int span);
  void monthRangeChanged(int range);
  void briteForeColorChanged(const QColor& colour);
  void headForeColorChanged(const QColor& colour);
  void headBackColorChanged(const QColor& colour);
  void dullForeColorChanged(const QColor& colour);
  void evenForeColorChanged(const QColor& colour);
  void oddForeColorChanged(const QColor& colour);
  void briteBackColorChanged(const QColor& colour);
  void dullBackColorChanged(const QColor& colour);
  void hiliteHolidaysChanged(bool hilite);
  void holidaysChanged(const QString& text);
  void holidayRulesChanged(const QString& text);
  void workDaysChanged(const QString& text);
  void showWeekNumbersChanged(bool show);
  void showTodayChanged(bool show);
  void colorSchemeChanged(orvanta::CalendarWidget::ColorScheme scheme);
  void selectionModeChanged(orvanta::CalendarWidget::SelectionMode mode);
  void minimumDateChanged(const QDate& date);
  void maximumDateChanged(const QDate& date);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  // A read-write property by its Qt name, as a Qt value: the automation's
  // value, a date without its time of day, a colour as it is painted (a
  // system colour as the palette's), firstDayOfWeek in Qt's numbering.
  QVariant propertyValue(const char* name) const;
  // Puts value through the control's setter of the property, which checks
  // and repairs it as an automation put; a refusal goes to automationError.
  void putProperty(const char* name, const QVariant& value);

  class Placement;
  std::unique_ptr<Placement> placement_;
};

}  // namespace orvanta
