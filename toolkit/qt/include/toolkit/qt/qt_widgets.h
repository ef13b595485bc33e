// The widgets of the Qt backend: each implements its toolkit interface on a
// Qt widget that it holds by QPointer. The Qt parent (the control's surface
// or a form's dialog) owns the Qt widget; the toolkit object deletes it when
// it goes first. QtBackend makes them; hosts and tests reach them through
// its Find functions and the accessors below.
#pragma once

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/grid_base.h"
#include "toolkit/spinner.h"

class QAbstractButton;
class QAccessibleEvent;
class QCheckBox;
class QComboBox;
class QDialog;
class QHelpEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QTextCharFormat;

namespace orvanta::toolkit::qt {

class QtBackend;

// A widget's entry in its backend's registry for as long as both live.
class QtWidgetRegistration {
 public:
  virtual ~QtWidgetRegistration();
  QtWidgetRegistration(const QtWidgetRegistration&) = delete;
  QtWidgetRegistration& operator=(const QtWidgetRegistration&) = delete;

 protected:
  QtWidgetRegistration(QtBackend& backend, Widget& self, QWidget& qwidget);

  // At design time a form editor owns the focus: no child of the control
  // takes it, so none draws a focus frame.
  bool AtDesignTime() const;

  // RaiseEvent, by the name the widgets use.
  template <typename Handler, typename... Args>
  static void Raise(const Handler& handler, Args&&... args) {
    RaiseEvent(handler, std::forward<Args>(args)...);
  }

 private:
  friend class QtBackend;
  QtBackend* backend_;  // nullptr once the backend is gone
  const Widget* self_;
};

// Places a Qt widget on its parent by a twips rectangle: each edge is
// converted on its own, so that neighbours meet without gaps.
void PlaceWidget(QWidget& widget, const Rect& bounds);

// The parts every toolkit widget shares: name, twips bounds, tooltip, focus.
template <typename Interface>
class QtWidget : public Interface, public QtWidgetRegistration {
 public:
  ~QtWidget() override { delete qwidget_.data(); }

  const std::string& Name() const override { return name_; }
  Rect Bounds() const override { return bounds_; }
  void SetBounds(const Rect& bounds) override {
    bounds_ = bounds;
    if (qwidget_) PlaceWidget(*qwidget_, bounds_);
  }
  const std::string& ToolTip() const override { return toolTip_; }
  void SetToolTip(std::string text) override {
    toolTip_ = std::move(text);
    if (qwidget_) qwidget_->setToolTip(QString::fromStdString(toolTip_));
  }
  void SetFocus() override {
    if (qwidget_ && !this->AtDesignTime()) qwidget_->setFocus(Qt::OtherFocusReason);
  }
  bool HasFocus() const override { return qwidget_ && qwidget_->hasFocus(); }
  // Qt mirrors the widget's own drawing and keys by its layout direction.
  bool RightToLeft() const override { return qwidget_ && qwidget_->isRightToLeft(); }
  void SetRightToLeft(bool rightToLeft) override {
    if (qwidget_) qwidget_->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
  }

  // The Qt widget; nullptr once its Qt parent has deleted it.
  QWidget* QWidgetOf() const { return qwidget_.data(); }

 protected:
  QtWidget(QtBackend& backend, std::string name, QWidget* qwidget)
      : QtWidgetRegistration(backend, *this, *qwidget), qwidget_(qwidget), name_(std::move(name)) {
    // Hosts and style sheets find the child controls by their names.
    qwidget_->setObjectName(QString::fromStdString(name_));
  }

  QPointer<QWidget> qwidget_;
  std::string name_;
  Rect bounds_;
  std::string toolTip_;
};

class QtGridView;

// A grid painted by itself: cells with their colours and a grey grid line
// on the right and bottom of each cell. The current cell is filled with the
// palette's selection colours, with a focus frame on top while the grid has
// the focus; so are the cells of a selected band (GridCell::inSelection),
// which assistive tools hear of as selected. A framed cell has a two-pixel
// frame in black or white, as stands out from its fill. A grid that is not
// focusable (a heading) takes no focus and marks no current cell.
//
// The owner may lay a text format over a cell's own look (cellFormat): the
// foreground, background, weight, italic and underline the format sets win,
// except on the current cell and the band, which keep the selection
// colours, and on a disabled grid; the format's tooltip shows while the
// mouse rests on the cell, and ends the cell's description for assistive
// tools.
//
// Assistive tools see the grid as a table of its cells, each named by its
// text unless the owner names it better.
class QtGrid final : public QtWidget<GridBase> {
 public:
  static constexpr Twips kDefaultColWidth = 600;
  static constexpr Twips kDefaultRowHeight = 240;

  // At least one row and one column, else std::invalid_argument.
  QtGrid(QtBackend& backend, QWidget& parent, std::string name, int rows, int cols);
  ~QtGrid() override;

  // The grid's font, as Qt measures it on the painted widget.
  Twips TextHeight() const override;
  Twips TextWidth(std::string_view text) const override;

  // For tests and hosts: the painted widget, how often it painted, and a
  // cell's rectangle in its pixels.
  QWidget* View() const;
  int PaintCount() const { return paints_; }
  QRect CellRect(int row, int col) const;

  bool Focusable() const { return focusable_; }
  void SetFocusable(bool focusable);
  void SetRightToLeft(bool rightToLeft) override;

  // The owner's format of a cell, or nullptr; asked for each cell at each
  // paint and for the cell under a resting mouse, so it must be cheap. The
  // grid keeps no copy: after a change of the formats, call Repaint.
  std::function<const QTextCharFormat*(int row, int col)> cellFormat;
  // What a cell says of itself while the mouse rests on it, before its
  // format's tooltip (a holiday's name); empty for nothing.
  std::function<QString(int row, int col)> cellNote;
  // Paints the grid again soon, as every change of its cells does.
  void Repaint();

  // What the cells mean, for assistive tools: a cell's name, what else it
  // is (a description), a column's header, and the name of the whole table.
  // Unset, a cell is named by its text, has no description, columns have
  // no header and the table takes its widget's accessible name.
  std::function<QString(int row, int col)> accessibleCellName;
  std::function<QString(int row, int col)> accessibleCellDescription;
  std::function<QString(int col)> accessibleColumnName;
  std::function<QString()> accessibleTableName;
  QString AccessibleCellName(int row, int col) const;
  QString AccessibleCellDescription(int row, int col) const;
  QString AccessibleColumnName(int col) const;
  // Tells assistive tools, once control is back in Qt's event loop, that
  // the current cell is selected (and focused, when the grid has the
  // focus): call it whenever what the current cell stands for changes.
  void AnnounceCurrentCellSoon();
  // Where the announcements go instead of Qt's accessibility, which passes
  // them on only while the platform has an assistive tool listening.
  std::function<void(QAccessibleEvent& event)> accessibleEventSink;

 private:
  friend class QtGridView;
  struct CellPos {
    int row;
    int col;
    bool operator==(const CellPos&) const = default;
  };

  void ShowChanges() override;
  int ColEdge(int col) const;     // pixels; col == Cols() is the right edge
  int VisualLeft(int col) const;  // where the column is drawn, in pixels
  int RowEdge(int row) const;
  std::optional<CellPos> CellAtPixel(QPoint point) const;

  void Paint(QPainter& painter, bool focused);
  void MousePress(QMouseEvent& event);
  void MouseRelease(QMouseEvent& event);
  void MouseMove(QMouseEvent& event);
  int OnScreen(int keyCode) const;
  void KeyPress(QKeyEvent& event);
  void KeyRelease(QKeyEvent& event);
  void WheelTurn(QWheelEvent& event);
  // The cell's note and its format's tooltip, a line each.
  QString CellToolTip(int row, int col) const;
  // Shows the tooltip of the cell under the event; false when that cell
  // has none.
  bool ShowCellToolTip(const QHelpEvent& event);

  void AnnounceCurrentCell();

  QPointer<QtGridView> view_;
  int paints_ = 0;
  std::optional<CellPos> pressed_;
  // The cell the held left button last raised DragOver for (at first the
  // pressed one), so that each cell reached is reported once.
  std::optional<CellPos> draggedOver_;
  int wheelAngle_ = 0;  // eighths of a degree short of a whole notch
  bool focusable_ = true;
  bool announcePending_ = false;
  int announcedChild_ = -1;  // the cell last announced, and its name then
  QString announcedName_;
};

// A combo box on QComboBox: a drop-down list or an editable box. The height
// is the style's own for the box's font.
class QtComboBox final : public QtWidget<ComboBox> {
 public:
  QtComboBox(QtBackend& backend, QWidget& parent, std::string name, ComboStyle style);
  ~QtComboBox() override;

  void SetBounds(const Rect& bounds) override;  // the height stays the style's
  // Takes the style's height for the box's font now; the place stays until
  // the next SetBounds.
  void FollowFont();

  ComboStyle Style() const override { return style_; }
  void Clear() override;
  void AddItem(std::string text, int itemData) override;
  int ListCount() const override { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const override;
  int ItemData(int index) const override;
  int ListIndex() const override { return listIndex_; }
  void SetListIndex(int index) override;
  const std::string& Text() const override { return text_; }
  void SetText(std::string text) override;

  // For tests and hosts.
  QComboBox* Widget() const;

 private:
  class KeyFilter;
  void RaiseLostFocus() { Raise(events.lostFocus); }
  void CheckIndex(int index) const;
  void UserActivated(int index);
  void UserEdited(const QString& text);
  bool FilterKey(QKeyEvent& event);
  void ShowText();
  void KeepNoSelection();

  ComboStyle style_;
  struct Item {
    std::string text;
    int itemData;
  };
  std::vector<Item> items_;
  int listIndex_ = -1;
  std::string text_;
  KeyFilter* filter_ = nullptr;  // a child of the combo box
};

// Two arrow buttons stacked, 240 x 465 twips whatever the bounds say;
// holding a button repeats its click.
class QtSpinner final : public QtWidget<Spinner> {
 public:
  static constexpr Twips kWidth = 240;
  static constexpr Twips kHeight = 465;

  QtSpinner(QtBackend& backend, QWidget& parent, std::string name);

  void SetBounds(const Rect& bounds) override;  // the size stays kWidth x kHeight
  // The buttons' accessible names.
  void SetArrowNames(std::string up, std::string down) override;

  QAbstractButton* UpButton() const;
  QAbstractButton* DownButton() const;

 private:
  QPointer<QAbstractButton> up_;
  QPointer<QAbstractButton> down_;
};

// A form: a dialog whose parent is the control's window. Its Left and Top
// are on the screen, its Width and Height those of its inside.
class QtForm final : public QtWidget<Form> {
 public:
  QtForm(QtBackend& backend, QWidget* parent, std::string name);

  void SetBounds(const Rect& bounds) override;

  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override;
  const FormFrame& Frame() const override { return frame_; }
  void SetFrame(FormFrame frame) override;
  // Runs the dialog modally; std::logic_error when it is shown already.
  void ShowModal() override;
  void Unload() override;
  bool Visible() const override;

  // For tests and hosts; nullptr once Qt has deleted it.
  QDialog* Dialog() const;

 private:
  void ApplyFrame();

  std::string caption_;
  FormFrame frame_;
};

class QtLabel final : public QtWidget<Label> {
 public:
  QtLabel(QtBackend& backend, QWidget& parent, std::string name);
  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override;
  Colour ForeColor() const override { return foreColor_; }
  void SetForeColor(Colour colour) override;
  QLabel* Widget() const;

 private:
  std::string caption_;
  Colour foreColor_ = 0;
};

// A QLineEdit, or a QPlainTextEdit when multi-line. Change comes with every
// change of the text, by the user or by code.
class QtTextBox final : public QtWidget<TextBox> {
 public:
  QtTextBox(QtBackend& backend, QWidget& parent, std::string name, TextBoxStyle style);
  const TextBoxStyle& Style() const override { return style_; }
  const std::string& Text() const override { return text_; }
  void SetText(std::string text) override;

  // One of them is nullptr, by the style.
  QLineEdit* LineEdit() const;
  QPlainTextEdit* PlainTextEdit() const;

 private:
  void UserChanged();
  QString WidgetText() const;

  TextBoxStyle style_;
  std::string text_;
  bool settingText_ = false;
};

class QtCheckBox final : public QtWidget<CheckBox> {
 public:
  QtCheckBox(QtBackend& backend, QWidget& parent, std::string name);
  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override;
  int Value() const override { return value_; }
  void SetValue(int value) override;
  QCheckBox* Widget() const;

 private:
  void Toggled(bool checked);

  std::string caption_;
  int value_ = kUnchecked;
};

// A QPushButton. Only the default button reacts to Enter on its form (no
// auto-default buttons).
class QtCommandButton final : public QtWidget<CommandButton> {
 public:
  QtCommandButton(QtBackend& backend, QWidget& parent, std::string name);
  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override;
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override;
  bool IsDefault() const override { return default_; }
  void SetDefault(bool isDefault) override;
  QPushButton* Widget() const;

 private:
  std::string caption_;
  bool visible_ = true;
  bool default_ = false;
};

// A picture box: any image name shows the control's calendar glyph.
class QtPicture final : public QtWidget<Picture> {
 public:
  QtPicture(QtBackend& backend, QWidget& parent, std::string name);
  void SetBounds(const Rect& bounds) override;
  const std::string& Image() const override { return image_; }
  void SetImage(std::string resource) override;
  bool HasBorder() const override { return border_; }
  void SetBorder(bool border) override;
  bool AutoSize() const override { return autoSize_; }
  void SetAutoSize(bool autoSize) override;
  QLabel* Widget() const;

 private:
  void Update();

  std::string image_;
  bool border_ = true;
  bool autoSize_ = false;
};

// The calendar glyph the control uses as its icon: a white page with a red
// header band and a grid, size x size logical pixels at the given device
// pixel ratio.
QPixmap CalendarGlyph(int size, qreal devicePixelRatio = 1.0);

}  // namespace orvanta::toolkit::qt
