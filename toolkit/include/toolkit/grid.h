// Grid: a table of cells with one current cell, as the calendar's heading
// and day grid use it. The cell properties act on the current cell.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "events.h"
#include "widget.h"

namespace orvanta::toolkit {

enum CellAlignment : int { kAlignLeftTop = 0, kAlignCentre = 4 };

// What one cell shows.
struct GridCell {
  std::string text;
  Colour foreColor = 0;
  Colour backColor = 0xFFFFFF;
  bool italic = false;
  int alignment = kAlignLeftTop;
  // A mark of the cell's own, apart from the current cell's: a frame just
  // inside its edges in whichever of black and white stands out from the
  // colour the cell is painted in (the calendar marks today with it).
  bool framed = false;
  // Inside the band of selected days: painted filled in the selection's
  // colours, and said to be selected to screen readers.
  bool inSelection = false;

  bool operator==(const GridCell&) const = default;
};

// The grid's events, in the order a grid raises them: a move of the current
// cell (by the user or by writing Row or Col) raises LeaveCell while Row and
// Col still name the old cell, then EnterCell; a click raises Click after
// the LeaveCell and EnterCell of its move. An arrow key moves the current
// cell on its press (LeaveCell, EnterCell) and raises KeyUp on its release;
// an arrow whose move would leave the grid raises ArrowPastEdge with its
// key code instead of the move, the current cell staying. Wheel comes alone,
// once for each turn of at least one whole notch. A mouse moved with the
// left button held, from the cell it was pressed on, raises DragOver with
// each other cell it reaches; the current cell stays, and the release on
// another cell than the pressed one raises no Click.
struct GridEvents {
  std::function<void()> leaveCell;
  std::function<void()> enterCell;
  std::function<void()> click;
  std::function<void(const KeyEvent&)> keyUp;
  std::function<void(const MouseEvent&)> mouseUp;
  std::function<void(int keyCode)> arrowPastEdge;
  std::function<void(const WheelEvent&)> wheel;
  std::function<void(int row, int col)> dragOver;
};

class Grid : public Widget {
 public:
  virtual int Rows() const = 0;
  virtual int Cols() const = 0;

  // The current cell; writing moves it (LeaveCell, move, EnterCell) when it
  // changes.
  virtual int Row() const = 0;
  virtual int Col() const = 0;
  virtual void SetRow(int row) = 0;
  virtual void SetCol(int col) = 0;

  // Properties of the current cell.
  virtual void SetText(std::string text) = 0;
  virtual void SetCellForeColor(Colour colour) = 0;
  virtual void SetCellBackColor(Colour colour) = 0;
  virtual void SetCellFontItalic(bool italic) = 0;
  virtual void SetCellAlignment(int alignment) = 0;
  virtual void SetCellFramed(bool framed) = 0;
  virtual void SetCellInSelection(bool inSelection) = 0;
  // The modifier keys (a ShiftMask sum) held at the user's input that is
  // being handled: a click, an arrow key or a drag; 0 outside one. Read by
  // the handlers of the events that input raises.
  virtual int InputModifiers() const = 0;

  virtual Twips ColWidth(int col) const = 0;
  virtual Twips RowHeight(int row) const = 0;
  virtual void SetColWidth(int col, Twips width) = 0;
  virtual void SetRowHeight(int row, Twips height) = 0;
  // Distance of a column's left edge (a row's top edge) from the grid's
  // left (top) edge: the sum of the widths (heights) before it.
  virtual Twips ColPos(int col) const = 0;
  virtual Twips RowPos(int row) const = 0;

  // The grid's font, measured: the height of a line of its text and the
  // width of a text. A backend that draws no text answers 0, and the layout
  // keeps its fixed sizes.
  virtual Twips TextHeight() const = 0;
  virtual Twips TextWidth(std::string_view text) const = 0;

  // False stops painting; True paints everything changed meanwhile.
  virtual bool Redraw() const = 0;
  virtual void SetRedraw(bool redraw) = 0;

  // What a cell shows, for hosts, tests and the console.
  virtual GridCell CellAt(int row, int col) const = 0;

  GridEvents events;
};

}  // namespace orvanta::toolkit
