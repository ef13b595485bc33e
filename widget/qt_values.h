// Values between the control's automation types and Qt's: dates, colours,
// 16-bit Integers, and any argument or result of the dispatch interface.
//
// Conversions refuse with the dispatch interface's own errors, so that a
// refusal reads the same whichever way a host came: TypeMismatchError for a
// value of the wrong kind, OverflowError for one outside its type's range.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvanta/engine/date.h"
#include "toolkit/geometry.h"
#include "toolkit/variant.h"

namespace orvanta::widget {

// A QDate's day at midnight; a QDateTime's day and time of day.
// Example: ToDate(QDate(2000, 1, 1)) == Date::FromSerial(36526).
Date ToDate(const QDate& date);
Date ToDate(const QDateTime& dateTime);
// Whether date is valid and lies in 0100-01-01..9999-12-31.
bool IsValidDate(const QDate& date);
// The day of a Date, its time of day dropped.
QDate ToQDate(Date date);
// A QDate, or a QDateTime when the date has a time of day.
QVariant ToQDateValue(Date date);
// The day a cell of the day grid (cols wide) shows: the first cell's date
// plus the cell's place, whatever month the selected date has moved to
// since the last redraw.
inline QDate DayGridCellDate(Date firstCellDate, int cols, int row, int col) {
  return ToQDate(firstCellDate).addDays(row * cols + col);
}

// Weekdays between Qt's numbering (Monday = 1 .. Sunday = 7) and the
// automation's (Sunday = 1 .. Saturday = 7). A Qt value outside 1..7 gives
// 0, which the control's setter refuses by keeping its day.
// Example: ToAutomationDayOfWeek(Qt::Monday) == 2, ToQtDayOfWeek(1) == Qt::Sunday.
std::int32_t ToAutomationDayOfWeek(int qtDay);
Qt::DayOfWeek ToQtDayOfWeek(std::int32_t automationDay);

// A property's Qt name is its automation name with the first letter
// lowered, and back. Example: "CalendarType" and calendarType.
QByteArray QtPropertyName(std::string_view automationName);
std::string AutomationPropertyName(std::string_view qtName);

// A colour value 0x00BBGGRR; an invalid QColor is refused.
toolkit::Colour ToColour(const QColor& colour);

// An Integer property's value; one outside -32768..32767 is refused.
std::int16_t ToInteger(int value);

// Whether value holds a number of one of Qt's arithmetic types (bool and
// the character types are not numbers here).
bool IsNumber(const QVariant& value);

// An argument for a member or parameter of the dispatch table's `type`:
// QDate and QDateTime give a Date, bool a Boolean, any number a Double, a
// QColor its colour value, a QString its text (or, for a Date, the date it
// spells as YYYY-MM-DD[THH:MM:SS]); an invalid QVariant is a missing
// argument. Anything else is refused.
toolkit::Variant ToArgument(const QVariant& value, std::string_view type);

// A result of the dispatch table's `type` as a Qt value: Boolean bool,
// Integer and Long int, OLE_COLOR uint (0..4294967295), Date QDate or
// QDateTime, String QString, the month lists QVariantList of int, nothing
// an invalid QVariant.
QVariant ToQVariant(const toolkit::Variant& value, std::string_view type);

}  // namespace orvanta::widget
