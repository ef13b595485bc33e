#include "calendar_years.h"

#include "civil.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta {

int YearStart(int anchorYear, const CalendarSettings& settings) {
  const int first = civil::FirstOfMonth({anchorYear, static_cast<int>(settings.firstMonthOfYear)});
  if (settings.calendarType == CalendarType::Regular) return first;
  const int firstWeekInYear = static_cast<int>(settings.firstWeekInYear);
  const int w = Weekday(Date::FromSerial(first),
                        static_cast<int>(settings.firstDayOfWeek));  // [1, 7]
  // 8 - w days of F's week lie on or after F.
  return 8 - w < firstWeekInYear ? first + (8 - w) : first + (1 - w);
}

namespace {

// The year of the last first-of-FirstMonthOfYear on or before d.
int CivilAnchorYear(Date d, const CalendarSettings& settings) {
  const civil::CivilDay day = civil::ToCivilDay(d);
  return day.month < static_cast<int>(settings.firstMonthOfYear) ? day.year - 1 : day.year;
}

// The Regular year of anchor a: F(a) up to F(a + 1) - 1, where the year
// after F(a) holds 29 February of a when it starts in January or February.
YearFrame RegularYear(int a, const CalendarSettings& settings) {
  const bool leapInside =
      civil::IsLeapYear(settings.firstMonthOfYear <= FirstMonthOfYear::February ? a : a + 1);
  YearFrame frame;
  frame.anchorYear = a;
  frame.begin = YearStart(a, settings);
  frame.end = frame.begin + (leapInside ? 366 : 365) - 1;
  frame.previousYearLong = true;  // every Regular year has more than 364 days
  return frame;
}

}  // namespace

int AnchorYear(Date d, const CalendarSettings& settings) {
  const int anchor = CivilAnchorYear(d, settings);
  if (settings.calendarType == CalendarType::Regular) return anchor;
  if (YearStart(anchor, settings) > d.Serial()) return anchor - 1;
  if (YearStart(anchor + 1, settings) <= d.Serial()) return anchor + 1;
  return anchor;
}

YearFrame FindYear(Date d, const CalendarSettings& settings) {
  // Starts of the years anchored at a - 1 .. a + 2 around the civil anchor a;
  // a Fiscal year may begin up to six days either side of F, so d belongs to
  // the year of a - 1, a or a + 1.
  const int a = CivilAnchorYear(d, settings);
  if (settings.calendarType == CalendarType::Regular) return RegularYear(a, settings);
  int starts[3] = {0, YearStart(a, settings), YearStart(a + 1, settings)};
  int index = 1;
  if (starts[1] > d.Serial()) {
    index = 0;
  } else if (starts[2] <= d.Serial()) {
    index = 2;
  }
  if (index < 2) starts[0] = YearStart(a - 1, settings);
  const int anchor = a - 1 + index;
  YearFrame frame;
  frame.anchorYear = anchor;
  frame.begin = starts[index];
  frame.end = (index == 2 ? YearStart(a + 2, settings) : starts[index + 1]) - 1;
  const int previousBegin = index == 0 ? YearStart(a - 2, settings) : starts[index - 1];
  frame.previousYearLong = frame.begin - previousBegin > 364;
  return frame;
}

}  // namespace orvanta
