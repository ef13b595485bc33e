// Layout and heading on the headless backend: places and sizes of the
// children, cell sizes, heading colours and weekday names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/view/calendar_harness.h"

namespace orvanta::view::test {
namespace {

using toolkit::Rect;
using toolkit::Twips;

std::vector<std::string> HeadingTexts(const toolkit::Grid& heading) {
  std::vector<std::string> texts;
  for (int c = 0; c < heading.Cols(); ++c) texts.push_back(heading.CellAt(0, c).text);
  return texts;
}

TEST(Layout, DefaultSize) {
  CalendarHarness h;  // 3345 x 2985
  const CalendarView& v = h.view;
  EXPECT_EQ(v.UpdnMonths().Bounds(), (Rect{30, 0, 240, 465}));
  EXPECT_EQ(v.CboMonths().Bounds(), (Rect{300, 63, 1505.25f, 315}));
  EXPECT_EQ(v.UpdnYears().Bounds(), (Rect{2101.5f, 0, 240, 465}));
  EXPECT_EQ(v.CboYears().Bounds(), (Rect{2341.5f, 63, 1003.5f, 315}));
  EXPECT_EQ(v.HeadGrid().Bounds(), (Rect{0, 450, 3345, 400}));
  EXPECT_EQ(v.CalGrid().Bounds(), (Rect{0, 810, 3345, 2175}));

  for (int c = 0; c < 6; ++c) EXPECT_EQ(v.HeadGrid().ColWidth(c), 465) << c;
  EXPECT_EQ(v.HeadGrid().ColWidth(6), 555);
  EXPECT_EQ(v.HeadGrid().RowHeight(0), 389);
  for (int c = 0; c < 6; ++c) EXPECT_EQ(v.CalGrid().ColWidth(c), 465) << c;
  EXPECT_EQ(v.CalGrid().ColWidth(6), 555);
  // 2175 / 6 - 11 is 351.5, which rounds to the even 352.
  for (int r = 0; r < 5; ++r) EXPECT_EQ(v.CalGrid().RowHeight(r), 352) << r;
  EXPECT_EQ(v.CalGrid().RowHeight(5), 415);
}

TEST(Layout, OtherSizesKeepTheRules) {
  CalendarHarness h;
  h.backend.SetScaleSize({7001, 4000});
  h.control.Resize();
  const CalendarView& v = h.view;
  EXPECT_EQ(v.CboMonths().Width(), 3150.45f);
  EXPECT_EQ(v.UpdnYears().Left(), 4660.7f);
  EXPECT_FLOAT_EQ(v.CboYears().Left() + v.CboYears().Width(), 7001);
  EXPECT_EQ(v.CalGrid().Top() + v.CalGrid().Height(), 4000);
  // Int(7001 / 7) - 12 = 988; the last column takes the rest.
  EXPECT_EQ(v.CalGrid().ColWidth(0), 988);
  EXPECT_EQ(v.CalGrid().ColWidth(6), 7001 - 6 * 988);
  // (4000 - 810) / 6 - 11 = 520.67, rounded to 521.
  EXPECT_EQ(v.CalGrid().RowHeight(0), 521);
  EXPECT_EQ(v.CalGrid().RowHeight(5), 3190 - 5 * 521);
}

// Every size of the grid, its rows and its columns, for a failure message.
std::vector<Twips> GridSizes(const toolkit::Grid& grid) {
  std::vector<Twips> sizes = {grid.Width(), grid.Height()};
  for (int c = 0; c < grid.Cols(); ++c) sizes.push_back(grid.ColWidth(c));
  for (int r = 0; r < grid.Rows(); ++r) sizes.push_back(grid.RowHeight(r));
  return sizes;
}

std::vector<Rect> ChildBounds(const CalendarView& v) {
  return {v.UpdnMonths().Bounds(), v.CboMonths().Bounds(), v.UpdnYears().Bounds(),
          v.CboYears().Bounds(),   v.HeadGrid().Bounds(),  v.CalGrid().Bounds()};
}

TEST(Layout, SizesBelowTheChildrenGoNoLowerThanZeroAndGrowBack) {
  const toolkit::Size sizes[] = {
      {0, 0},       // nothing at all
      {100, 100},   // smaller than the spinners
      {50, 2985},   // columns narrower than their border
      {3345, 700},  // the day grid above the heading's bottom
      {83, 872},    // just short of a column's and a row's border
  };
  const CalendarHarness fresh;
  CalendarHarness h;
  for (const toolkit::Size& size : sizes) {
    SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
    h.backend.SetScaleSize(size);
    h.control.Resize();
    for (const toolkit::Grid* grid : {&h.view.HeadGrid(), &h.view.CalGrid()}) {
      for (const Twips part : GridSizes(*grid)) EXPECT_GE(part, 0) << grid->Name();
    }
    EXPECT_GE(h.view.CboMonths().Width(), 0);
    EXPECT_GE(h.view.CboYears().Width(), 0);

    h.backend.SetScaleSize({3345, 2985});
    h.control.Resize();
    EXPECT_EQ(ChildBounds(h.view), ChildBounds(fresh.view));
    EXPECT_EQ(GridSizes(h.view.HeadGrid()), GridSizes(fresh.view.HeadGrid()));
    EXPECT_EQ(GridSizes(h.view.CalGrid()), GridSizes(fresh.view.CalGrid()));
  }
}

TEST(Layout, HeadingLettersFollowTheWidth) {
  struct Row {
    float width;
    std::vector<std::string> texts;
  };
  const Row rows[] = {
      {3100, {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}},
      {3101, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
      {6500, {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}},
      {6501, {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}},
  };
  CalendarHarness h;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.width);
    h.backend.SetScaleSize({row.width, 2985});
    h.control.Resize();
    EXPECT_EQ(HeadingTexts(h.view.HeadGrid()), row.texts);
  }
}

TEST(Layout, HeadingStartsOnTheFirstDayOfWeek) {
  CalendarHarness h;
  h.control.SetFirstDayOfWeek(2);
  h.ShowOn(D(2000, 1, 1));
  EXPECT_EQ(HeadingTexts(h.view.HeadGrid()),
            (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
  // Once shown, a new first day redraws the heading at once.
  h.control.SetFirstDayOfWeek(7);
  EXPECT_EQ(HeadingTexts(h.view.HeadGrid())[0], "Sat");
}

TEST(Layout, HeadingColoursShowAtTheNextResize) {
  CalendarHarness h;
  h.ShowOn(D(2000, 1, 1));
  const toolkit::GridCell before = h.view.HeadGrid().CellAt(0, 3);
  EXPECT_EQ(before.foreColor, 0x00FFFFu);
  EXPECT_EQ(before.backColor, 0x808080u);
  EXPECT_EQ(before.alignment, toolkit::kAlignCentre);

  h.control.SetHeadBackColor(0x123456);
  EXPECT_EQ(h.view.HeadGrid().CellAt(0, 3).backColor, 0x808080u);
  h.control.RefreshGrid(true);
  h.control.RefreshHeading();
  EXPECT_EQ(h.view.HeadGrid().CellAt(0, 3).backColor, 0x808080u);
  h.control.Resize();
  for (int c = 0; c < 7; ++c) EXPECT_EQ(h.view.HeadGrid().CellAt(0, c).backColor, 0x123456u);
}

TEST(Layout, FormattingTheDayGridLeavesItsCellAndGridBusy) {
  CalendarHarness h;
  h.ShowOn(D(2000, 1, 19));
  h.Days().UserArrowKey(toolkit::kKeyRight);
  const int row = h.Days().Row();
  const int col = h.Days().Col();
  const Date selected = h.Selected();
  h.log.lines.clear();

  h.backend.SetScaleSize({5000, 5000});
  h.control.Resize();
  EXPECT_EQ(h.Days().Row(), row);
  EXPECT_EQ(h.Days().Col(), col);
  EXPECT_FALSE(h.control.State().gridBusy);
  // The cursor's trip over the cells selected nothing.
  EXPECT_EQ(h.Selected(), selected);
  EXPECT_TRUE(h.log.lines.empty());
  for (int r = 0; r < 6; ++r) {
    for (int c = 0; c < 7; ++c) {
      EXPECT_EQ(h.Days().CellAt(r, c).alignment, toolkit::kAlignLeftTop);
    }
  }
  {
    // A caller's GridBusy survives the formatting.
    control::MirtCtl::GridBusyGuard busy(h.control);
    h.control.Resize();
    EXPECT_TRUE(h.control.State().gridBusy);
  }
}

}  // namespace
}  // namespace orvanta::view::test
