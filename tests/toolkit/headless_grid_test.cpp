#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {
namespace {

using Log = std::vector<std::string>;

// A 3 x 4 grid whose every event is written to a log with the current cell
// as the handler sees it.
class GridTest : public ::testing::Test {
 protected:
  GridTest() : owned_(backend_.CreateGrid("CalGrid", 3, 4)), grid_(*backend_.FindGrid("CalGrid")) {
    grid_.events.leaveCell = [this] { Note("leave"); };
    grid_.events.enterCell = [this] { Note("enter"); };
    grid_.events.click = [this] { Note("click"); };
    grid_.events.keyUp = [this](const KeyEvent& key) {
      Note("keyup " + std::to_string(key.keyCode) + " " + std::to_string(key.shift));
    };
    grid_.events.arrowPastEdge = [this](int keyCode) {
      Note("pastedge " + std::to_string(keyCode));
    };
    grid_.events.wheel = [this](const WheelEvent& wheel) {
      Note("wheel " + std::to_string(wheel.notches) + " " + std::to_string(wheel.shift));
    };
    grid_.events.mouseUp = [this](const MouseEvent& mouse) {
      Note("mouseup " + std::to_string(mouse.button) + " " + std::to_string(mouse.shift) + " " +
           std::to_string(static_cast<int>(mouse.x)) + " " +
           std::to_string(static_cast<int>(mouse.y)));
    };
  }

  void Note(const std::string& what) {
    log_.push_back(what + " " + std::to_string(grid_.Row()) + "," + std::to_string(grid_.Col()));
  }

  // Puts the current cell at (row, col) without logging the move.
  void StartAt(int row, int col) {
    grid_.SetRow(row);
    grid_.SetCol(col);
    log_.clear();
  }

  HeadlessBackend backend_;
  std::unique_ptr<Grid> owned_;
  HeadlessGrid& grid_;
  Log log_;
};

TEST_F(GridTest, RaisesTheEventsOfEachKindOfInputInOrder) {
  struct Row {
    const char* name;
    int row, col;  // the current cell before
    std::function<void(HeadlessGrid&)> input;
    Log expected;
  } const rows[] = {
      {"SetRow moves", 1, 1, [](HeadlessGrid& g) { g.SetRow(2); }, {"leave 1,1", "enter 2,1"}},
      {"SetCol moves", 1, 1, [](HeadlessGrid& g) { g.SetCol(3); }, {"leave 1,1", "enter 1,3"}},
      {"SetRow to the same row", 1, 1, [](HeadlessGrid& g) { g.SetRow(1); }, {}},
      {"SetCol to the same column", 1, 1, [](HeadlessGrid& g) { g.SetCol(1); }, {}},
      {"click on another cell",
       0,
       0,
       [](HeadlessGrid& g) { g.UserClick(2, 3); },
       {"leave 0,0", "enter 2,3", "click 2,3"}},
      {"click on the current cell",
       2,
       3,
       [](HeadlessGrid& g) { g.UserClick(2, 3); },
       {"click 2,3"}},
      {"up",
       1,
       1,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyUp); },
       {"leave 1,1", "enter 0,1", "keyup 38 0 0,1"}},
      {"down",
       1,
       1,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyDown); },
       {"leave 1,1", "enter 2,1", "keyup 40 0 2,1"}},
      {"left",
       1,
       1,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyLeft); },
       {"leave 1,1", "enter 1,0", "keyup 37 0 1,0"}},
      {"right",
       1,
       1,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyRight); },
       {"leave 1,1", "enter 1,2", "keyup 39 0 1,2"}},
      {"up at the top edge",
       0,
       2,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyUp); },
       {"pastedge 38 0,2", "keyup 38 0 0,2"}},
      {"down at the bottom edge",
       2,
       2,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyDown); },
       {"pastedge 40 2,2", "keyup 40 0 2,2"}},
      {"left at the left edge",
       1,
       0,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyLeft); },
       {"pastedge 37 1,0", "keyup 37 0 1,0"}},
      {"right at the right edge (no wrap)",
       1,
       3,
       [](HeadlessGrid& g) { g.UserArrowKey(kKeyRight); },
       {"pastedge 39 1,3", "keyup 39 0 1,3"}},
      {"keypad plus",
       1,
       1,
       [](HeadlessGrid& g) { g.UserKeyUp(kKeyAdd, kShiftKey | kCtrlKey); },
       {"keyup 107 3 1,1"}},
      {"page down",
       1,
       1,
       [](HeadlessGrid& g) { g.UserKeyUp(kKeyPageDown, 0); },
       {"keyup 34 0 1,1"}},
      {"wheel towards the user, two notches",
       1,
       1,
       [](HeadlessGrid& g) { g.UserWheel(-2, kCtrlKey); },
       {"wheel -2 2 1,1"}},
      {"wheel without a notch", 1, 1, [](HeadlessGrid& g) { g.UserWheel(0); }, {}},
      {"mouse up",
       1,
       1,
       [](HeadlessGrid& g) { g.UserMouseUp(kRightButton, 0, 1505, 352); },
       {"mouseup 2 0 1505 352 1,1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    StartAt(row.row, row.col);
    row.input(grid_);
    EXPECT_EQ(log_, row.expected);
  }
}

TEST_F(GridTest, HandlersMayMoveTheCellAgain) {
  // The control's EnterCell refuses some cells by moving back; the Click
  // that follows sees where the handlers left the cell.
  grid_.events.enterCell = [this] {
    Note("enter");
    if (grid_.Row() == 2) grid_.SetRow(0);
  };
  grid_.UserClick(2, 3);
  EXPECT_EQ(log_, (Log{"leave 0,0", "enter 2,3", "leave 2,3", "enter 0,3", "click 0,3"}));
  EXPECT_EQ(grid_.Row(), 0);
  EXPECT_EQ(grid_.Col(), 3);
}

TEST_F(GridTest, AHandlerMayReplaceItself) {
  int calls = 0;
  // The captured text puts the handler on the heap, where running it after
  // it was replaced would read freed memory.
  grid_.events.click = [this, &calls, what = std::string(64, 'x')] {
    grid_.events.click = nullptr;
    ++calls;
    grid_.SetCol(static_cast<int>(what.size() % 3));
  };
  grid_.UserClick(0, 0);
  grid_.UserClick(0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log_, (Log{"leave 0,0", "enter 0,1", "leave 0,1", "enter 0,0"}));
}

TEST_F(GridTest, ALeaveCellHandlerMayMakeTheMoveItself) {
  bool moved = false;
  grid_.events.leaveCell = [this, &moved] {
    Note("leave");
    if (!std::exchange(moved, true)) grid_.SetRow(2);
  };
  grid_.SetRow(2);
  EXPECT_EQ(log_, (Log{"leave 0,0", "leave 0,0", "enter 2,0"}));
}

TEST_F(GridTest, RefusesCellsOutsideTheGridAndChangesNothing) {
  StartAt(1, 2);
  grid_.SetText("kept");
  struct Row {
    const char* name;
    std::function<void(HeadlessGrid&)> input;
  } const rows[] = {
      {"row -1", [](HeadlessGrid& g) { g.SetRow(-1); }},
      {"row 3", [](HeadlessGrid& g) { g.SetRow(3); }},
      {"column 4", [](HeadlessGrid& g) { g.SetCol(4); }},
      {"click below", [](HeadlessGrid& g) { g.UserClick(3, 0); }},
      {"click right", [](HeadlessGrid& g) { g.UserClick(0, 4); }},
      {"column width", [](HeadlessGrid& g) { g.SetColWidth(4, 10); }},
      {"row height", [](HeadlessGrid& g) { g.SetRowHeight(-1, 10); }},
      {"column position", [](HeadlessGrid& g) { (void)g.ColPos(4); }},
      {"cell", [](HeadlessGrid& g) { (void)g.CellAt(3, 0); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_THROW(row.input(grid_), std::out_of_range);
  }
  EXPECT_THROW(grid_.UserArrowKey(kKeyAdd), std::invalid_argument);
  EXPECT_TRUE(log_.empty());
  EXPECT_EQ(grid_.Row(), 1);
  EXPECT_EQ(grid_.Col(), 2);
  EXPECT_EQ(grid_.CellAt(1, 2).text, "kept");

  try {
    grid_.SetRow(3);
    ADD_FAILURE() << "row 3 was taken";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "CalGrid: row 3 is outside 0..2");
  }
  EXPECT_THROW(backend_.CreateGrid("Empty", 0, 7), std::invalid_argument);
}

TEST_F(GridTest, EdgesAreTheSumsOfTheSizesBefore) {
  EXPECT_EQ(grid_.ColPos(0), 0);
  EXPECT_EQ(grid_.ColPos(3), 3 * HeadlessGrid::kDefaultColWidth);
  EXPECT_EQ(grid_.RowPos(2), 2 * HeadlessGrid::kDefaultRowHeight);

  const Twips widths[] = {465, 465.5f, 0.25f, 555};
  for (int c = 0; c < 4; ++c) grid_.SetColWidth(c, widths[c]);
  grid_.SetRowHeight(0, 352);
  grid_.SetRowHeight(1, 351.5f);
  const Twips colPos[] = {0, 465, 930.5f, 930.75f};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(grid_.ColWidth(c), widths[c]);
    EXPECT_EQ(grid_.ColPos(c), colPos[c]) << "column " << c;
  }
  EXPECT_EQ(grid_.RowPos(1), 352);
  EXPECT_EQ(grid_.RowPos(2), 703.5f);
}

TEST_F(GridTest, CellPropertiesActOnTheCurrentCell) {
  StartAt(1, 2);
  grid_.SetText("7");
  grid_.SetCellForeColor(0x808080);
  grid_.SetCellBackColor(0xC0C0C0);
  grid_.SetCellFontItalic(true);
  grid_.SetCellAlignment(kAlignCentre);
  EXPECT_EQ(grid_.CellAt(1, 2), (GridCell{"7", 0x808080, 0xC0C0C0, true, kAlignCentre}));
  EXPECT_EQ(grid_.CellAt(1, 1), GridCell{});
  grid_.SetCol(0);
  grid_.SetText("6");
  EXPECT_EQ(grid_.ToString(), "   \n[6]  /7/ \n   \n");
}

TEST_F(GridTest, PaintsOnceForEachChangeOrOnceForABatch) {
  struct Row {
    const char* name;
    std::function<void(HeadlessGrid&)> input;
    int paints;
  } const rows[] = {
      {"a new text", [](HeadlessGrid& g) { g.SetText("1"); }, 1},
      {"the same text", [](HeadlessGrid& g) { g.SetText(""); }, 0},
      {"a move and a colour", [](HeadlessGrid& g) { g.SetRow(1), g.SetCellBackColor(0); }, 2},
      {"a column width", [](HeadlessGrid& g) { g.SetColWidth(0, 1); }, 1},
      {"a batch",
       [](HeadlessGrid& g) {
         g.SetRedraw(false);
         g.SetText("1"), g.SetCol(1), g.SetText("2"), g.SetRowHeight(0, 9);
         g.SetRedraw(true);
       },
       1},
      {"an empty batch",
       [](HeadlessGrid& g) {
         g.SetRedraw(false);
         g.SetText("");
         g.SetRedraw(true);
       },
       0},
      {"a batch then a change",
       [](HeadlessGrid& g) {
         g.SetRedraw(false), g.SetText("1"), g.SetRedraw(true);
         g.SetRedraw(true);
         g.SetText("2");
       },
       2},
      {"a batch not yet ended", [](HeadlessGrid& g) { g.SetRedraw(false), g.SetText("1"); }, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HeadlessGrid grid(backend_, "HeadGrid", 2, 2);
    row.input(grid);
    EXPECT_EQ(grid.PaintCount(), row.paints);
  }
}

}  // namespace
}  // namespace orvanta::toolkit::headless
