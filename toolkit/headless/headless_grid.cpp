#include <stdexcept>
#include <string>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

HeadlessGrid::HeadlessGrid(HeadlessBackend& backend, std::string name, int rows, int cols)
    : HeadlessWidget(backend, std::move(name)) {
  InitCells(rows, cols, kDefaultColWidth, kDefaultRowHeight);
}

void HeadlessGrid::UserClick(int row, int col) {
  CheckRow(row);
  CheckCol(col);
  MoveTo(row, col);
  Raise(events.click);
}

void HeadlessGrid::UserArrowKey(int keyCode) {
  if (!MoveByArrow(keyCode)) {
    throw std::invalid_argument(name_ + ": " + std::to_string(keyCode) +
                                " is not an arrow key (37 to 40)");
  }
  Raise(events.keyUp, KeyEvent{keyCode, 0});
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
      if (r == Row() && c == Col()) shown = "[" + shown + "]";
      if (c > 0) text += ' ';
      text += shown;
    }
    text += '\n';
  }
  return text;
}

}  // namespace orvanta::toolkit::headless
