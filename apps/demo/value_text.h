// Property values as the demo's panels show them and as its property
// editor reads them back from typed text.
#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace orvanta::demo {

// Dates as ISO text, Booleans as true/false, numbers in decimal, text as it
// is, lists as "[-1, -2]".
QString ValueText(const QVariant& value);

// Typed text as the value for a property of that type: an ISO date for a
// QDate (no value for an empty one), true/false for a bool, a number for the numeric and enumerated
// types, the text as it is for a QString. Text that is none of these stays
// text, so that the control refuses it with its own message.
QVariant ParseTypedValue(QMetaType type, const QString& text);

// The automation interface names a property as the widget does, with the
// first letter raised: "calendarType" is "CalendarType".
QString AutomationName(const char* propertyName);
QByteArray PropertyName(const QString& automationName);

}  // namespace orvanta::demo
