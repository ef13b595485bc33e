// What a selection mode selects around a date: each period from the
// record's own bounds, and the date alone where the calendar has no such
// period.
#include "orvanta/engine/selection_span.h"

#include <gtest/gtest.h>

#include "orvanta/engine/statistics.h"
#include "tests/engine/test_support.h"

namespace orvanta {
namespace {

using test::D;

TEST(SelectionSpan, PeriodsComeFromTheRecordAndTheRestIsTheDateItself) {
  // Fiscal 4-4-5 from Sunday 28 December 2025.
  const auto record = ComputeStatistics(D(2026, 3, 28), CalendarSettings{}).statistics;
  const struct {
    SelectionMode mode;
    DateSpan span;
  } cases[] = {
      {SelectionMode::SingleDate, {D(2026, 3, 28), D(2026, 3, 28)}},
      {SelectionMode::DateRange, {D(2026, 3, 28), D(2026, 3, 28)}},
      {SelectionMode::Week, {D(2026, 3, 22), D(2026, 3, 28)}},
      {SelectionMode::Month, {D(2026, 2, 22), D(2026, 3, 28)}},
      {SelectionMode::Quarter, {D(2025, 12, 28), D(2026, 3, 28)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(PeriodSpan(record, c.mode), c.span);
  }
}

// Thirteen periods make no quarters: the record's quarter dates are zero,
// and a quarter selection keeps to the date rather than to 30 December 1899.
TEST(SelectionSpan, AYearOfThirteenPeriodsSelectsTheDateForAQuarter) {
  CalendarSettings settings;
  settings.lengthOfFiscalMonth = LengthOfFiscalMonth::Thirteen_x_Four;
  const auto record = ComputeStatistics(D(2026, 5, 1), settings).statistics;
  ASSERT_EQ(record.QuarterNumber, 0);
  EXPECT_EQ(PeriodSpan(record, SelectionMode::Quarter), (DateSpan{D(2026, 5, 1), D(2026, 5, 1)}));
  EXPECT_EQ(PeriodSpan(record, SelectionMode::Month).first, record.BeginMonth);
}

}  // namespace
}  // namespace orvanta
