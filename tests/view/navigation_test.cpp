// Month and year navigation as a user drives it: spinners, keypad and
// paging keys, the wheel, the month list, the year list and typed years.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/mirt_ctl.h"
#include "tests/view/calendar_harness.h"
#include "view/calendar_lists.h"

namespace orvanta::view::test {
namespace {

using Lines = std::vector<std::string>;

// Reads each year list entry's item data, in list order, into a vector. Callers take front() and
// back() as the first and last listed years, so they rely on a non-empty list; comparing whole
// vectors checks that a list was not reloaded.
std::vector<int> ListedYearNumbers(toolkit::headless::HeadlessComboBox& years) {
  std::vector<int> listed;
  for (int i = 0; i < years.ListCount(); ++i) listed.push_back(years.ItemData(i));
  return listed;
}

// A Regular calendar that keeps the day number, so that steps land on
// dates that are easy to name.
void MakeRegular(CalendarHarness& h) {
  h.control.SetCalendarType(kRegular);
  // With this setting a month step from 31 January lands on 29 February in 2000, the day clamped
  // to the shorter month.
  h.control.SetSkipToSameDayNumber(true);
}

// Drives one click of the month or year spinner from dates near the listed years 1996..2004. The
// table expects a move between neighbouring months inside the range, and a year step from 2003 to
// 2004. It expects refusals for a month step from 2003-12 into 2004, a month step from 1997-01
// back into 1996, and any year step past 2004 or before 1996.
TEST(Spinners, StopAtTheEdgesOfTheYearList) {
  enum Spinner { kMonths, kYears };
  struct Row {
    const char* name;
    Date start;
    Spinner spinner;
    bool down;
    Date expected;
  };
  const Row rows[] = {
      {"next month into the last year", D(2003, 12, 15), kMonths, true, D(2003, 12, 15)},
      {"next year into the last year", D(2003, 12, 15), kYears, true, D(2004, 12, 15)},
      {"previous month into the first year", D(1997, 1, 15), kMonths, false, D(1997, 1, 15)},
      {"previous month within the first year", D(1996, 2, 15), kMonths, false, D(1996, 1, 15)},
      {"previous month across a year end", D(2004, 1, 15), kMonths, false, D(2003, 12, 15)},
      {"next year beyond the list", D(2004, 6, 15), kYears, true, D(2004, 6, 15)},
      {"previous year beyond the list", D(1996, 6, 15), kYears, false, D(1996, 6, 15)},
      {"next month", D(2000, 1, 31), kMonths, true, D(2000, 2, 29)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h;
    MakeRegular(h);
    h.ShowOn(row.start);
    // Focus starts in the year box, so the last check shows the spinner click itself moves focus
    // to the grid, whether or not the step is taken.
    h.backend.GiveFocus("cboYears");
    auto& spinner = row.spinner == kMonths ? h.MonthSpinner() : h.YearSpinner();
    // A down click steps forward in time and an up click steps back, as the expected dates in the
    // table show.
    if (row.down) {
      spinner.UserDownClick();
    } else {
      spinner.UserUpClick();
    }
    EXPECT_EQ(h.Selected(), row.expected);
    // A taken step logs exactly one "NewDateSelected false" line; a refused step logs nothing at
    // all.
    const bool moved = row.expected != row.start;
    EXPECT_EQ(h.log.lines, moved ? Lines{"NewDateSelected false"} : Lines{});
    // The month box must show the entry at index Month minus one of the list built from the
    // current settings, so January maps to index 0.
    EXPECT_EQ(h.Months().Text(), MonthListEntries(h.control.Settings())[Month(row.expected) - 1]);
    EXPECT_EQ(h.Years().Text(), std::to_string(Year(row.expected)));
    // Taken or not, the day grid gets the focus.
    EXPECT_EQ(h.backend.FocusedWidget(), "CalGrid");
  }
}

// A Fiscal month can begin in the civil year before or after its fiscal
// year, so a step that passes the month and year tests alone could leave
// the listed years; such a step is refused, and the grid still takes input.
TEST(Spinners, AFiscalStepNeverLeavesTheListedYears) {
  enum Input { kMonthsDown, kMonthsUp, kPlus, kMinus };
  struct Row {
    const char* name;
    std::int32_t firstMonth;
    Date start;
    Input input;
  };
  const Row rows[] = {
      // 27 December 2004 opens fiscal 2005; its next month begins in 2005.
      {"month spinner past the last year", 1, D(2004, 12, 27), kMonthsDown},
      {"keypad plus past the last year", 1, D(2004, 12, 27), kPlus},
      // A year from December: the month before lies in December 101.
      {"month spinner before the first year", 12, D(102, 1, 22), kMonthsUp},
      {"keypad minus before the first year", 12, D(102, 1, 22), kMinus},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h;  // years 1996..2004 until a date of 102 moves them
    // First month 1 keeps the default year list 1996..2004. First month 12 makes fiscal 102 start
    // in December 101, below the first listed year.
    h.control.SetFirstMonthOfYear(row.firstMonth);
    h.ShowOn(row.start);
    // The listed bounds are captured after ShowOn, which may have reloaded the list, and before
    // the input, so the range checks below compare against the list the user saw.
    const int first = ListedYearNumbers(h.Years()).front();
    const int last = ListedYearNumbers(h.Years()).back();
    switch (row.input) {
      case kMonthsDown:
        h.MonthSpinner().UserDownClick();
        break;
      case kMonthsUp:
        h.MonthSpinner().UserUpClick();
        break;
      case kPlus:
        h.Days().UserKeyUp(toolkit::kKeyAdd, 0);
        break;
      case kMinus:
        h.Days().UserKeyUp(toolkit::kKeySubtract, 0);
        break;
    }
    // A refused step leaves the date unchanged and logs nothing, yet focus still returns to the
    // grid.
    EXPECT_EQ(h.Selected(), row.start);
    EXPECT_EQ(h.log.lines, Lines{});
    EXPECT_EQ(h.backend.FocusedWidget(), "CalGrid");
    EXPECT_LE(first, Year(h.Selected()));
    EXPECT_LE(Year(h.Selected()), last);
    // The grid still answers: a click on the next day selects it.
    const int cell = (row.start + 1).Serial() - h.FirstCellDate().Serial();
    if (cell < 0 || cell >= 42) {
      ADD_FAILURE() << "the grid no longer shows the next day";
      // Skips the click instead of sending it to a cell outside the grid; the failure is already
      // recorded.
      continue;
    }
    h.Days().UserClick(cell / 7, cell % 7);
    EXPECT_EQ(h.Selected(), row.start + 1);
  }
}

// Plus and minus step one month. Ctrl held alone turns them into year steps. Ctrl with Shift, or
// Alt, still steps a month, and an unrelated key with Ctrl changes nothing.
TEST(KeypadKeys, StepAMonthOrWithCtrlAloneAYear) {
  struct Row {
    const char* name;
    // The modifier value is a sum of flag constants, as the Ctrl Shift row builds it.
    int key, shift;
    Date expected;
  };
  const Row rows[] = {
      {"plus", toolkit::kKeyAdd, 0, D(2000, 7, 15)},
      {"minus", toolkit::kKeySubtract, 0, D(2000, 5, 15)},
      {"Ctrl plus", toolkit::kKeyAdd, toolkit::kCtrlKey, D(2001, 6, 15)},
      {"Ctrl minus", toolkit::kKeySubtract, toolkit::kCtrlKey, D(1999, 6, 15)},
      {"Ctrl Shift plus", toolkit::kKeyAdd, toolkit::kCtrlKey + toolkit::kShiftKey, D(2000, 7, 15)},
      {"Alt minus", toolkit::kKeySubtract, toolkit::kAltKey, D(2000, 5, 15)},
      {"another key", 65, toolkit::kCtrlKey, D(2000, 6, 15)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h;
    MakeRegular(h);
    h.ShowOn(D(2000, 6, 15));
    h.Days().UserKeyUp(row.key, row.shift);
    EXPECT_EQ(h.Selected(), row.expected);
    // The grid's current cell must show the new day number, so the cursor follows the selection
    // and does not merely change the selected date.
    EXPECT_EQ(h.Days().CellAt(h.Days().Row(), h.Days().Col()).text,
              std::to_string(Day(row.expected)));
  }
}

// Page Down and Page Up are the month spinner's down and up arrows, with
// Ctrl alone the year spinner's; each notch of the wheel, over the days or
// their heading, is a month step. Whatever the spinner does from a date,
// refusals at the listed years and the valid dates included, they do too.
TEST(PagingKeysAndWheel, StepExactlyAsTheSpinners) {
  struct Setup {
    const char* name;
    std::int32_t type, length, firstMonth;
    bool sameDay;
  };
  const Setup setups[] = {
      {"Regular, same weekday", kRegular, kFourFourFive, 1, false},
      {"Regular, same day number", kRegular, kFourFourFive, 1, true},
      {"Fiscal 4-4-5", kFiscal, kFourFourFive, 1, false},
      {"Fiscal 13x4 from April", kFiscal, kThirteenByFour, 4, false},
  };
  // The starts cover a clamped day, a mid-year date, both edges of the default year list, a date
  // that opens the next fiscal year, and the extreme years 9998 and 102.
  const Date starts[] = {D(2000, 1, 31), D(2000, 6, 15),  D(2003, 12, 15), D(1997, 1, 15),
                         D(2004, 6, 15), D(2004, 12, 27), D(9998, 12, 31), D(102, 1, 4)};
  using Act = void (*)(CalendarHarness&);
  struct Input {
    const char* name;
    Act key;
    Act spinner;
  };
  const Act monthsDown = [](CalendarHarness& h) { h.MonthSpinner().UserDownClick(); };
  const Act monthsUp = [](CalendarHarness& h) { h.MonthSpinner().UserUpClick(); };
  // Each entry pairs a key or wheel action with the spinner click it must reproduce. Shift does
  // not change Page Down, and a negative wheel delta (towards the user) steps forward like the
  // down arrow.
  const Input inputs[] = {
      {"PageDown", [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageDown, 0); },
       monthsDown},
      {"PageUp", [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageUp, 0); }, monthsUp},
      {"Shift PageDown",
       [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageDown, toolkit::kShiftKey); },
       monthsDown},
      {"Ctrl PageDown",
       [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageDown, toolkit::kCtrlKey); },
       [](CalendarHarness& h) { h.YearSpinner().UserDownClick(); }},
      {"Ctrl PageUp",
       [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageUp, toolkit::kCtrlKey); },
       [](CalendarHarness& h) { h.YearSpinner().UserUpClick(); }},
      {"wheel towards the user", [](CalendarHarness& h) { h.Days().UserWheel(-1); }, monthsDown},
      {"wheel away from the user", [](CalendarHarness& h) { h.Days().UserWheel(1); }, monthsUp},
      {"wheel over the heading", [](CalendarHarness& h) { h.Heading().UserWheel(-1); }, monthsDown},
  };
  // 4 setups times 8 starts times 8 inputs give 256 runs. The final check wants more than 150 of
  // them to change the date, so the comparison is not passed only by both sides refusing.
  int moves = 0;
  for (const Setup& setup : setups) {
    for (const Date start : starts) {
      for (const Input& input : inputs) {
        SCOPED_TRACE(std::string(setup.name) + ", " + input.name + " from " +
                     std::to_string(Year(start)) + "-" + std::to_string(Month(start)) + "-" +
                     std::to_string(Day(start)));
        // Two fresh harnesses get identical settings and start date. One is driven by the key and
        // the other by the spinner, and then every visible piece of state is compared.
        CalendarHarness byKey;
        CalendarHarness bySpinner;
        for (CalendarHarness* h : {&byKey, &bySpinner}) {
          h->control.SetCalendarType(setup.type);
          h->control.SetLengthOfFiscalMonth(setup.length);
          h->control.SetFirstMonthOfYear(setup.firstMonth);
          h->control.SetSkipToSameDayNumber(setup.sameDay);
          h->ShowOn(start);
        }
        input.key(byKey);
        input.spinner(bySpinner);
        // Besides the date, the log, first cell, box texts and the rendered grid must all match,
        // so a key that selects the right date but draws a different page still fails.
        EXPECT_EQ(byKey.Selected(), bySpinner.Selected());
        EXPECT_EQ(byKey.log.lines, bySpinner.log.lines);
        EXPECT_EQ(byKey.FirstCellDate(), bySpinner.FirstCellDate());
        EXPECT_EQ(byKey.Months().Text(), bySpinner.Months().Text());
        EXPECT_EQ(byKey.Years().Text(), bySpinner.Years().Text());
        EXPECT_EQ(byKey.Days().ToString(), bySpinner.Days().ToString());
        EXPECT_EQ(byKey.backend.FocusedWidget(), "CalGrid");
        if (byKey.Selected() != start) ++moves;
      }
    }
  }
  // Most inputs move; the refusals are the spinners' own.
  EXPECT_GT(moves, 150);
}

// Notches step one month each, as clicks of the spinner do: a clamped day
// stays clamped (31 January, 29 February, 29 March).
TEST(PagingKeysAndWheel, StepsNamedOutright) {
  struct Row {
    const char* name;
    void (*act)(CalendarHarness&);
    Date expected;
  };
  // Each row starts from 31 January 2000. Three notches away step back three months: 31 December,
  // then 30 November, then 30 October, with the day clamped once and kept. A zero delta does
  // nothing.
  const Row rows[] = {
      {"PageDown", [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageDown, 0); },
       D(2000, 2, 29)},
      {"PageUp", [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageUp, 0); },
       D(1999, 12, 31)},
      {"Ctrl PageDown",
       [](CalendarHarness& h) { h.Days().UserKeyUp(toolkit::kKeyPageDown, toolkit::kCtrlKey); },
       D(2001, 1, 31)},
      {"two notches at once", [](CalendarHarness& h) { h.Days().UserWheel(-2); }, D(2000, 3, 29)},
      {"three notches away", [](CalendarHarness& h) { h.Heading().UserWheel(3); }, D(1999, 10, 30)},
      {"no notch", [](CalendarHarness& h) { h.Days().UserWheel(0); }, D(2000, 1, 31)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h;
    MakeRegular(h);
    h.ShowOn(D(2000, 1, 31));
    h.backend.GiveFocus("cboYears");
    row.act(h);
    EXPECT_EQ(h.Selected(), row.expected);
    EXPECT_EQ(h.Days().CellAt(h.Days().Row(), h.Days().Col()).text,
              std::to_string(Day(row.expected)));
    // The month box follows the step, so for the wheel rows the heading text is updated too, not
    // only the grid.
    EXPECT_EQ(h.Months().Text(), MonthListEntries(h.control.Settings())[Month(row.expected) - 1]);
  }
}

// Home and End select the first and last day of the month or period on
// the page, which the date may have left by the arrow keys; the page stays.
TEST(HomeAndEnd, SelectTheEdgesOfThePageShown) {
  struct Row {
    const char* name;
    std::int32_t type, length;
    Date start;
    int arrow;  // pressed before, 0 for none
    Date home, end;
  };
  // In the Fiscal 4-4-5 row, March's period runs 20 February to 25 March, 35 days or five weeks.
  // In the 13x4 row the period is 28 days. The arrow rows move the date to 4 February and 17
  // January, both still on the page.
  const Row rows[] = {
      {"Regular", kRegular, kFourFourFive, D(2000, 2, 15), 0, D(2000, 2, 1), D(2000, 2, 29)},
      {"Regular, the date a row below the page", kRegular, kFourFourFive, D(2000, 1, 28),
       toolkit::kKeyDown, D(2000, 1, 1), D(2000, 1, 31)},
      {"Fiscal 4-4-5, a five-week month", kFiscal, kFourFourFive, D(2000, 3, 15), 0, D(2000, 2, 20),
       D(2000, 3, 25)},
      {"Fiscal 4-4-5, the date a row above the period", kFiscal, kFourFourFive, D(2000, 1, 24),
       toolkit::kKeyUp, D(2000, 1, 23), D(2000, 2, 19)},
      {"Fiscal 13x4", kFiscal, kThirteenByFour, D(2000, 6, 1), 0, D(2000, 5, 14), D(2000, 6, 10)},
  };
  for (const Row& row : rows) {
    // Each row runs once for Home and once for End, each on a fresh harness.
    for (const bool end : {false, true}) {
      SCOPED_TRACE(std::string(row.name) + (end ? ", End" : ", Home"));
      CalendarHarness h;
      h.control.SetCalendarType(row.type);
      h.control.SetLengthOfFiscalMonth(row.length);
      h.ShowOn(row.start);
      // The page and month text are captured before any key, so the checks below prove Home and
      // End never turn the page.
      const Date firstCell = h.FirstCellDate();
      const std::string month = h.Months().Text();
      if (row.arrow != 0) {
        h.Days().UserArrowKey(row.arrow);
        // ASSERT stops the whole test, since the later page checks mean nothing if the arrow
        // already moved the page.
        ASSERT_EQ(h.FirstCellDate(), firstCell) << "the arrow turned the page";
        // Clears the arrow's own log entry so only the Home or End key's output is compared.
        h.log.lines.clear();
      }
      h.Days().UserKeyUp(end ? toolkit::kKeyEnd : toolkit::kKeyHome, 0);
      const Date expected = end ? row.end : row.home;
      EXPECT_EQ(h.Selected(), expected);
      EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
      EXPECT_EQ(h.FirstCellDate(), firstCell);
      EXPECT_EQ(h.Months().Text(), month);
      EXPECT_EQ(h.Days().CellAt(h.Days().Row(), h.Days().Col()).text,
                std::to_string(Day(expected)));
      // Pressed again, the key has nothing left to do.
      h.log.lines.clear();
      // A second press of the same key targets the date already selected, so it must log nothing.
      h.Days().UserKeyUp(end ? toolkit::kKeyEnd : toolkit::kKeyHome, 0);
      EXPECT_EQ(h.Selected(), expected);
      EXPECT_EQ(h.log.lines, Lines{});
    }
  }
}

// A first day beyond the listed years (a period that begins in the civil
// year before the first one listed) is refused, as a click on it is.
TEST(HomeAndEnd, AFirstDayBeforeTheListedYearsIsRefused) {
  CalendarHarness h;
  h.control.SetFirstMonthOfYear(12);  // fiscal 102's first month begins in 101
  h.ShowOn(D(102, 1, 4));
  const Date home = D(101, 12, 25);
  // Checked first, so the refusal below is known to come from a period start in 101 and not from
  // some other date.
  ASSERT_EQ(h.control.Statistics().BeginMonth, home);
  h.Days().UserKeyUp(toolkit::kKeyHome, 0);
  EXPECT_EQ(h.Selected(), D(102, 1, 4));
  EXPECT_EQ(h.log.lines, Lines{});
  // End is still taken here, selecting the period's last day as Statistics reports it.
  h.Days().UserKeyUp(toolkit::kKeyEnd, 0);
  EXPECT_EQ(h.Selected(), h.control.Statistics().EndOfMonth);
}

// Even under the weekday rule, choosing April from 31 March clamps to 30 April and keeps the day
// number, then returns focus to the grid.
TEST(MonthListChoice, RegularChoiceKeepsTheDayNumberClamped) {
  CalendarHarness h;
  h.control.SetCalendarType(kRegular);  // the weekday rule for skips is in force
  h.ShowOn(D(2000, 3, 31));
  h.Months().UserChoose(h.MonthEntry("April"));
  EXPECT_EQ(h.Selected(), D(2000, 4, 30));
  EXPECT_EQ(h.Months().Text(), "April");
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
  EXPECT_EQ(h.backend.FocusedWidget(), "CalGrid");
}

TEST(MonthListChoice, FiscalChoiceKeepsWeekdayAndWeekOfThePeriod) {
  struct Row {
    const char* name;
    std::int32_t length;
    std::int32_t firstMonth;
    Date start;
    const char* entry;
    Date expected;
  };
  // In the fifth-week rows, 22 March lies in the fifth week of the period from 20 February.
  // February's four-week period has no fifth week, so the step caps at its fourth and gives 16
  // February. Week 53 likewise maps to week 3 of period 1, 19 January.
  const Row rows[] = {
      {"4-4-5, month 2 to 5 (May)", kFourFourFive, 1, D(2000, 1, 26), "5 (May)", D(2000, 4, 26)},
      {"4-4-5 from April, month 1 to 4 (Apr)", kFourFourFive, 4, D(2000, 4, 10), "4 (Apr)",
       D(2000, 4, 10)},
      {"4-4-5 from April, month 1 to 5 (May)", kFourFourFive, 4, D(2000, 4, 10), "5 (May)",
       D(2000, 5, 8)},
      {"4-4-5, fifth week of 3 to 2 (Feb)", kFourFourFive, 1, D(2000, 3, 22), "2 (Feb)",
       D(2000, 2, 16)},
      {"4-4-5, fifth week of 3 to 4 (Apr)", kFourFourFive, 1, D(2000, 3, 22), "4 (Apr)",
       D(2000, 4, 19)},
      {"13x4, period 1 to 13", kThirteenByFour, 1, D(2000, 1, 5), "13th Period", D(2000, 12, 6)},
      {"13x4, week 53 to period 1", kThirteenByFour, 1, D(2000, 12, 27), "1st Period",
       D(2000, 1, 19)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h;
    h.control.SetLengthOfFiscalMonth(row.length);
    h.control.SetFirstMonthOfYear(row.firstMonth);
    h.ShowOn(row.start);
    h.Months().UserChoose(h.MonthEntry(row.entry));
    EXPECT_EQ(h.Selected(), row.expected);
    EXPECT_EQ(h.Months().Text(), row.entry);
    // Both sides call Weekday with the same second argument, so the check only needs the two
    // weekdays to be equal.
    EXPECT_EQ(Weekday(h.Selected(), 1), Weekday(row.start, 1));
    EXPECT_EQ(h.backend.FocusedWidget(), "CalGrid");
  }
}

// The retail calendar: weeks from Sunday, the year from the Sunday nearest
// 1 February, so that fiscal month 1 is the "2 (Feb)" entry. Fiscal 2023
// runs from 29 January 2023 to 3 February 2024, 53 weeks; under 4-5-4 its
// month 2 ("3 (Mar)") has five weeks from 26 February, under 5-4-4 its
// month 1 five weeks from 29 January.
void MakeRetail(CalendarHarness& h, std::int32_t length) {
  h.control.SetLengthOfFiscalMonth(length);
  // First month 2 makes the "2 (Feb)" entry fiscal month 1, as the comment above describes.
  h.control.SetFirstMonthOfYear(2);
  h.control.SetFirstWeekInYear(4);
}

TEST(QuarterPatterns, MonthStepsKeepTheWeekdayAndCapTheWeek) {
  enum Input { kPlus, kMinus, kMonthsDown, kMonthsUp };
  struct Row {
    const char* name;
    std::int32_t length;
    Date start;
    Input input;
    Date expected;
    const char* entry;
  };
  // 31 March 2023 is in the fifth week of month 2, which starts 26 February. Plus caps it to the
  // fourth week of month 3, which starts 2 April, giving Friday 28 April. In the last row, 3
  // February 2024 is week 53, and the five-week month 1 of fiscal 2024 keeps it as week five,
  // giving 9 March.
  const Row rows[] = {
      {"4-5-4, plus from the fifth week of 2", kFourFiveFour, D(2023, 3, 31), kPlus, D(2023, 4, 28),
       "4 (Apr)"},
      {"4-5-4, minus from the fifth week of 2", kFourFiveFour, D(2023, 3, 31), kMinus,
       D(2023, 2, 24), "2 (Feb)"},
      {"4-5-4, spinner to the next month", kFourFiveFour, D(2023, 3, 31), kMonthsDown,
       D(2023, 4, 28), "4 (Apr)"},
      {"4-5-4, spinner to the previous month", kFourFiveFour, D(2023, 3, 31), kMonthsUp,
       D(2023, 2, 24), "2 (Feb)"},
      {"4-5-4, minus from week 53", kFourFiveFour, D(2024, 2, 3), kMinus, D(2023, 12, 30),
       "12 (Dec)"},
      {"5-4-4, plus from the fifth week of 1", kFiveFourFour, D(2023, 3, 3), kPlus, D(2023, 3, 31),
       "3 (Mar)"},
      {"5-4-4, plus from week 53 into a five-week month", kFiveFourFour, D(2024, 2, 3), kPlus,
       D(2024, 3, 9), "2 (Feb)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A harness built from a date lists the years around it, here 2019..2027, so the 2023 and 2024
    // dates are inside the list.
    CalendarHarness h(D(2023, 6, 15));  // years 2019..2027
    MakeRetail(h, row.length);
    h.ShowOn(row.start);
    switch (row.input) {
      case kPlus:
        h.Days().UserKeyUp(toolkit::kKeyAdd, 0);
        break;
      case kMinus:
        h.Days().UserKeyUp(toolkit::kKeySubtract, 0);
        break;
      case kMonthsDown:
        h.MonthSpinner().UserDownClick();
        break;
      case kMonthsUp:
        h.MonthSpinner().UserUpClick();
        break;
    }
    EXPECT_EQ(h.Selected(), row.expected);
    EXPECT_EQ(h.Months().Text(), row.entry);
    // Keypad and spinner steps both log exactly one selection, with no extra line from the month
    // box changing.
    EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
  }
}

TEST(QuarterPatterns, MonthListChoiceKeepsTheWeekdayAndCapsTheWeek) {
  struct Row {
    const char* name;
    std::int32_t length;
    Date start;
    const char* entry;
    Date expected;
    Date firstCell;
  };
  // The firstCell column expects a five-week month's page to start on its first day and a
  // four-week month's page to start a week earlier, as 26 March for month 3 beginning 2 April
  // shows.
  const Row rows[] = {
      {"4-5-4, fifth week of 2 to 3", kFourFiveFour, D(2023, 3, 31), "4 (Apr)", D(2023, 4, 28),
       D(2023, 3, 26)},
      {"4-5-4, fifth week of 2 to 1", kFourFiveFour, D(2023, 3, 31), "2 (Feb)", D(2023, 2, 24),
       D(2023, 1, 22)},
      {"4-5-4, fifth week of 2 to 5", kFourFiveFour, D(2023, 3, 31), "6 (Jun)", D(2023, 6, 30),
       D(2023, 5, 28)},
      {"4-5-4, first week of 1 to 2", kFourFiveFour, D(2023, 1, 30), "3 (Mar)", D(2023, 2, 27),
       D(2023, 2, 26)},
      // The long year's month 12 has a fifth week: week 53.
      {"4-5-4, fifth week of 11 to 12", kFourFiveFour, D(2023, 12, 29), "1 (Jan)", D(2024, 2, 2),
       D(2023, 12, 31)},
      {"5-4-4, fifth week of 1 to 2", kFiveFourFour, D(2023, 3, 3), "3 (Mar)", D(2023, 3, 31),
       D(2023, 2, 26)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h(D(2023, 6, 15));
    MakeRetail(h, row.length);
    h.ShowOn(row.start);
    h.Months().UserChoose(h.MonthEntry(row.entry));
    EXPECT_EQ(h.Selected(), row.expected);
    EXPECT_EQ(h.Months().Text(), row.entry);
    EXPECT_EQ(h.FirstCellDate(), row.firstCell);
    // The chosen month keeps the weekday. When the target month is shorter it is capped to the
    // last week, as 31 March to 24 February shows.
    EXPECT_EQ(Weekday(h.Selected(), 1), Weekday(row.start, 1));
  }
}

TEST(MonthListChoice, FiscalChoiceBeyondTheListedYearsReloadsThem) {
  CalendarHarness h;  // years 1996..2004
  h.control.SetLengthOfFiscalMonth(kThirteenByFour);
  h.ShowOn(D(2004, 12, 28));  // period 1 of fiscal 2005
  EXPECT_EQ(h.Years().Text(), "2005");
  h.Months().UserChoose(h.MonthEntry("13th Period"));
  // 29 November 2005 lies outside the listed years 1996..2004. The list reloads to nine years
  // centred on 2005, so 2001..2009 with 2005 at index 4.
  EXPECT_EQ(h.Selected(), D(2005, 11, 29));
  EXPECT_EQ(ListedYearNumbers(h.Years()).front(), 2001);
  EXPECT_EQ(ListedYearNumbers(h.Years()).back(), 2009);
  EXPECT_EQ(h.Years().Text(), "2005");
  EXPECT_EQ(h.Years().ListIndex(), 4);
  // The reload's own list click selected nothing.
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
  // The grid-busy flag is cleared again once the reload and redraw are done.
  EXPECT_FALSE(h.control.State().gridBusy);
}

TEST(YearListChoice, ChoosingAYearKeepsDayAndMonth) {
  CalendarHarness h;
  h.control.SetCalendarType(kRegular);
  h.ShowOn(D(2000, 2, 29));
  // Index 3 of the list 1996..2004 is 1999. The 29 February has no match in 1999 and clamps to 28
  // February, and the list itself stays as it was.
  h.Years().UserChoose(3);
  EXPECT_EQ(h.Selected(), D(1999, 2, 28));
  EXPECT_EQ(h.Years().Text(), "1999");
  EXPECT_EQ(ListedYearNumbers(h.Years()).front(), 1996);
  EXPECT_EQ(h.log.lines, Lines{"NewDateSelected false"});
}

TEST(TypedYear, FourDigitsApplyAtOnce) {
  CalendarHarness h;
  h.control.SetCalendarType(kRegular);
  h.ShowOn(D(2000, 2, 29));
  h.backend.GiveFocus("cboYears");
  // Three digits are not yet a year, so nothing is applied and the date stays.
  h.TypeYear("199");
  EXPECT_EQ(h.Selected(), D(2000, 2, 29));
  h.Years().UserTypeKey('9');
  EXPECT_EQ(h.Selected(), D(1999, 2, 28));
  // The fourth digit applies 1999 and reloads the list centred on it, 1995..2003, putting 1999 at
  // index 4.
  EXPECT_EQ(ListedYearNumbers(h.Years()).front(), 1995);
  EXPECT_EQ(ListedYearNumbers(h.Years()).back(), 2003);
  EXPECT_EQ(h.Years().Text(), "1999");
  EXPECT_EQ(h.Years().ListIndex(), 4);
  EXPECT_EQ(h.Months().Text(), "February");
  // Applied twice: by the reloaded list's selection and by the typed year.
  EXPECT_EQ(h.log.lines, (Lines{"NewDateSelected false", "NewDateSelected false"}));
  EXPECT_EQ(h.backend.FocusedWidget(), "CalGrid");
}

TEST(TypedYear, OnlyDigitsBackspaceAndEnterPass) {
  CalendarHarness h;
  h.control.SetCalendarType(kRegular);
  h.ShowOn(D(2000, 6, 15));
  // Only the digits get into the box: "2x1-" leaves "21".
  h.TypeYear("2x1-");
  EXPECT_EQ(h.Years().Text(), "21");
  h.Years().UserTypeKey(toolkit::kAsciiBackspace);
  EXPECT_EQ(h.Years().Text(), "2");
  // Typing 150 after "2" makes four digits, "2150", which apply at once without Enter.
  for (const char key : std::string("150")) h.Years().UserTypeKey(key);
  EXPECT_EQ(h.Selected(), D(2150, 6, 15));
  // Enter applies fewer digits too.
  h.TypeYear("999");
  // Enter applies a three-digit year, and year 999 is inside the range this box accepts, so no
  // message appears.
  h.Years().UserTypeKey(toolkit::kAsciiEnter);
  EXPECT_EQ(h.Selected(), D(999, 6, 15));
  EXPECT_EQ(h.Years().Text(), "999");
  EXPECT_TRUE(h.backend.Messages().empty());
}

TEST(TypedYear, OutsideTheListableYearsIsRefusedWithTheMessage) {
  struct Row {
    const char* name;
    std::vector<int> keys;
  };
  const int enter = toolkit::kAsciiEnter;
  // The row names place the accepted years at 102..9998. An empty text and 101 both fail on Enter,
  // while 0050 and 9999 fail as soon as the fourth digit arrives.
  const Row rows[] = {
      {"four digits below 102", {'0', '0', '5', '0'}},
      {"four digits above 9998", {'9', '9', '9', '9'}},
      {"Enter on an empty text", {toolkit::kAsciiBackspace, enter}},
      {"Enter on 101", {'1', '0', '1', enter}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CalendarHarness h;
    h.ShowOn(D(2000, 6, 15));
    const std::vector<int> listed = ListedYearNumbers(h.Years());
    // Selecting all first makes the typed keys replace "2000" rather than append to it.
    h.Years().UserSelectAll();
    for (const int key : row.keys) h.Years().UserTypeKey(key);
    EXPECT_EQ(h.Selected(), D(2000, 6, 15));
    // Exactly one message appears, with the control's out-of-range text.
    EXPECT_EQ(h.backend.Messages(),
              std::vector<std::string>{std::string(control::kDateOutOfRangeMessage)});
    // After the refusal the box shows 2000 again, at index 4 of the unchanged list 1996..2004, and
    // nothing is logged.
    EXPECT_EQ(h.Years().Text(), "2000");
    EXPECT_EQ(h.Years().ListIndex(), 4);
    EXPECT_EQ(ListedYearNumbers(h.Years()), listed);
    EXPECT_TRUE(h.log.lines.empty());
    EXPECT_FALSE(h.control.State().gridBusy);
  }
}

TEST(TypedYear, FifthDigitAndEnterAreRefused) {
  CalendarHarness h;
  h.ShowOn(D(2000, 6, 15));
  h.TypeYear("20011");
  // The fourth digit already applied 2001. The fifth digit and the Enter that follows leave the
  // date as it was, with exactly one message between them, and the box text stays at "2001".
  EXPECT_EQ(h.Selected(), D(2001, 6, 15));  // applied at the fourth digit
  h.Years().UserTypeKey(toolkit::kAsciiEnter);
  EXPECT_EQ(h.Selected(), D(2001, 6, 15));
  EXPECT_EQ(h.backend.Messages().size(), 1u);
  EXPECT_EQ(h.Years().Text(), "2001");
}

}  // namespace
}  // namespace orvanta::view::test
