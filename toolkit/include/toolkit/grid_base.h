// GridBase: the cell model every backend's grid shares, written once so
// that the backends differ only in how they show the grid and take input.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "grid.h"

namespace orvanta::toolkit {

// Rows, columns, the current cell with its LeaveCell/EnterCell moves, the
// cells, sizes and the Redraw switch. A backend adds the Widget part, calls
// InitCells in its constructor and shows changes in ShowChanges.
class GridBase : public Grid {
 public:
  int Rows() const override { return rows_; }
  int Cols() const override { return cols_; }
  int Row() const override { return row_; }
  int Col() const override { return col_; }
  void SetRow(int row) override;
  void SetCol(int col) override;
  void SetText(std::string text) override;
  void SetCellForeColor(Colour colour) override;
  void SetCellBackColor(Colour colour) override;
  void SetCellFontItalic(bool italic) override;
  void SetCellAlignment(int alignment) override;
  void SetCellFramed(bool framed) override;
  void SetCellInSelection(bool inSelection) override;
  int InputModifiers() const override { return inputModifiers_; }
  Twips ColWidth(int col) const override;
  Twips RowHeight(int row) const override;
  void SetColWidth(int col, Twips width) override;
  void SetRowHeight(int row, Twips height) override;
  Twips ColPos(int col) const override;
  Twips RowPos(int row) const override;
  bool Redraw() const override { return redraw_; }
  void SetRedraw(bool redraw) override;
  GridCell CellAt(int row, int col) const override;

 protected:
  GridBase() = default;

  // At least one row and one column, else std::invalid_argument naming the
  // grid. Every cell empty, every column and row of the default size.
  void InitCells(int rows, int cols, Twips defaultColWidth, Twips defaultRowHeight);

  // std::out_of_range naming the grid unless the index is inside it.
  void CheckRow(int row) const;
  void CheckCol(int col) const;

  // Makes (row, col) the current cell: LeaveCell, the move, EnterCell;
  // nothing when it is current already.
  void MoveTo(int row, int col);
  // Moves one cell as an arrow key (kKeyLeft .. kKeyDown) does; at the
  // grid's edge nothing moves and ArrowPastEdge is raised instead. False,
  // and nothing happens, for any other key.
  bool MoveByArrow(int keyCode);

  // Holds the modifiers of one input for its lifetime (InputModifiers).
  class InputScope {
   public:
    InputScope(GridBase& grid, int modifiers) : grid_(grid) { grid_.inputModifiers_ = modifiers; }
    ~InputScope() { grid_.inputModifiers_ = 0; }
    InputScope(const InputScope&) = delete;
    InputScope& operator=(const InputScope&) = delete;

   private:
    GridBase& grid_;
  };

  // A cell without checks, for painting.
  const GridCell& Cell(int row, int col) const { return cells_[CellIndex(row, col)]; }

  // Shows what changed: called for each change while Redraw is True, and
  // once when Redraw turns True after changes made while it was False. A
  // change is a cell's look, a column width, a row height or a move of the
  // current cell; a write that keeps the value is none.
  virtual void ShowChanges() = 0;

 private:
  std::size_t CellIndex(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col);
  }
  GridCell& Current() { return cells_[CellIndex(row_, col_)]; }
  void Changed();
  template <typename T>
  void Assign(T& field, T value);

  int rows_ = 0;
  int cols_ = 0;
  int row_ = 0;
  int col_ = 0;
  bool redraw_ = true;
  bool dirty_ = false;
  int inputModifiers_ = 0;
  std::vector<GridCell> cells_;
  std::vector<Twips> colWidths_;
  std::vector<Twips> rowHeights_;
};

}  // namespace orvanta::toolkit
