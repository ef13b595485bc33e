// Where Regular and Fiscal years begin. Internal to the engine.
//
// Every year is named by its anchor: the calendar year whose first day of
// FirstMonthOfYear (F) starts it (Regular) or lies within six days of its
// start (Fiscal). Consecutive anchors give consecutive years.
#pragma once

#include "orvanta/engine/calendar_settings.h"
#include "orvanta/engine/date.h"

namespace orvanta {

// Serial day on which the year of anchor Y begins. Fiscal: the unique first
// day of a week in F - (7 - FirstWeekInYear) .. F + FirstWeekInYear - 1, i.e.
// the week containing F when at least FirstWeekInYear of its days lie on or
// after F, else the week after. Settings must be validated.
int YearStart(int anchorYear, const CalendarSettings& settings);

// The anchor of the year containing d: the latest Y with YearStart(Y) <= d.
int AnchorYear(Date d, const CalendarSettings& settings);

// The year containing a date, with what the statistics need of its
// neighbours. No range check: the neighbours may lie outside the valid dates.
struct YearFrame {
  int anchorYear = 0;
  int begin = 0;                                  // serial of the first day
  int end = 0;                                    // serial of the last day
  bool previousYearLong = false;                  // the year before has more than 364 days
  int Length() const { return end - begin + 1; }  // 365/366 or 364/371
};

YearFrame FindYear(Date d, const CalendarSettings& settings);

}  // namespace orvanta
