#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

namespace {

void CheckIndex(const std::string& widget, const char* what, int index, int count) {
  if (index < 0 || index >= count) {
    throw std::out_of_range(widget + ": " + what + " " + std::to_string(index) + " is outside 0.." +
                            std::to_string(count - 1));
  }
}

}  // namespace

HeadlessGrid::HeadlessGrid(HeadlessBackend& backend, std::string name, int rows, int cols)
    : HeadlessWidgetBase(backend, std::move(name), *this), rows_(rows), cols_(cols) {
  if (rows < 1 || cols < 1) {
    throw std::invalid_argument(name_ + ": a grid needs at least one row and one column, not " +
                                std::to_string(rows) + " x " + std::to_string(cols));
  }
  cells_.resize(CellIndex(rows, 0));
  colWidths_.assign(static_cast<std::size_t>(cols), kDefaultColWidth);
  rowHeights_.assign(static_cast<std::size_t>(rows), kDefaultRowHeight);
}

void HeadlessGrid::CheckRow(int row) const {
  CheckIndex(name_, "row", row, rows_);
}
void HeadlessGrid::CheckCol(int col) const {
  CheckIndex(name_, "column", col, cols_);
}

void HeadlessGrid::SetRow(int row) {
  CheckRow(row);
  MoveTo(row, col_);
}

void HeadlessGrid::SetCol(int col) {
  CheckCol(col);
  MoveTo(row_, col);
}

void HeadlessGrid::MoveTo(int row, int col) {
  if (row == row_ && col == col_) return;
  Raise(events.leaveCell);
  // A LeaveCell handler may have made the move itself.
  if (row == row_ && col == col_) return;
  row_ = row;
  col_ = col;
  Changed();
  Raise(events.enterCell);
}

std::size_t HeadlessGrid::CellIndex(int row, int col) const {
  return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
         static_cast<std::size_t>(col);
}

GridCell& HeadlessGrid::Current() {
  return cells_[CellIndex(row_, col_)];
}

void HeadlessGrid::Changed() {
  if (redraw_) {
    ++paints_;
  } else {
    dirty_ = true;
  }
}

template <typename T>
void HeadlessGrid::Assign(T& field, T value) {
  if (field == value) return;
  field = std::move(value);
  Changed();
}

void HeadlessGrid::SetText(std::string text) {
  Assign(Current().text, std::move(text));
}
void HeadlessGrid::SetCellForeColor(Colour colour) {
  Assign(Current().foreColor, colour);
}
void HeadlessGrid::SetCellBackColor(Colour colour) {
  Assign(Current().backColor, colour);
}
void HeadlessGrid::SetCellFontItalic(bool italic) {
  Assign(Current().italic, italic);
}
void HeadlessGrid::SetCellAlignment(int alignment) {
  Assign(Current().alignment, alignment);
}

Twips HeadlessGrid::ColWidth(int col) const {
  CheckCol(col);
  return colWidths_[static_cast<std::size_t>(col)];
}

Twips HeadlessGrid::RowHeight(int row) const {
  CheckRow(row);
  return rowHeights_[static_cast<std::size_t>(row)];
}

void HeadlessGrid::SetColWidth(int col, Twips width) {
  CheckCol(col);
  Assign(colWidths_[static_cast<std::size_t>(col)], width);
}

void HeadlessGrid::SetRowHeight(int row, Twips height) {
  CheckRow(row);
  Assign(rowHeights_[static_cast<std::size_t>(row)], height);
}

// No grid lines: the edges are the running sums of the sizes before them.
Twips HeadlessGrid::ColPos(int col) const {
  CheckCol(col);
  return std::accumulate(colWidths_.begin(), colWidths_.begin() + col, Twips{0});
}

Twips HeadlessGrid::RowPos(int row) const {
  CheckRow(row);
  return std::accumulate(rowHeights_.begin(), rowHeights_.begin() + row, Twips{0});
}

void HeadlessGrid::SetRedraw(bool redraw) {
  if (redraw && !redraw_ && dirty_) ++paints_;
  if (redraw) dirty_ = false;
  redraw_ = redraw;
}

GridCell HeadlessGrid::CellAt(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  return cells_[CellIndex(row, col)];
}

void HeadlessGrid::UserClick(int row, int col) {
  CheckRow(row);
  CheckCol(col);
  MoveTo(row, col);
  Raise(events.click);
}

void HeadlessGrid::UserArrowKey(int keyCode) {
  int row = row_;
  int col = col_;
  switch (keyCode) {
    case kKeyUp:
      row = std::max(row - 1, 0);
      break;
    case kKeyDown:
      row = std::min(row + 1, rows_ - 1);
      break;
    case kKeyLeft:
      col = std::max(col - 1, 0);
      break;
    case kKeyRight:
      col = std::min(col + 1, cols_ - 1);
      break;
    default:
      throw std::invalid_argument(name_ + ": " + std::to_string(keyCode) +
                                  " is not an arrow key (37 to 40)");
  }
  MoveTo(row, col);
  Raise(events.keyUp, KeyEvent{keyCode, 0});
}

void HeadlessGrid::UserKeyUp(int keyCode, int shift) {
  Raise(events.keyUp, KeyEvent{keyCode, shift});
}

void HeadlessGrid::UserMouseUp(int button, int shift, Twips x, Twips y) {
  Raise(events.mouseUp, MouseEvent{button, shift, x, y});
}

std::string HeadlessGrid::ToString() const {
  std::string text;
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) {
      const GridCell& cell = cells_[CellIndex(r, c)];
      std::string shown = cell.italic ? "/" + cell.text + "/" : cell.text;
      if (r == row_ && c == col_) shown = "[" + shown + "]";
      if (c > 0) text += ' ';
      text += shown;
    }
    text += '\n';
  }
  return text;
}

}  // namespace orvanta::toolkit::headless
