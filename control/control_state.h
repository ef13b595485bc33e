// The state of one calendar control, in the automation interface's types.
#pragma once

#include <cstdint>
#include <string>

#include "engine/date.h"
#include "engine/date_statistics.h"
#include "engine/holiday_calendar.h"
#include "toolkit/geometry.h"

namespace orvanta::control {

using toolkit::Colour;

// mirtContextMenu: what the context menu offers.
enum class ContextMenuKind : std::int16_t {
  None = 1,
  Holidays_Only = 2,
  Options_Only = 3,
  Both = 4
};

// The colours, which start at their design defaults (property_table.cpp).
struct Colours {
  Colour headFore = 0;
  Colour headBack = 0;
  Colour dullFore = 0;
  Colour briteFore = 0;
  Colour oddFore = 0;
  Colour evenFore = 0;
  Colour dullBack = 0;
  Colour briteBack = 0;

  bool operator==(const Colours&) const = default;
};

// Every field the control keeps. Enumerated options and numbers are stored
// as the 16-bit Integers they are in the interface, so that a stored value
// outside its range can be told from a valid one.
struct ControlState {
  Date dateSelected;  // with any time of day the host gave
  std::int16_t calendarType = 0;
  std::int16_t firstDayOfWeek = 0;
  std::int16_t firstMonthOfYear = 0;
  std::int16_t lengthOfFiscalMonth = 0;
  std::int16_t firstWeekInYear = 0;
  std::int16_t yearSpan = 0;
  std::int16_t selectedCol = 0;
  std::int16_t selectedRow = 0;
  bool showDateStatistics = false;
  bool skipToSameDayNumber = false;
  bool hiliteHolidays = false;
  bool showWeekNumbers = false;
  bool showToday = false;
  // The holiday text as last assigned, and its parsed parts and index.
  std::string holidays;
  HolidayCalendar holidayCalendar{""};
  std::int16_t contextMenu = 0;
  Colours colours;
  engine::DateStatistics statistics;
  Date firstCellDate;
  std::int16_t previousRow = 0;
  std::int16_t previousCol = 0;
  bool ready = false;
  bool gridBusy = false;
  std::int16_t monthRange = 0;
  MonthOffsets priorMonths;  // empty before the first computation
  MonthOffsets laterMonths;
};

}  // namespace orvanta::control
