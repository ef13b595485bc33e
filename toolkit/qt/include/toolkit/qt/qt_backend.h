// The Qt 6 Widgets backend: the control's child controls as real widgets on
// a surface window, forms as dialogs, the popup menu as a QMenu and the
// message box as a QMessageBox.
//
// Sizes: the interfaces speak twips; a widget's place on the screen is its
// twips rectangle converted by the surface's logical DPI (1440 twips an
// inch). Bounds() returns the twips as they were set, so that the layout
// arithmetic sees its own numbers, except for the parts a widget fixes
// itself: spinners are 240 x 465 twips, combo boxes as high as the style
// makes them for their font.
//
// Fonts: the combo boxes take the surface's font. The grids draw in the
// face's own small font (DefaultGridFont) while the surface shows the
// application's font, and in the surface's font once a host has set another
// on it or on an ancestor: then the whole face follows that font.
//
// Events: each widget raises its toolkit events in the order the headless
// backend does, whatever Qt's own signal order, and never for Qt's own
// programmatic changes.
//
// Lifetime: the surface (and forms) own the Qt widgets as Qt children; the
// toolkit objects hold them by QPointer, so either may go first.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "qt_widgets.h"
#include "toolkit/control_site.h"
#include "toolkit/form_factory.h"
#include "toolkit/widget_factory.h"

namespace orvanta::toolkit::qt {

class QtGrid;
class QtComboBox;
class QtSpinner;
class QtForm;

// The control's own window: light grey (0xC0C0C0), the parent of the child
// controls. Resizing it tells onResize, where the host sends the control's
// Resize notification; showing it tells onShow (the Show notification); a
// new font, once its children have taken it, tells onFontChange; a new
// locale (its own or one it inherits) tells onLocaleChange.
class ControlSurface : public QWidget {
 public:
  explicit ControlSurface(QWidget* parent = nullptr);
  std::function<void()> onResize;
  std::function<void()> onShow;
  std::function<void()> onFontChange;
  std::function<void()> onLocaleChange;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
};

// The grids' font while the surface shows the application's font.
QFont DefaultGridFont();

// Twips and pixels of one widget's screen, by its logical DPI.
int TwipsToPixelsX(const QWidget& widget, Twips twips);
int TwipsToPixelsY(const QWidget& widget, Twips twips);
Twips PixelsToTwipsX(const QWidget& widget, int pixels);
Twips PixelsToTwipsY(const QWidget& widget, int pixels);

// A Colour (0x00BBGGRR) as a QColor, and back.
QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

// The factories and the site of one control placed on a ControlSurface.
class QtBackend final : public WidgetFactory, public FormFactory, public ControlSite {
 public:
  // The surface outlives the backend.
  explicit QtBackend(ControlSurface& surface);
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  ControlSurface& Surface() const { return surface_; }

  // Gives the face's widgets the surface's font: the grids their font (see
  // above), the combo boxes their height. The host lays the face out again
  // afterwards.
  void FollowSurfaceFont();
  // The font the grids draw in for the surface's present font.
  QFont GridFont() const;

  // Child controls of the surface.
  std::unique_ptr<Grid> CreateGrid(std::string name, int rows, int cols) override;
  std::unique_ptr<ComboBox> CreateComboBox(std::string name, ComboStyle style) override;
  std::unique_ptr<Spinner> CreateSpinner(std::string name) override;
  // Forms are top-level dialogs (with the surface's window as their parent,
  // so that they stay above it); their controls are children of the form.
  std::unique_ptr<Form> CreateForm(std::string name) override;
  std::unique_ptr<Label> CreateLabel(Form& parent, std::string name) override;
  std::unique_ptr<TextBox> CreateTextBox(Form& parent, std::string name,
                                         TextBoxStyle style) override;
  std::unique_ptr<CheckBox> CreateCheckBox(Form& parent, std::string name) override;
  std::unique_ptr<CommandButton> CreateCommandButton(Form& parent, std::string name) override;
  std::unique_ptr<Picture> CreatePicture(Form& parent, std::string name) override;
  std::unique_ptr<ComboBox> CreateComboBox(Form& parent, std::string name,
                                           ComboStyle style) override;

  // The site.
  void PropertyChanged(std::string_view name) override;
  bool Enabled() const override;  // the surface's, so also its ancestors'
  // Enables or disables onSetEnabled's widget, else the surface.
  void SetEnabled(bool enabled) override;
  // A QMessageBox with OK, modal, titled with messageBoxTitle, unless
  // onMessageBox takes the message.
  void MessageBox(std::string_view text) override;
  // A QMenu of the visible items (separators, check marks, enabled states,
  // submenus), executed at the surface point; the chosen item's click runs
  // before this returns.
  void PopupMenu(MenuItem& root, Twips x, Twips y) override;
  Size ScaleSize() const override;   // the surface's size in twips
  Size ScreenSize() const override;  // the primary screen's size in twips

  // The host's side.
  std::function<void(std::string_view name)> onPropertyChanged;
  // Where the control's enabled state lives when a host widget holds the
  // surface: that widget, so that its own enabled state and the control's
  // agree.
  std::function<void(bool enabled)> onSetEnabled;
  // Sees each message first; returning true means the host took it and no
  // box opens (a program's call gets the message as an error instead).
  std::function<bool(std::string_view text)> onMessageBox;
  std::string messageBoxTitle = "Orvanta Calendar";
  // At design time a form editor shows the control's face only: no message
  // box and no popup menu interrupt the developer.
  bool designTime = false;

  // The widgets the control created, by name (the newest of a name);
  // nullptr when there is none of that kind and name. For hosts and tests.
  QtGrid* FindGrid(std::string_view name) const;
  QtComboBox* FindComboBox(std::string_view name) const;
  QtSpinner* FindSpinner(std::string_view name) const;
  QtForm* FindForm(std::string_view name) const;
  // The Qt widget of any toolkit widget this backend made, by name.
  QWidget* FindWidget(std::string_view name) const;

 private:
  friend class QtWidgetRegistration;
  struct Known {
    Widget* widget;
    QPointer<QWidget> qwidget;
  };
  void Remember(Widget& widget, QWidget& qwidget);
  void Forget(const Widget& widget);
  template <typename T>
  T* Find(std::string_view name) const;

  ControlSurface& surface_;
  std::vector<Known> widgets_;  // in the order of their creation
};

}  // namespace orvanta::toolkit::qt
