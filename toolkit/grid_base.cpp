#include "toolkit/grid_base.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace orvanta::toolkit {

namespace {

void CheckIndex(const std::string& widget, const char* what, int index, int count) {
  if (index < 0 || index >= count) {
    throw std::out_of_range(widget + ": " + what + " " + std::to_string(index) + " is outside 0.." +
                            std::to_string(count - 1));
  }
}

}  // namespace

void GridBase::InitCells(int rows, int cols, Twips defaultColWidth, Twips defaultRowHeight) {
  if (rows < 1 || cols < 1) {
    throw std::invalid_argument(Name() + ": a grid needs at least one row and one column, not " +
                                std::to_string(rows) + " x " + std::to_string(cols));
  }
  rows_ = rows;
  cols_ = cols;
  cells_.assign(CellIndex(rows, 0), GridCell{});
  colWidths_.assign(static_cast<std::size_t>(cols), defaultColWidth);
  rowHeights_.assign(static_cast<std::size_t>(rows), defaultRowHeight);
}

void GridBase::CheckRow(int row) const {
  CheckIndex(Name(), "row", row, rows_);
}
void GridBase::CheckCol(int col) const {
  CheckIndex(Name(), "column", col, cols_);
}

void GridBase::SetRow(int row) {
  CheckRow(row);
  MoveTo(row, col_);
}

void GridBase::SetCol(int col) {
  CheckCol(col);
  MoveTo(row_, col);
}

void GridBase::MoveTo(int row, int col) {
  if (row == row_ && col == col_) return;
  RaiseEvent(events.leaveCell);
  // A LeaveCell handler may have made the move itself.
  if (row == row_ && col == col_) return;
  row_ = row;
  col_ = col;
  Changed();
  RaiseEvent(events.enterCell);
}

bool GridBase::MoveByArrow(int keyCode) {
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
      return false;
  }
  if (row == row_ && col == col_) {
    RaiseEvent(events.arrowPastEdge, keyCode);
  } else {
    MoveTo(row, col);
  }
  return true;
}

void GridBase::Changed() {
  if (redraw_) {
    ShowChanges();
  } else {
    dirty_ = true;
  }
}

template <typename T>
void GridBase::Assign(T& field, T value) {
  if (field == value) return;
  field = std::move(value);
  Changed();
}

void GridBase::SetText(std::string text) {
  Assign(Current().text, std::move(text));
}
void GridBase::SetCellForeColor(Colour colour) {
  Assign(Current().foreColor, colour);
}
void GridBase::SetCellBackColor(Colour colour) {
  Assign(Current().backColor, colour);
}
void GridBase::SetCellFontItalic(bool italic) {
  Assign(Current().italic, italic);
}
void GridBase::SetCellAlignment(int alignment) {
  Assign(Current().alignment, alignment);
}
void GridBase::SetCellFramed(bool framed) {
  Assign(Current().framed, framed);
}

void GridBase::SetCellInSelection(bool inSelection) {
  Assign(Current().inSelection, inSelection);
}

Twips GridBase::ColWidth(int col) const {
  CheckCol(col);
  return colWidths_[static_cast<std::size_t>(col)];
}

Twips GridBase::RowHeight(int row) const {
  CheckRow(row);
  return rowHeights_[static_cast<std::size_t>(row)];
}

void GridBase::SetColWidth(int col, Twips width) {
  CheckCol(col);
  Assign(colWidths_[static_cast<std::size_t>(col)], width);
}

void GridBase::SetRowHeight(int row, Twips height) {
  CheckRow(row);
  Assign(rowHeights_[static_cast<std::size_t>(row)], height);
}

// No grid lines: the edges are the running sums of the sizes before them.
Twips GridBase::ColPos(int col) const {
  CheckCol(col);
  return std::accumulate(colWidths_.begin(), colWidths_.begin() + col, Twips{0});
}

Twips GridBase::RowPos(int row) const {
  CheckRow(row);
  return std::accumulate(rowHeights_.begin(), rowHeights_.begin() + row, Twips{0});
}

// While Redraw is False, changes are only remembered; turning it True shows
// them all at once.
void GridBase::SetRedraw(bool redraw) {
  const bool show = redraw && !redraw_ && dirty_;
  if (redraw) dirty_ = false;
  redraw_ = redraw;
  if (show) ShowChanges();
}

GridCell GridBase::CellAt(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  return cells_[CellIndex(row, col)];
}

}  // namespace orvanta::toolkit
