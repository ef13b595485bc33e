#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

HeadlessGrid::HeadlessGrid(HeadlessBackend& backend, std::string name, int rows, int cols)
    : HeadlessWidget(backend, std::move(name)) {
  InitCells(rows, cols, kDefaultColWidth, kDefaultRowHeight);
}

void HeadlessGrid::UserClick(int row, int col, int shift) {
  CheckRow(row);
  CheckCol(col);
  const InputScope input(*this, shift);
  MoveTo(row, col);
  Raise(events.click);
}

void HeadlessGrid::UserArrowKey(int keyCode, int shift) {
  {
    const InputScope input(*this, shift);
    if (!MoveByArrow(keyCode)) {
      throw std::invalid_argument(name_ + ": " + std::to_string(keyCode) +
                                  " is not an arrow key (37 to 40)");
    }
  }
  Raise(events.keyUp, KeyEvent{keyCode, shift});
}

void HeadlessGrid::UserDrag(int fromRow, int fromCol, int toRow, int toCol) {
  CheckRow(fromRow);
  CheckCol(fromCol);
  CheckRow(toRow);
  CheckCol(toCol);
  const InputScope input(*this, 0);
  MoveTo(fromRow, fromCol);
  // The cells a straight line from one centre to the other crosses, each
  // once: as many steps as the longer side has cells.
  const int steps = std::max(std::abs(toRow - fromRow), std::abs(toCol - fromCol));
  int lastRow = fromRow;
  int lastCol = fromCol;
  for (int step = 1; step <= steps; ++step) {
    const int row = fromRow + (toRow - fromRow) * step / steps;
    const int col = fromCol + (toCol - fromCol) * step / steps;
    if (row == lastRow && col == lastCol) continue;
    lastRow = row;
    lastCol = col;
    Raise(events.dragOver, row, col);
  }
  if (steps == 0) Raise(events.click);
}

void HeadlessGrid::UserKeyUp(int keyCode, int shift) {
  Raise(events.keyUp, KeyEvent{keyCode, shift});
}

void HeadlessGrid::UserWheel(int notches, int shift) {
  if (notches != 0) Raise(events.wheel, WheelEvent{notches, shift});
}

void HeadlessGrid::UserMouseUp(int button, int shift, Twips x, Twips y) {
  Raise(events.mouseUp, MouseEvent{button, shift, x, y});
}

std::string HeadlessGrid::ToString() const {
  std::string text;
  for (int r = 0; r < Rows(); ++r) {
    for (int c = 0; c < Cols(); ++c) {
      const GridCell& cell = Cell(r, c);
      std::string shown = cell.italic ? "/" + cell.text + "/" : cell.text;
      if (cell.framed) shown = "*" + shown;
      if (cell.inSelection) shown = "=" + shown;
      if (r == Row() && c == Col()) shown = "[" + shown + "]";
      if (c > 0) text += ' ';
      text += shown;
    }
    text += '\n';
  }
  return text;
}

}  // namespace orvanta::toolkit::headless
