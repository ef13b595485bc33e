// The accessible side of a grid view: a table of rows x columns cells,
// each named by what its grid says it stands for, with the current cell
// selected and focused, the cells of a selected band selected too, and the
// columns' headers.
#include <QAccessible>
#include <QAccessibleWidget>
#include <map>
#include <utility>

#include "qt_grid_view.h"
#include "toolkit/qt/qt_widgets.h"

namespace orvanta::toolkit::qt {
namespace {

class GridTableAccessible;

// One cell of the table, or with row -1 the header of a column. Cells have
// no QObject of their own: the table makes them and registers them with
// Qt's cache, and deletes them when it goes.
class GridCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  GridCellAccessible(GridTableAccessible& table, int row, int col)
      : table_(&table), row_(row), col_(col) {}

  bool isValid() const override;
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override {
    return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell;
  }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface && !IsHeader()) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
  }

  bool isSelected() const override { return IsCurrent() || InBand(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return col_; }
  int rowIndex() const override { return row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  bool IsHeader() const { return row_ < 0; }
  bool IsCurrent() const;
  bool InBand() const;
  QtGrid* Grid() const;

  GridTableAccessible* table_;
  int row_;
  int col_;
};

class GridTableAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridTableAccessible(QtGridView& view) : QAccessibleWidget(&view, QAccessible::Table) {}

  // The table's name follows what it shows (the month of a day grid).
  QString text(QAccessible::Text t) const override {
    const QtGrid* grid = Grid();
    if (t == QAccessible::Name && grid != nullptr && grid->accessibleTableName) {
      return grid->accessibleTableName();
    }
    return QAccessibleWidget::text(t);
  }
  ~GridTableAccessible() override {
    for (const auto& [position, id] : cells_) QAccessible::deleteAccessibleInterface(id);
  }

  QtGrid* Grid() const {
    const auto* view = static_cast<const QtGridView*>(widget());
    return view != nullptr ? view->Grid() : nullptr;
  }

  // The interface of a cell (row -1: a column's header), made once.
  QAccessibleInterface* Cell(int row, int col) const {
    const QtGrid* grid = Grid();
    if (grid == nullptr || row < -1 || row >= grid->Rows() || col < 0 || col >= grid->Cols()) {
      return nullptr;
    }
    const auto [it, added] = cells_.try_emplace({row, col}, QAccessible::Id{});
    if (added) {
      it->second = QAccessible::registerAccessibleInterface(
          new GridCellAccessible(const_cast<GridTableAccessible&>(*this), row, col));
    }
    return QAccessible::accessibleInterface(it->second);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // A grid laid out with no room (the week column while it is off) shows
  // nothing: assistive tools get an invisible table without cells.
  bool Shown() const { return widget()->isVisible() && !widget()->size().isEmpty(); }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!Shown()) state.invisible = true;
    return state;
  }

  // The cells are the children, row by row.
  int childCount() const override {
    return Grid() != nullptr && Shown() ? Grid()->Rows() * Grid()->Cols() : 0;
  }
  QAccessibleInterface* child(int index) const override {
    const QtGrid* grid = Grid();
    if (grid == nullptr || index < 0 || index >= childCount()) return nullptr;
    return Cell(index / grid->Cols(), index % grid->Cols());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QtGrid* grid = Grid();
    if (grid == nullptr || child == nullptr || child->role() != QAccessible::Cell) return -1;
    const auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex() * grid->Cols() + cell->columnIndex();
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QtGrid* grid = Grid();
    if (grid == nullptr) return nullptr;
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    for (int r = 0; r < grid->Rows(); ++r) {
      for (int c = 0; c < grid->Cols(); ++c) {
        if (grid->CellRect(r, c).contains(point)) return Cell(r, c);
      }
    }
    return nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QtGrid* grid = Grid();
    if (grid == nullptr || !widget()->hasFocus()) return nullptr;
    return Cell(grid->Row(), grid->Col());
  }

  // The table.
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    return row < 0 ? nullptr : Cell(row, column);
  }
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  // The current cell first, then the band's other cells row by row.
  QList<QAccessibleInterface*> selectedCells() const override {
    if (!HasCurrentCell()) return {};
    const QtGrid& grid = *Grid();
    QList<QAccessibleInterface*> cells{Cell(grid.Row(), grid.Col())};
    for (int r = 0; r < grid.Rows(); ++r) {
      for (int c = 0; c < grid.Cols(); ++c) {
        if ((r != grid.Row() || c != grid.Col()) && grid.CellAt(r, c).inSelection) {
          cells.append(Cell(r, c));
        }
      }
    }
    return cells;
  }
  QString columnDescription(int column) const override {
    const QtGrid* grid = Grid();
    if (grid == nullptr || column < 0 || column >= grid->Cols()) return {};
    return grid->AccessibleColumnName(column);
  }
  QString rowDescription(int) const override { return {}; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  int columnCount() const override { return Grid() != nullptr ? Grid()->Cols() : 0; }
  int rowCount() const override { return Grid() != nullptr && Shown() ? Grid()->Rows() : 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  // The selection is the control's to move.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  bool HasCurrentCell() const { return Grid() != nullptr && Grid()->Focusable(); }

  mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

bool GridCellAccessible::isValid() const {
  return Grid() != nullptr;
}

QtGrid* GridCellAccessible::Grid() const {
  return table_->Grid();
}

QWindow* GridCellAccessible::window() const {
  return table_->window();
}

QAccessibleInterface* GridCellAccessible::parent() const {
  return table_;
}

QAccessibleInterface* GridCellAccessible::table() const {
  return table_;
}

bool GridCellAccessible::IsCurrent() const {
  const QtGrid* grid = Grid();
  return grid != nullptr && !IsHeader() && grid->Focusable() && grid->Row() == row_ &&
         grid->Col() == col_;
}

bool GridCellAccessible::InBand() const {
  const QtGrid* grid = Grid();
  return grid != nullptr && !IsHeader() && grid->Focusable() &&
         grid->CellAt(row_, col_).inSelection;
}

QString GridCellAccessible::text(QAccessible::Text t) const {
  const QtGrid* grid = Grid();
  if (grid == nullptr) return {};
  if (t == QAccessible::Description && !IsHeader()) {
    return grid->AccessibleCellDescription(row_, col_);
  }
  if (t != QAccessible::Name) return {};
  return IsHeader() ? grid->AccessibleColumnName(col_) : grid->AccessibleCellName(row_, col_);
}

QRect GridCellAccessible::rect() const {
  const QtGrid* grid = Grid();
  if (grid == nullptr || IsHeader() || grid->View() == nullptr) return {};
  const QRect cell = grid->CellRect(row_, col_);
  return QRect(grid->View()->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State GridCellAccessible::state() const {
  QAccessible::State state;
  const QtGrid* grid = Grid();
  if (grid == nullptr) {
    state.invalid = true;
    return state;
  }
  if (IsHeader()) return state;
  state.selectable = grid->Focusable();
  state.focusable = grid->Focusable();
  state.selected = IsCurrent() || InBand();
  if (IsCurrent()) state.focused = grid->View() != nullptr && grid->View()->hasFocus();
  return state;
}

QList<QAccessibleInterface*> GridCellAccessible::columnHeaderCells() const {
  const QtGrid* grid = Grid();
  if (grid == nullptr || grid->AccessibleColumnName(col_).isEmpty()) return {};
  return {table_->Cell(-1, col_)};
}

QAccessibleInterface* GridAccessibleFactory(const QString&, QObject* object) {
  if (auto* view = dynamic_cast<QtGridView*>(object)) return new GridTableAccessible(*view);
  return nullptr;
}

}  // namespace

void InstallGridAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(GridAccessibleFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace orvanta::toolkit::qt
