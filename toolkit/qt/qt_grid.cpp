#include <QAccessible>
#include <QFocusEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextCharFormat>
#include <QStringList>
#include <QToolTip>
#include <QWheelEvent>
#include <deque>
#include <utility>
#include <vector>

#include "qt_grid_view.h"
#include "toolkit/events.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/system_colours.h"

namespace orvanta::toolkit::qt {

QtGridView::QtGridView(QtGrid& grid, QWidget& parent) : QWidget(&parent), grid_(&grid) {
  setFocusPolicy(Qt::StrongFocus);
  setFont(DefaultGridFont());
}

bool QtGridView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && grid_ != nullptr &&
      grid_->ShowCellToolTip(static_cast<const QHelpEvent&>(*event))) {
    return true;
  }
  return QWidget::event(event);
}

void QtGridView::paintEvent(QPaintEvent*) {
  if (grid_ == nullptr) return;
  QPainter painter(this);
  grid_->Paint(painter, hasFocus());
}

void QtGridView::mousePressEvent(QMouseEvent* event) {
  if (grid_ != nullptr) grid_->MousePress(*event);
}

void QtGridView::mouseReleaseEvent(QMouseEvent* event) {
  if (grid_ != nullptr) grid_->MouseRelease(*event);
}

void QtGridView::mouseMoveEvent(QMouseEvent* event) {
  if (grid_ != nullptr) grid_->MouseMove(*event);
}

void QtGridView::keyPressEvent(QKeyEvent* event) {
  if (grid_ != nullptr) grid_->KeyPress(*event);
}

void QtGridView::keyReleaseEvent(QKeyEvent* event) {
  if (grid_ != nullptr) grid_->KeyRelease(*event);
}

void QtGridView::wheelEvent(QWheelEvent* event) {
  if (grid_ != nullptr) {
    grid_->WheelTurn(*event);
  } else {
    event->ignore();
  }
}

// The focus frame comes and goes with the focus.
void QtGridView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void QtGridView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

namespace {

int ShiftMask(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftKey;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlKey;
  if (modifiers & Qt::AltModifier) shift |= kAltKey;
  return shift;
}

int ButtonCode(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return kLeftButton;
    case Qt::RightButton:
      return kRightButton;
    case Qt::MiddleButton:
      return kMiddleButton;
    default:
      return 0;
  }
}

// The Windows-style virtual key code of a Qt key; 0 for keys the grid does
// not report.
int VirtualKey(const QKeyEvent& event) {
  const int key = event.key();
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return key;  // same codes
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    // The main keyboard's plus, minus and the '=' that shares a key with
    // plus on many layouts count as the keypad's.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return kKeyAdd;
    case Qt::Key_Minus:
      return kKeySubtract;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_PageUp:
      return kKeyPageUp;
    case Qt::Key_PageDown:
      return kKeyPageDown;
    case Qt::Key_End:
      return kKeyEnd;
    case Qt::Key_Home:
      return kKeyHome;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

// Black on light colours, white on dark ones, by the colour's luminance
// (ITU-R BT.601 weights), so that a frame shows on any cell.
QColor ContrastingColour(const QColor& colour) {
  const int luminance = (299 * colour.red() + 587 * colour.green() + 114 * colour.blue()) / 1000;
  return luminance < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

// Two pixels wide, just inside the cell's grid lines.
void PaintCellFrame(QPainter& painter, const QRect& inner, const QColor& fill) {
  constexpr int kFrameWidth = 2;
  if (inner.width() <= 2 * kFrameWidth || inner.height() <= 2 * kFrameWidth) return;
  const QColor colour = ContrastingColour(fill);
  painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), kFrameWidth), colour);
  painter.fillRect(
      QRect(inner.left(), inner.bottom() - kFrameWidth + 1, inner.width(), kFrameWidth), colour);
  painter.fillRect(QRect(inner.left(), inner.top(), kFrameWidth, inner.height()), colour);
  painter.fillRect(QRect(inner.right() - kFrameWidth + 1, inner.top(), kFrameWidth, inner.height()),
                   colour);
}

// What a format sets of a cell's font; -1 where it sets nothing.
struct FontMarks {
  int weight = -1;
  int italic = -1;
  int underline = -1;

  explicit FontMarks(const QTextCharFormat& format) {
    if (format.hasProperty(QTextFormat::FontWeight)) weight = format.fontWeight();
    if (format.hasProperty(QTextFormat::FontItalic)) italic = format.fontItalic() ? 1 : 0;
    if (format.hasProperty(QTextFormat::TextUnderlineStyle) ||
        format.hasProperty(QTextFormat::FontUnderline)) {
      underline = format.fontUnderline() ? 1 : 0;
    }
  }
  bool operator==(const FontMarks&) const = default;
};

// The fonts of the formatted cells of one paint, each made once: many
// marked days share a few formats. Each stays where it was made for the
// paint, so that a cell in the font of the cell before sets no font.
class FormattedFonts {
 public:
  const QFont& For(const QFont& base, const QTextCharFormat& format) {
    const FontMarks marks(format);
    for (const Made& made : made_) {
      if (made.base == &base && made.marks == marks) return made.font;
    }
    QFont font = base;
    if (marks.weight >= 0) font.setWeight(static_cast<QFont::Weight>(marks.weight));
    if (marks.italic >= 0) font.setItalic(marks.italic == 1);
    if (marks.underline >= 0) font.setUnderline(marks.underline == 1);
    return made_.emplace_back(Made{&base, marks, font}).font;
  }

 private:
  struct Made {
    const QFont* base;
    FontMarks marks;
    QFont font;
  };
  std::deque<Made> made_;
};

}  // namespace

QtGrid::QtGrid(QtBackend& backend, QWidget& parent, std::string name, int rows, int cols)
    : QtWidget(backend, std::move(name), new QtGridView(*this, parent)) {
  view_ = static_cast<QtGridView*>(qwidget_.data());
  try {
    InitCells(rows, cols, kDefaultColWidth, kDefaultRowHeight);
  } catch (...) {
    // The view goes with the half-made grid and must not call into it.
    if (view_) view_->Detach();
    throw;
  }
  InstallGridAccessibility();
  view_->show();
}

QtGrid::~QtGrid() {
  if (view_) {
    view_->Detach();
    delete view_.data();
  }
}

QWidget* QtGrid::View() const {
  return view_.data();
}

Twips QtGrid::TextHeight() const {
  return view_ ? PixelsToTwipsY(*view_, view_->fontMetrics().height()) : 0;
}

Twips QtGrid::TextWidth(std::string_view text) const {
  if (!view_) return 0;
  const QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return PixelsToTwipsX(*view_, view_->fontMetrics().horizontalAdvance(shown));
}

// While Redraw is False, changes ask for no paint; a paint Qt needs for
// other reasons (an expose) shows the state as it is.
void QtGrid::ShowChanges() {
  if (!view_) return;
  view_->update();
  if (focusable_) AnnounceCurrentCellSoon();
}

// Edges are rounded from the running twips sums, so that cells tile.
int QtGrid::ColEdge(int col) const {
  const Twips pos = col >= Cols() ? ColPos(Cols() - 1) + ColWidth(Cols() - 1) : ColPos(col);
  return view_ ? TwipsToPixelsX(*view_, pos) : 0;
}

int QtGrid::RowEdge(int row) const {
  const Twips pos = row >= Rows() ? RowPos(Rows() - 1) + RowHeight(Rows() - 1) : RowPos(row);
  return view_ ? TwipsToPixelsY(*view_, pos) : 0;
}

// Right to left, the columns are laid from the right edge of the cells.
int QtGrid::VisualLeft(int col) const {
  if (!RightToLeft()) return ColEdge(col);
  return ColEdge(Cols()) - ColEdge(col + 1);
}

QRect QtGrid::CellRect(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  const int top = RowEdge(row);
  return QRect(VisualLeft(col), top, ColEdge(col + 1) - ColEdge(col), RowEdge(row + 1) - top);
}

std::optional<QtGrid::CellPos> QtGrid::CellAtPixel(QPoint point) const {
  if (point.x() < 0 || point.y() < 0) return std::nullopt;
  if (RightToLeft()) {
    point.setX(ColEdge(Cols()) - 1 - point.x());
    if (point.x() < 0) return std::nullopt;
  }
  int col = -1;
  for (int c = 0; c < Cols() && col < 0; ++c) {
    if (point.x() < ColEdge(c + 1)) col = c;
  }
  int row = -1;
  for (int r = 0; r < Rows() && row < 0; ++r) {
    if (point.y() < RowEdge(r + 1)) row = r;
  }
  if (row < 0 || col < 0) return std::nullopt;
  return CellPos{row, col};
}

void QtGrid::SetRightToLeft(bool rightToLeft) {
  QtWidget::SetRightToLeft(rightToLeft);
  if (view_) view_->update();
}

void QtGrid::SetFocusable(bool focusable) {
  focusable_ = focusable;
  if (!view_) return;
  view_->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
  if (!focusable && view_->hasFocus()) view_->clearFocus();
  view_->update();
}

void QtGrid::Paint(QPainter& painter, bool focused) {
  ++paints_;
  const QColor lineColour = ToQColor(0x808080);
  // System colours are the palette's, as the host's other widgets show them.
  const QPalette& palette = view_->palette();
  const QFont regular = view_->font();
  QFont italic = regular;
  italic.setItalic(true);
  FormattedFonts formattedFonts;
  const QFont* fontSet = nullptr;

  const int rows = Rows();
  const int cols = Cols();
  std::vector<int> xs(static_cast<std::size_t>(cols) + 1);
  std::vector<int> ys(static_cast<std::size_t>(rows) + 1);
  for (int c = 0; c <= cols; ++c) xs[static_cast<std::size_t>(c)] = ColEdge(c);
  for (int r = 0; r <= rows; ++r) ys[static_cast<std::size_t>(r)] = RowEdge(r);
  const bool rightToLeft = RightToLeft();

  // A disabled grid looks disabled whatever its cells' colours: the day
  // grid as a disabled list, the heading and week column as a disabled
  // button.
  const bool disabled = !view_->isEnabled();
  const QPalette::ColorRole disabledBack = focusable_ ? QPalette::Base : QPalette::Button;
  const QPalette::ColorRole disabledFore = focusable_ ? QPalette::Text : QPalette::ButtonText;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const GridCell& cell = Cell(r, c);
      const int width = xs[static_cast<std::size_t>(c) + 1] - xs[static_cast<std::size_t>(c)];
      const int left = rightToLeft ? xs.back() - xs[static_cast<std::size_t>(c) + 1]
                                   : xs[static_cast<std::size_t>(c)];
      const int top = ys[static_cast<std::size_t>(r)];
      const int height = ys[static_cast<std::size_t>(r) + 1] - top;
      if (width <= 0 || height <= 0) continue;
      const QRect rect(left, top, width, height);
      // The grid line takes the right and bottom pixel of the cell.
      const QRect inner = rect.adjusted(0, 0, -1, -1);
      // The current cell is the one mark of the selection: filled, so that
      // it shows whether or not the grid has the focus.
      const bool current = focusable_ && r == Row() && c == Col();
      // A band of selected days is filled as the current cell is; the
      // current cell's focus frame and a framed cell's frame show on it.
      const bool selected = current || cell.inSelection;
      const QTextCharFormat* format = cellFormat ? cellFormat(r, c) : nullptr;
      // The selection and a disabled grid keep their colours.
      const bool formatColours = format != nullptr && !selected && !disabled;
      QColor fill = selected   ? palette.color(QPalette::Highlight)
                    : disabled ? palette.color(QPalette::Disabled, disabledBack)
                               : PaintedColour(cell.backColor, palette);
      // A brush the cell's own colour shows through is laid over it.
      std::optional<QBrush> overlay;
      if (formatColours && format->hasProperty(QTextFormat::BackgroundBrush)) {
        const QBrush background = format->background();
        if (background.style() == Qt::SolidPattern && background.isOpaque()) {
          fill = background.color();
        } else {
          overlay = background;
        }
      }
      painter.fillRect(rect, fill);
      if (overlay) painter.fillRect(rect, *overlay);
      painter.fillRect(QRect(rect.right(), top, 1, height), lineColour);
      painter.fillRect(QRect(left, rect.bottom(), width, 1), lineColour);
      if (!cell.text.empty()) {
        const QFont& base = cell.italic ? italic : regular;
        const QFont& font = format != nullptr ? formattedFonts.For(base, *format) : base;
        // Setting a font looks it up again, also the font already set.
        if (&font != fontSet) {
          painter.setFont(font);
          fontSet = &font;
        }
        if (formatColours && format->hasProperty(QTextFormat::ForegroundBrush)) {
          painter.setPen(QPen(format->foreground(), 0));
        } else {
          painter.setPen(selected   ? palette.color(QPalette::HighlightedText)
                         : disabled ? palette.color(QPalette::Disabled, disabledFore)
                                    : PaintedColour(cell.foreColor, palette));
        }
        if (cell.alignment == kAlignCentre) {
          painter.drawText(inner, Qt::AlignCenter, QString::fromStdString(cell.text));
        } else {
          // Leading, so the right edge when written right to left.
          painter.drawText(inner.adjusted(2, 2, -2, -2),
                           (rightToLeft ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop,
                           QString::fromStdString(cell.text));
        }
      }
      if (cell.framed) PaintCellFrame(painter, inner, fill);
    }
  }

  if (focusable_ && focused) {
    const QRect frame = CellRect(Row(), Col()).adjusted(1, 1, -3, -3);
    if (frame.width() > 0 && frame.height() > 0) {
      QPen pen(palette.color(QPalette::HighlightedText), 1, Qt::DotLine);
      painter.setPen(pen);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(frame);
    }
  }
}

void QtGrid::Repaint() {
  if (view_) view_->update();
}

QString QtGrid::CellToolTip(int row, int col) const {
  QStringList parts;
  if (cellNote) parts << cellNote(row, col);
  const QTextCharFormat* format = cellFormat ? cellFormat(row, col) : nullptr;
  if (format != nullptr) parts << format->toolTip();
  parts.removeAll(QString());
  return parts.join(QStringLiteral("\n"));
}

bool QtGrid::ShowCellToolTip(const QHelpEvent& event) {
  if (!view_) return false;
  const std::optional<CellPos> cell = CellAtPixel(event.pos());
  if (!cell) return false;
  const QString tip = CellToolTip(cell->row, cell->col);
  if (tip.isEmpty()) return false;
  // Gone once the mouse leaves the cell, so that the next cell says its own.
  QToolTip::showText(event.globalPos(), tip, view_.data(), CellRect(cell->row, cell->col));
  return true;
}

QString QtGrid::AccessibleCellName(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  if (accessibleCellName) return accessibleCellName(row, col);
  return QString::fromStdString(Cell(row, col).text);
}

// The tooltip of the cell's format comes last: the keyboard and assistive
// tools reach no tooltip otherwise.
QString QtGrid::AccessibleCellDescription(int row, int col) const {
  CheckRow(row);
  CheckCol(col);
  QString description = accessibleCellDescription ? accessibleCellDescription(row, col) : QString();
  const QTextCharFormat* format = cellFormat ? cellFormat(row, col) : nullptr;
  if (format != nullptr && !format->toolTip().isEmpty()) {
    if (!description.isEmpty()) description += QStringLiteral(", ");
    description += format->toolTip();
  }
  return description;
}

QString QtGrid::AccessibleColumnName(int col) const {
  CheckCol(col);
  return accessibleColumnName ? accessibleColumnName(col) : QString();
}

void QtGrid::AnnounceCurrentCellSoon() {
  if (announcePending_ || !view_ || (!accessibleEventSink && !QAccessible::isActive())) return;
  announcePending_ = true;
  QMetaObject::invokeMethod(
      view_.data(),
      [this] {
        announcePending_ = false;
        AnnounceCurrentCell();
      },
      Qt::QueuedConnection);
}

void QtGrid::AnnounceCurrentCell() {
  if (!view_ || !focusable_) return;
  // Only a new cell or a cell that stands for something new is news.
  const int child = Row() * Cols() + Col();
  const QString name = AccessibleCellName(Row(), Col());
  if (child == announcedChild_ && name == announcedName_) return;
  announcedChild_ = child;
  announcedName_ = name;
  const auto announce = [this, child](QAccessible::Event type) {
    QAccessibleEvent event(view_.data(), type);
    event.setChild(child);
    if (accessibleEventSink) {
      accessibleEventSink(event);
    } else {
      QAccessible::updateAccessibility(&event);
    }
  };
  if (view_->hasFocus()) announce(QAccessible::Focus);
  announce(QAccessible::Selection);
}

// The handlers of the events a press, a release, a drag or an arrow key
// raise read the modifiers held (InputModifiers) while they run.
void QtGrid::MousePress(QMouseEvent& event) {
  if (event.button() != Qt::LeftButton) return;
  pressed_ = CellAtPixel(event.position().toPoint());
  draggedOver_ = pressed_;
  if (!pressed_) return;
  const InputScope input(*this, ShiftMask(event.modifiers()));
  MoveTo(pressed_->row, pressed_->col);
}

// Each cell the held left button reaches is reported once on its arrival;
// leaving the grid and coming back to the same cell is no new arrival.
void QtGrid::MouseMove(QMouseEvent& event) {
  if (!pressed_ || !(event.buttons() & Qt::LeftButton)) return;
  const std::optional<CellPos> over = CellAtPixel(event.position().toPoint());
  if (!over || over == draggedOver_) return;
  draggedOver_ = over;
  const InputScope input(*this, ShiftMask(event.modifiers()));
  Raise(events.dragOver, over->row, over->col);
}

void QtGrid::MouseRelease(QMouseEvent& event) {
  const int button = ButtonCode(event.button());
  if (button == 0) return;
  const QPoint point = event.position().toPoint();
  const std::optional<CellPos> released = CellAtPixel(point);
  std::optional<CellPos> pressed;
  if (button == kLeftButton) {
    pressed = std::exchange(pressed_, std::nullopt);
    draggedOver_.reset();
  }
  const int shift = ShiftMask(event.modifiers());
  Raise(events.mouseUp, MouseEvent{button, shift, PixelsToTwipsX(*view_, point.x()),
                                   PixelsToTwipsY(*view_, point.y())});
  // The press chose the cell; where the handlers moved the current cell
  // since does not matter.
  if (pressed && released && *pressed == *released) {
    const InputScope input(*this, shift);
    Raise(events.click);
  }
}

// The arrow keys move the current cell. The paging keys and plus and minus
// act on their release but are taken on their press too, so that a
// scrolling parent does not page as well; other keys go on to the parent.
// An arrow means the way it points on the screen: right to left, Left
// leads to the next column.
int QtGrid::OnScreen(int keyCode) const {
  if (!RightToLeft()) return keyCode;
  if (keyCode == kKeyLeft) return kKeyRight;
  return keyCode == kKeyRight ? kKeyLeft : keyCode;
}

void QtGrid::KeyPress(QKeyEvent& event) {
  int code = 0;
  switch (event.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
      event.accept();
      return;
    case Qt::Key_Up:
      code = kKeyUp;
      break;
    case Qt::Key_Down:
      code = kKeyDown;
      break;
    case Qt::Key_Left:
      code = kKeyLeft;
      break;
    case Qt::Key_Right:
      code = kKeyRight;
      break;
    default:
      event.ignore();
      return;
  }
  event.accept();
  const InputScope input(*this, ShiftMask(event.modifiers()));
  MoveByArrow(OnScreen(code));
}

void QtGrid::KeyRelease(QKeyEvent& event) {
  const int code = OnScreen(VirtualKey(event));
  if (code == 0) {
    event.ignore();
    return;
  }
  event.accept();
  int shift = ShiftMask(event.modifiers());
  // Shift is how most layouts type the main keyboard's plus: it says
  // nothing, as it says nothing on the keypad's.
  if (event.key() == Qt::Key_Plus && !(event.modifiers() & Qt::KeypadModifier)) {
    shift &= ~kShiftKey;
  }
  Raise(events.keyUp, KeyEvent{code, shift});
}

// Touchpads turn in fractions of a notch: the remainder waits for the next
// turn. Horizontal turns mean nothing to a grid.
void QtGrid::WheelTurn(QWheelEvent& event) {
  if (!events.wheel) {
    event.ignore();
    return;
  }
  event.accept();
  constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;  // 120
  wheelAngle_ += event.angleDelta().y();
  const int notches = wheelAngle_ / kNotch;
  if (notches == 0) return;
  wheelAngle_ -= notches * kNotch;
  Raise(events.wheel, WheelEvent{notches, ShiftMask(event.modifiers())});
}

}  // namespace orvanta::toolkit::qt
