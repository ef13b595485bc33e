/*
 * Tests how holiday text is parsed, queried and edited, and how work days are found from it.
 * HolidayParts splits the text into a weekend-digit part, every-year "m/d," entries and ";year:"
 * labelled lists. HolidayCalendar answers single dates and steps to the next or previous work day.
 * The Toggle functions edit one part at a time and report the new state. A randomized test checks
 * the calendar's index against a literal scan of the same text, with a fixed seed so any failing
 * text and date repeat.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "orvanta/engine/date_operations.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_edits.h"
#include "support/date_printer.h"
#include "support/holiday_text_scan.h"
#include "support/long_year_labels.h"

namespace orvanta {
namespace {

Date D(int y, unsigned m, unsigned d) {
  return Date::FromCivil(y, m, d);
}

// Split cuts at the first two bars only, so "1|2|3|4" keeps "3|4" as its third part. One bar is
// enough ("17|" gives the weekend part alone), but text with no bar gives three empty parts.
// Joined puts both bars back, so even empty parts join to "||".
TEST(HolidayPartsTest, SplitsAtTheFirstTwoBars) {
  struct Row {
    const char* text;
    HolidayParts parts;
  } const rows[] = {
      {"17|", {"17", "", ""}},
      {"17|7/4,12/25,|;2000:1/3,", {"17", "7/4,12/25,", ";2000:1/3,"}},
      {"17,7/4,12/25", {"", "", ""}},
      {"", {"", "", ""}},
      {"||", {"", "", ""}},
      {"1|2|3|4", {"1", "2", "3|4"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(HolidayParts::Split(row.text), row.parts);
  }
  EXPECT_EQ((HolidayParts{"", "", ""}).Joined(), "||");
}

// In these rows an every-year entry counts only as a whole "m/d," with its comma and without
// leading zeros. So "11/4," never answers 1/4, and "12/5," never answers 2/5. Year labels compare
// as whole numbers: ";1500:" never serves 500, and the order of the labels does not matter.
TEST(HolidayCalendarTest, AnswersTheDocumentedCases) {
  struct Row {
    const char* text;
    Date date;
    bool holiday;
  } const rows[] = {
      {"17|", D(2000, 1, 2), true},             // Sunday
      {"17|", D(2000, 1, 3), false},            // Monday
      {"17|7/4,12/25,|", D(1776, 7, 4), true},  // every year
      {"17|7/4,12/25,|", D(2000, 12, 25), true},
      {"|11/4,|", D(2000, 1, 4), false},  // never inside a longer entry
      {"|12/5,|", D(2000, 2, 5), false},
      {"|11/1,|", D(2000, 1, 1), false},
      {"17||;2000:7/5,;2001:1/2,", D(2000, 7, 5), true},
      {"17||;2000:7/5,;2001:1/2,", D(2001, 1, 2), true},
      {"17||;2000:7/5,;2001:1/2,", D(2001, 7, 5), false},
      {"||;1500:3/3,;500:3/4,", D(500, 3, 4), true},
      {"||;1500:3/3,;500:3/4,", D(500, 3, 3), false},
      {"||;1500:3/3,;500:3/4,", D(1500, 3, 3), true},
      {"||;1500:3/3,;500:3/4,", D(1500, 3, 4), false},
      {"17,7/4,12/25", D(2000, 7, 4), false},  // no bar: nothing at all
      {"17|7/4|", D(2000, 7, 4), false},       // entry without its comma
      {"17|07/04,|", D(2000, 7, 4), false},    // leading zeros
      {"||2000:1/3,2001:1/4,", D(2000, 1, 3), true},
      {"||2000:1/3,2001:1/4,", D(2000, 1, 4), false},  // ":" of another label
  };
  for (const Row& row : rows) {
    // The trace names both the text and the date, so a failing row can be told apart from the
    // others sharing its text.
    SCOPED_TRACE(std::string(row.text) + " " + ToIsoString(row.date));
    EXPECT_EQ(HolidayCalendar(row.text).IsDateAHoliday(row.date), row.holiday);
  }
}

// The segment is taken up to and including the next ";" (so 2000 yields "7/5,;"), and the last
// label has none. A year with no label yields an empty segment. IsHolidayOrWeekend takes such a
// segment directly; "17/5,;" does not answer 7/5 because that entry is longer.
TEST(HolidayCalendarTest, HolidaysForYearTakesTheSegmentWithItsSemicolon) {
  EXPECT_EQ(HolidaysForYear(";2000:7/5,;2001:1/2,", 2000), "7/5,;");
  EXPECT_EQ(HolidaysForYear(";2000:7/5,;2001:1/2,", 2001), "1/2,");
  EXPECT_EQ(HolidaysForYear(";1500:3/3,", 500), "");
  const HolidayCalendar calendar("17||");
  EXPECT_TRUE(calendar.IsHolidayOrWeekend(D(2000, 7, 5), "7/5,;"));
  EXPECT_FALSE(calendar.IsHolidayOrWeekend(D(2000, 7, 5), "17/5,;"));
}

// A date that is already a work day comes back unchanged; 1999-12-31 is a Friday. Malformed text
// marks nothing, so even a Saturday stays. In the last row the forward step skips 1/1 and 1/2 from
// 2000's own list, landing on 1/3; the backward step finds 12/30.
TEST(WorkDayTest, StepsOverWeekendsAndHolidays) {
  struct Row {
    const char* text;
    Date from;
    Date next;
    Date previous;
  } const rows[] = {
      {"17|", D(2000, 1, 1), D(2000, 1, 3), D(1999, 12, 31)},
      {"17|", D(2000, 1, 2), D(2000, 1, 3), D(1999, 12, 31)},
      {"17|1/1,|", D(2000, 1, 1), D(2000, 1, 3), D(1999, 12, 31)},
      {"17|1/1,|", D(1999, 12, 31), D(1999, 12, 31), D(1999, 12, 31)},
      {"17,7/4,12/25", D(2000, 1, 1), D(2000, 1, 1), D(2000, 1, 1)},
      // Crossing a year end looks up the next year's own list.
      {"||;1999:12/31,;2000:1/1,1/2,", D(1999, 12, 31), D(2000, 1, 3), D(1999, 12, 30)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " " + ToIsoString(row.from));
    const HolidayCalendar calendar(row.text);
    EXPECT_EQ(calendar.NextWorkDay(row.from), row.next);
    EXPECT_EQ(calendar.PreviousWorkDay(row.from), row.previous);
  }
}

// A default calendar skips Saturday 1/1 and Sunday 1/2 here, and the 0.5 day fraction carries over
// to the Monday it lands on. A Monday start comes back as it is.
TEST(WorkDayTest, KeepsTheTimeOfDay) {
  const HolidayCalendar calendar;
  const Date saturdayNoon = Date::FromSerial(D(2000, 1, 1).Serial(), 0.5);
  EXPECT_EQ(calendar.NextWorkDay(saturdayNoon), Date::FromSerial(D(2000, 1, 3).Serial(), 0.5));
  const Date mondayNoon = Date::FromSerial(D(2000, 1, 3).Serial(), 0.5);
  EXPECT_EQ(calendar.PreviousWorkDay(mondayNoon), mondayNoon);
}

// All seven weekday digits are weekend days, so no step could ever end. Both directions throw
// NoWorkDayError instead of searching.
TEST(WorkDayTest, RefusesWhenNoWorkDayCanExist) {
  const HolidayCalendar calendar("7136524|");
  EXPECT_THROW(calendar.NextWorkDay(D(2000, 1, 3)), NoWorkDayError);
  EXPECT_THROW(calendar.PreviousWorkDay(D(2000, 1, 3)), NoWorkDayError);
}

TEST(WorkDayTest, StoppingAtTheEndsOfTheDateRangeIsARangeError) {
  // 9999-12-31 is a Friday, 0100-01-01 a Friday as well.
  EXPECT_THROW(HolidayCalendar("6|").NextWorkDay(D(9999, 12, 31)), DateRangeError);
  EXPECT_THROW(HolidayCalendar("6|").PreviousWorkDay(D(100, 1, 1)), DateRangeError);
  EXPECT_EQ(HolidayCalendar("7|").NextWorkDay(D(9999, 12, 31)), D(9999, 12, 31));
}

// The return value is the state after the toggle: true when the day became a weekend day. Taking
// Sunday out of "17" and putting it back appends its digit, so the part reads "71".
TEST(HolidayEditsTest, ToggleWeekendDay) {
  HolidayParts parts = HolidayParts::Split("");
  EXPECT_TRUE(ToggleWeekendDay(parts, D(2000, 1, 1)));  // Saturday
  EXPECT_EQ(parts.Joined(), "7||");
  EXPECT_FALSE(ToggleWeekendDay(parts, D(2000, 1, 1)));
  EXPECT_EQ(parts.Joined(), "||");

  parts = HolidayParts::Split("17|");
  EXPECT_FALSE(ToggleWeekendDay(parts, D(2000, 1, 2)));  // Sunday
  EXPECT_TRUE(ToggleWeekendDay(parts, D(2000, 1, 2)));
  EXPECT_EQ(parts.weekendDays, "71");
}

// Malformed text splits to empty parts, so the toggle starts from nothing and the old weekend "17"
// is lost. A new entry is appended, and "1/1," is found on its own even right after "11/1,".
TEST(HolidayEditsTest, ToggleStandardHoliday) {
  HolidayParts parts = HolidayParts::Split("17,7/4,12/25");
  EXPECT_TRUE(ToggleStandardHoliday(parts, D(2000, 12, 25)));
  EXPECT_EQ(parts.Joined(), "|12/25,|");

  parts = HolidayParts::Split("|11/1,|");
  EXPECT_TRUE(ToggleStandardHoliday(parts, D(2000, 1, 1)));
  EXPECT_EQ(parts.standardHolidays, "11/1,1/1,");
  EXPECT_FALSE(ToggleStandardHoliday(parts, D(2000, 1, 1)));
  EXPECT_EQ(parts.standardHolidays, "11/1,");
}

// Each step carries the state after the toggle and the whole year part. New labels are appended in
// order of first use, not by year. In these steps an added date lands ahead of the entries already
// under its label. Removing the last entry leaves the bare label.
TEST(HolidayEditsTest, ToggleYearHoliday) {
  HolidayParts parts;
  struct Step {
    Date date;
    bool state;
    const char* years;
  } const steps[] = {
      {D(2000, 12, 25), true, ";2000:12/25,"},
      {D(2000, 1, 1), true, ";2000:1/1,12/25,"},
      {D(2001, 7, 4), true, ";2000:1/1,12/25,;2001:7/4,"},
      {D(2000, 12, 25), false, ";2000:1/1,;2001:7/4,"},
      {D(2001, 7, 4), false, ";2000:1/1,;2001:"},  // the bare label stays
      {D(500, 3, 4), true, ";2000:1/1,;2001:;500:3/4,"},
      {D(1500, 3, 3), true, ";2000:1/1,;2001:;500:3/4,;1500:3/3,"},
      {D(500, 3, 3), true, ";2000:1/1,;2001:;500:3/3,3/4,;1500:3/3,"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(ToIsoString(step.date));
    EXPECT_EQ(ToggleYearHoliday(parts, step.date), step.state);
    EXPECT_EQ(parts.yearHolidays, step.years);
  }
}

// Without ";" each label's segment runs to the end, so every segment holds
// the entries of all the labels after it; the index is still built in one
// pass (the benchmark shows the time).
TEST(HolidayIndexTest, LabelsWithoutSemicolonsOwnEverythingAfterThem) {
  const HolidayCalendar calendar(testing::LongYearLabelsText());
  // 100 labels the first run; 12/31 stands only at the very end.
  EXPECT_TRUE(calendar.IsDateAHoliday(D(100, 12, 31)));
  EXPECT_TRUE(calendar.IsDateAHoliday(D(9999, 12, 31)));
  EXPECT_TRUE(calendar.IsDateAHoliday(D(5000, 3, 3)));
  // 12/30 is never an entry: days run 1..28 and only 12/31 goes beyond.
  EXPECT_FALSE(calendar.IsDateAHoliday(D(5000, 12, 30)));
}

// Random texts made of the pieces that matter to the rule, and dates that
// hit them, answered by the index and by a literal scan of the text.
std::string RandomHolidayText(std::mt19937& random) {
  // The pieces mix well-formed entries and labels with stray separators, leading zeros, impossible
  // months and days, entries without a comma, and labels with and without ";".
  static const std::vector<std::string> kPieces = {
      "1",     "7",      "17",    "|",      "|",    ",",      ";",      ":",     "/",
      "0",     "x",      " ",     "1/1,",   "7/4,", "12/25,", "11/4",   "1/4,",  "2/5,",
      "12/5,", "07/04,", "2000:", "2001:",  "500:", "1500:",  ";2000:", ";500:", "2/29,",
      "1/31,", "100:",   "9999:", "12/31,", "3/3,", "3/4,",   "1/40,",  "13/1,", "0/1,"};
  std::uniform_int_distribution<std::size_t> piece(0, kPieces.size() - 1);
  // A length of zero is possible, so empty text is probed too.
  std::uniform_int_distribution<int> length(0, 24);
  std::string text;
  for (int i = length(random); i > 0; --i) text += kPieces[piece(random)];
  return text;
}

Date RandomDate(std::mt19937& random) {
  // The years include both ends of the valid range and the years written in the pieces' labels, so
  // probes can hit labelled lists.
  static const int kYears[] = {100, 500, 1500, 1999, 2000, 2001, 9999};
  std::uniform_int_distribution<std::size_t> year(0, std::size(kYears) - 1);
  std::uniform_int_distribution<unsigned> month(1, 12);
  std::uniform_int_distribution<unsigned> day(1, 31);
  const std::chrono::year_month ym{std::chrono::year{kYears[year(random)]},
                                   std::chrono::month{month(random)}};
  // The month's last day comes from chrono and caps the drawn day, so a draw of 31 in February
  // 2000 gives 29. A first draw that is a multiple of five forces day 4, often enough to hit the
  // "1/4," and "3/4," pieces; otherwise a second draw is used.
  const unsigned last = static_cast<unsigned>((ym / std::chrono::last).day());
  return Date::FromCivil(static_cast<int>(ym.year()), static_cast<unsigned>(ym.month()),
                         std::min(day(random) % 5 == 0 ? 4U : day(random), last));
}

TEST(HolidayIndexTest, AgreesWithTheTextRuleOnRandomTexts) {
  // The fixed seed makes every run draw the same texts and dates. ASSERT stops at the first
  // disagreement and prints the text and the date.
  std::mt19937 random(20261213);
  for (int round = 0; round < 20000; ++round) {
    const std::string text = RandomHolidayText(random);
    const HolidayCalendar calendar(text);
    const testing::HolidayTextScan scan(text);
    for (int probe = 0; probe < 20; ++probe) {
      const Date d = RandomDate(random);
      ASSERT_EQ(calendar.IsDateAHoliday(d), scan.IsDateAHoliday(d))
          << "text \"" << text << "\" date " << ToIsoString(d);
    }
  }
}

}  // namespace
}  // namespace orvanta
