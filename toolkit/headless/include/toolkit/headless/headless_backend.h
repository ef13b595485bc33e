// The headless backend: every widget kept in memory, input given as a user
// gives it, and everything the control does towards its site recorded or
// handed to the host's callbacks. Tests and the automation console drive
// the control through it.
//
// Sizes: the screen is 19200 x 14400 twips; combo boxes are 315 twips high
// and spinners 240 x 465, whatever their bounds are set to.
//
// Event handlers run synchronously and may re-enter the widget that raised
// them (a Click handler may write Row, an EnterCell handler may move the
// cell back): a widget reads its state afresh after every handler.
//
// Bad arguments (a row, column or list index outside the widget, an unknown
// key) throw std::out_of_range or std::invalid_argument naming the widget,
// and change nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless_form.h"
#include "headless_widget.h"
#include "toolkit/control_site.h"
#include "toolkit/form_factory.h"
#include "toolkit/grid_base.h"
#include "toolkit/widget_factory.h"

namespace orvanta::toolkit::headless {

class HeadlessGrid final : public HeadlessWidget<GridBase> {
 public:
  static constexpr Twips kDefaultColWidth = 600;
  static constexpr Twips kDefaultRowHeight = 240;

  // At least one row and one column, else std::invalid_argument.
  HeadlessGrid(HeadlessBackend& backend, std::string name, int rows, int cols);

  // No font: text takes no room, so the layout keeps its fixed sizes.
  Twips TextHeight() const override { return 0; }
  Twips TextWidth(std::string_view) const override { return 0; }

  // How often the grid painted: once for each change made while Redraw is
  // True, and once when Redraw turns True again after changes. A change is
  // a cell's look, a column width, a row height or a move of the current
  // cell; a write that keeps the value is none.
  int PaintCount() const { return paints_; }

  // Input as a user gives it.
  // A click on a cell with the modifiers held (a ShiftMask sum): LeaveCell,
  // the move, EnterCell when the cell is not the current one; then Click.
  void UserClick(int row, int col, int shift = 0);
  // An arrow key (kKeyLeft .. kKeyDown) with the modifiers held: LeaveCell,
  // the move, EnterCell, or ArrowPastEdge when the grid's edge stops it;
  // then KeyUp with the key and the modifiers.
  void UserArrowKey(int keyCode, int shift = 0);
  // The left button pressed on one cell and released on another after the
  // mouse crossed the cells between in a straight line: the press moves
  // the current cell there, each cell crossed raises DragOver, and Click
  // follows only when both cells are the same.
  void UserDrag(int fromRow, int fromCol, int toRow, int toCol);
  // A key released on the grid: KeyUp only.
  void UserKeyUp(int keyCode, int shift);
  // The wheel turned over the grid by whole notches, positive away from the
  // user: Wheel only; nothing for 0.
  void UserWheel(int notches, int shift = 0);
  // A mouse button released over the grid: MouseUp only.
  void UserMouseUp(int button, int shift, Twips x, Twips y);

  // The grid as plain text: one line a row, each ending in '\n', cells
  // separated by blanks, the current cell in brackets, italic cells
  // between slashes, framed cells after an asterisk and cells in the
  // selection band after an equals sign: "1 /2/ [*3] =4\n".
  std::string ToString() const;

 private:
  void ShowChanges() override { ++paints_; }

  int paints_ = 0;
};

class HeadlessComboBox final : public HeadlessWidget<ComboBox> {
 public:
  static constexpr Twips kHeight = 315;

  HeadlessComboBox(HeadlessBackend& backend, std::string name, ComboStyle style);

  void SetBounds(const Rect& bounds) override;  // the height stays kHeight

  ComboStyle Style() const override { return style_; }
  // A drop-down list shows no text afterwards; an editable box keeps its
  // text.
  void Clear() override;
  void AddItem(std::string text, int itemData) override;
  int ListCount() const override { return static_cast<int>(items_.size()); }
  const std::string& List(int index) const override;
  int ItemData(int index) const override;
  int ListIndex() const override { return listIndex_; }
  // -1 on a drop-down list also empties its text; an editable box keeps it.
  void SetListIndex(int index) override;
  const std::string& Text() const override { return text_; }
  void SetText(std::string text) override;

  // Input as a user gives it.
  // Picks entry index from the list: as SetListIndex.
  void UserChoose(int index);
  // Selects the whole text, as a user does before typing over it.
  void UserSelectAll();
  // Types one key (a character code; kAsciiEnter, kAsciiBackspace): KeyPress
  // first, and a key set to 0 does nothing more (a handler may also change
  // the key); Enter keeps the text; Backspace deletes the selection, else
  // the last character; other control characters change nothing; any other
  // key replaces the selection or is appended. Every change of the text
  // raises Change. Only an editable box takes typing
  // (std::logic_error otherwise).
  void UserTypeKey(int keyAscii);

 private:
  void FocusLeft() const override { Raise(events.lostFocus); }
  void CheckIndex(int index) const;
  void ChangeText(std::string text);

  ComboStyle style_;
  struct Item {
    std::string text;
    int itemData;
  };
  std::vector<Item> items_;
  int listIndex_ = -1;
  std::string text_;
  bool textSelected_ = false;
};

class HeadlessSpinner final : public HeadlessWidget<Spinner> {
 public:
  static constexpr Twips kWidth = 240;
  static constexpr Twips kHeight = 465;

  HeadlessSpinner(HeadlessBackend& backend, std::string name);

  void SetBounds(const Rect& bounds) override;  // the size stays kWidth x kHeight

  void UserUpClick();
  void UserDownClick();
};

// The factories and the site of one headless control. The host's callbacks
// answer what a real container would show to a person.
class HeadlessBackend final : public WidgetFactory, public FormFactory, public ControlSite {
 public:
  static constexpr Size kScreen{19200, 14400};

  HeadlessBackend();
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // The control's face (headless_backend.cpp and the widgets' files).
  std::unique_ptr<Grid> CreateGrid(std::string name, int rows, int cols) override;
  std::unique_ptr<ComboBox> CreateComboBox(std::string name, ComboStyle style) override;
  std::unique_ptr<Spinner> CreateSpinner(std::string name) override;

  // Forms and their controls (headless_form.cpp, headless_form_controls.cpp).
  std::unique_ptr<Form> CreateForm(std::string name) override;
  std::unique_ptr<Label> CreateLabel(Form& parent, std::string name) override;
  std::unique_ptr<TextBox> CreateTextBox(Form& parent, std::string name,
                                         TextBoxStyle style) override;
  std::unique_ptr<CheckBox> CreateCheckBox(Form& parent, std::string name) override;
  std::unique_ptr<CommandButton> CreateCommandButton(Form& parent, std::string name) override;
  std::unique_ptr<Picture> CreatePicture(Form& parent, std::string name) override;
  // Headless combo boxes keep no parent: nothing of theirs depends on it.
  std::unique_ptr<ComboBox> CreateComboBox(Form& parent, std::string name,
                                           ComboStyle style) override;

  // The site.
  void PropertyChanged(std::string_view name) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  void MessageBox(std::string_view text) override;
  void PopupMenu(MenuItem& root, Twips x, Twips y) override;
  Size ScaleSize() const override { return scaleSize_; }
  Size ScreenSize() const override { return screen_; }

  void SetScaleSize(Size size) { scaleSize_ = size; }
  void SetScreenSize(Size size) { screen_ = size; }

  // The widgets the control created, by name; nullptr when there is none
  // of that kind and name. While two widgets share a name (a control being
  // replaced by a new one), the newer one answers.
  HeadlessGrid* FindGrid(std::string_view name) const;
  HeadlessComboBox* FindComboBox(std::string_view name) const;
  HeadlessSpinner* FindSpinner(std::string_view name) const;
  HeadlessForm* FindForm(std::string_view name) const;
  HeadlessLabel* FindLabel(std::string_view name) const;
  HeadlessTextBox* FindTextBox(std::string_view name) const;
  HeadlessCheckBox* FindCheckBox(std::string_view name) const;
  HeadlessCommandButton* FindCommandButton(std::string_view name) const;
  HeadlessPicture* FindPicture(std::string_view name) const;

  // The widget that has the focus ("" when none). GiveFocus records a name
  // and tells onFocus, every time, even when the focus stays where it is.
  const std::string& FocusedWidget() const { return focused_; }
  void GiveFocus(const std::string& name);

  // The host's side. Each may be left empty: notifications are then only
  // counted, a message box is answered OK at once and a popup is dismissed.
  std::function<void(std::string_view name)> onPropertyChanged;
  std::function<void(std::string_view text)> onMessageBox;
  std::function<void(const std::string& widget)> onFocus;
  std::function<void(MenuItem& root, Twips x, Twips y)> onPopupMenu;
  // A form shown modally: the host acts on it as a person would (presses
  // Enter, clicks a button) while the modal show waits.
  std::function<void(HeadlessForm& form)> onShowModal;

  // What happened, for tests.
  int PropertyChangedCount() const { return propertyChanges_; }
  const std::vector<std::string>& Messages() const { return messages_; }
  int PopupCount() const { return popups_; }
  int ModalShowCount() const { return modalShows_; }

 private:
  // Widgets are owned by the control; the backend only knows where they are.
  friend class HeadlessWidgetBase;
  friend class HeadlessForm;
  struct Known {
    Widget* widget;
    HeadlessWidgetBase* base;
  };
  void Remember(Widget& widget, HeadlessWidgetBase& base);
  void Forget(const HeadlessWidgetBase& base);
  void Focus(const HeadlessWidgetBase* base, const std::string& name);
  template <typename T>
  T* Find(std::string_view name) const;
  template <typename T>
  T* FindOnForms(std::string_view name) const;

  std::vector<Known> widgets_;  // in the order of their creation
  std::string focused_;
  const HeadlessWidgetBase* focusedWidget_ = nullptr;
  bool enabled_ = true;
  Size scaleSize_{3345, 2985};
  Size screen_ = kScreen;
  int propertyChanges_ = 0;
  std::vector<std::string> messages_;
  int popups_ = 0;
  int modalShows_ = 0;
};

}  // namespace orvanta::toolkit::headless
