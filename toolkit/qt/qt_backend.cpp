/*
 * The Qt side of the toolkit: a ControlSurface widget that passes resize, show, font and locale
 * changes to optional handlers, conversions between twips and pixels and between 0x00BBGGRR
 * colours and QColor, and a QtBackend that creates the Qt-backed widgets, keeps a registry of them
 * and acts as their site. Each QtWidgetRegistration adds its widget to the backend's list when
 * constructed and removes it when destroyed, and the backend's destructor cuts that link for any
 * widget still listed. Name lookups search that list from newest to oldest. Top-level controls are
 * children of the surface, form controls of their form's dialog, and forms of the surface's
 * window.
 */
#include "toolkit/qt/qt_backend.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <cmath>
#include <map>
#include <stdexcept>

namespace orvanta::toolkit::qt {

// --- The surface and the units.

ControlSurface::ControlSurface(QWidget* parent) : QWidget(parent) {
  // Without auto-fill the Window colour would not be painted; it is set to ToQColor(0xC0C0C0),
  // red, green and blue each 0xC0.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(0xC0C0C0));
  setPalette(palette);
}

void ControlSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The handler is copied first, so the call still runs if it replaces onResize; an unset handler
  // is skipped.
  if (auto handler = onResize) handler();
}

void ControlSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (auto handler = onShow) handler();
}

// Qt hands a new font to the children before their parent hears of it, so
// the combo boxes' size hints are already the new font's here.
void ControlSurface::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    if (auto handler = onFontChange) handler();
  } else if (event->type() == QEvent::LocaleChange) {
    if (auto handler = onLocaleChange) handler();
  }
}

QFont DefaultGridFont() {
  QFont font(QStringLiteral("Sans Serif"));
  font.setPointSizeF(8.25);
  font.setWeight(QFont::Normal);
  return font;
}

namespace {

int ToPixels(Twips twips, int dpi) {
  // 1440 twips to the inch, rounded to the nearest pixel: 1440 twips at 96 dpi give 96 px, and 15
  // twips give 1 px.
  return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / 1440.0));
}

Twips ToTwips(int pixels, int dpi) {
  // Truncates toward zero rather than rounding, so a round trip can lose a little: 1 px at 96 dpi
  // is 15 twips, but 1 px at 72 dpi is 20.
  return static_cast<Twips>(static_cast<double>(pixels) * 1440.0 / dpi);
}

}  // namespace

int TwipsToPixelsX(const QWidget& widget, Twips twips) {
  return ToPixels(twips, widget.logicalDpiX());
}
int TwipsToPixelsY(const QWidget& widget, Twips twips) {
  return ToPixels(twips, widget.logicalDpiY());
}
Twips PixelsToTwipsX(const QWidget& widget, int pixels) {
  return ToTwips(pixels, widget.logicalDpiX());
}
Twips PixelsToTwipsY(const QWidget& widget, int pixels) {
  return ToTwips(pixels, widget.logicalDpiY());
}

QColor ToQColor(Colour colour) {
  // Red is the low byte. The top byte is dropped, so a system colour such as 0x8000000D comes out
  // as RGB(13, 0, 0) here.
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

Colour FromQColor(const QColor& colour) {
  // The result's top byte is always zero, and alpha is discarded.
  return static_cast<Colour>(colour.red()) | (static_cast<Colour>(colour.green()) << 8) |
         (static_cast<Colour>(colour.blue()) << 16);
}

void PlaceWidget(QWidget& widget, const Rect& bounds) {
  // The right and bottom edges are converted on their own rather than the width and height, so
  // rectangles that share an edge in twips also share it in pixels. At 96 dpi, left 10 and width
  // 10 give left round(0.67)=1 and right round(1.33)=1, so the width is 0; the clamp keeps
  // negative sizes at 0.
  const int left = TwipsToPixelsX(widget, bounds.left);
  const int top = TwipsToPixelsY(widget, bounds.top);
  const int right = TwipsToPixelsX(widget, bounds.left + bounds.width);
  const int bottom = TwipsToPixelsY(widget, bounds.top + bounds.height);
  widget.setGeometry(left, top, std::max(right - left, 0), std::max(bottom - top, 0));
}

// --- The registry.

QtWidgetRegistration::QtWidgetRegistration(QtBackend& backend, Widget& self, QWidget& qwidget)
    : backend_(&backend), self_(&self) {
  backend.Remember(self, qwidget);
}

bool QtWidgetRegistration::AtDesignTime() const {
  // False once the backend has been destroyed, because its destructor clears backend_.
  return backend_ != nullptr && backend_->designTime;
}

QtWidgetRegistration::~QtWidgetRegistration() {
  // Skipped when the backend is already gone.
  if (backend_ != nullptr) backend_->Forget(*self_);
}

QtBackend::QtBackend(ControlSurface& surface) : surface_(surface) {}

// Widgets that outlive the backend must not reach back into it.
QtBackend::~QtBackend() {
  for (const Known& known : widgets_) {
    // The registry holds plain Widget pointers. Only those that are also registrations can be cut
    // off; their later destructors then skip Forget.
    if (auto* registration = dynamic_cast<QtWidgetRegistration*>(known.widget)) {
      registration->backend_ = nullptr;
    }
  }
}

void QtBackend::Remember(Widget& widget, QWidget& qwidget) {
  // The QPointer goes null if Qt deletes the QWidget, while the entry itself stays until Forget.
  widgets_.push_back({&widget, QPointer<QWidget>(&qwidget)});
}

void QtBackend::Forget(const Widget& widget) {
  // Removes every entry for this widget, duplicates included.
  std::erase_if(widgets_, [&](const Known& known) { return known.widget == &widget; });
}

template <typename T>
T* QtBackend::Find(std::string_view name) const {
  // Newest first, so the most recently remembered widget wins among those with the same name.
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    // Entries of any other type are skipped, even when the name matches.
    auto* widget = dynamic_cast<T*>(it->widget);
    if (widget != nullptr && widget->Name() == name) return widget;
  }
  return nullptr;
}

QtGrid* QtBackend::FindGrid(std::string_view name) const {
  return Find<QtGrid>(name);
}
QtComboBox* QtBackend::FindComboBox(std::string_view name) const {
  return Find<QtComboBox>(name);
}
QtSpinner* QtBackend::FindSpinner(std::string_view name) const {
  return Find<QtSpinner>(name);
}
QtForm* QtBackend::FindForm(std::string_view name) const {
  return Find<QtForm>(name);
}

QWidget* QtBackend::FindWidget(std::string_view name) const {
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    // Stops at the newest widget of any type with the name and returns its QWidget, which is null
    // if Qt has deleted it; older entries are not tried.
    if (it->widget->Name() == name) return it->qwidget.data();
  }
  return nullptr;
}

// --- The factory.

std::unique_ptr<Grid> QtBackend::CreateGrid(std::string name, int rows, int cols) {
  auto grid = std::make_unique<QtGrid>(*this, surface_, std::move(name), rows, cols);
  grid->View()->setFont(GridFont());
  return grid;
}

QFont QtBackend::GridFont() const {
  const QFont font = surface_.font();
  // A surface font equal to the application's default for it counts as unset and gives
  // DefaultGridFont; any other font is followed as it is.
  return font == QApplication::font(&surface_) ? DefaultGridFont() : font;
}

void QtBackend::FollowSurfaceFont() {
  const QFont gridFont = GridFont();
  for (const Known& known : widgets_) {
    // Only live widgets placed directly on the surface follow its font; form controls are left
    // alone.
    if (!known.qwidget || known.qwidget->parentWidget() != &surface_) continue;
    // Combo boxes adjust themselves, grids take the grid font, and other widgets are untouched.
    if (auto* combo = dynamic_cast<QtComboBox*>(known.widget)) {
      combo->FollowFont();
    } else if (dynamic_cast<QtGrid*>(known.widget) != nullptr) {
      known.qwidget->setFont(gridFont);
    }
  }
}

std::unique_ptr<ComboBox> QtBackend::CreateComboBox(std::string name, ComboStyle style) {
  return std::make_unique<QtComboBox>(*this, surface_, std::move(name), style);
}

std::unique_ptr<Spinner> QtBackend::CreateSpinner(std::string name) {
  return std::make_unique<QtSpinner>(*this, surface_, std::move(name));
}

std::unique_ptr<Form> QtBackend::CreateForm(std::string name) {
  // Forms hang from the surface's top-level window, not from the surface.
  return std::make_unique<QtForm>(*this, surface_.window(), std::move(name));
}

namespace {

QWidget& FormWidget(Form& parent) {
  // Throws invalid_argument for a non-Qt form or one whose dialog has been deleted, so the Create
  // functions below build nothing and pass the exception on.
  auto* form = dynamic_cast<QtForm*>(&parent);
  if (form == nullptr) throw std::invalid_argument("the parent is not a Qt form");
  QWidget* dialog = form->Dialog();
  if (dialog == nullptr) {
    throw std::invalid_argument(form->Name() + ": the form's window is gone");
  }
  return *dialog;
}

}  // namespace

std::unique_ptr<Label> QtBackend::CreateLabel(Form& parent, std::string name) {
  return std::make_unique<QtLabel>(*this, FormWidget(parent), std::move(name));
}

std::unique_ptr<TextBox> QtBackend::CreateTextBox(Form& parent, std::string name,
                                                  TextBoxStyle style) {
  return std::make_unique<QtTextBox>(*this, FormWidget(parent), std::move(name), style);
}

std::unique_ptr<CheckBox> QtBackend::CreateCheckBox(Form& parent, std::string name) {
  return std::make_unique<QtCheckBox>(*this, FormWidget(parent), std::move(name));
}

std::unique_ptr<CommandButton> QtBackend::CreateCommandButton(Form& parent, std::string name) {
  return std::make_unique<QtCommandButton>(*this, FormWidget(parent), std::move(name));
}

std::unique_ptr<Picture> QtBackend::CreatePicture(Form& parent, std::string name) {
  return std::make_unique<QtPicture>(*this, FormWidget(parent), std::move(name));
}

std::unique_ptr<ComboBox> QtBackend::CreateComboBox(Form& parent, std::string name,
                                                    ComboStyle style) {
  return std::make_unique<QtComboBox>(*this, FormWidget(parent), std::move(name), style);
}

// --- The site.

void QtBackend::PropertyChanged(std::string_view name) {
  if (auto handler = onPropertyChanged) handler(name);
}

bool QtBackend::Enabled() const {
  return surface_.isEnabled();
}

void QtBackend::SetEnabled(bool enabled) {
  // A handler replaces the default of enabling or disabling the surface.
  if (auto handler = onSetEnabled) {
    handler(enabled);
  } else {
    surface_.setEnabled(enabled);
  }
}

void QtBackend::MessageBox(std::string_view text) {
  if (designTime) return;
  // A handler returning true has shown the message itself; false falls through to the standard
  // box.
  if (onMessageBox && onMessageBox(text)) return;
  QMessageBox box(QMessageBox::Information, QString::fromStdString(messageBoxTitle),
                  QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                  QMessageBox::Ok, surface_.window());
  box.exec();
}

namespace {

// Fills menu with the visible items below parent; remembers which action
// stands for which leaf item.
void AddItems(QMenu& menu, const MenuItem& parent, std::map<QAction*, MenuItem*>& leaves) {
  // Recursive. Invisible items are dropped with their whole subtree, and items with children
  // become submenus, which are never entered in leaves.
  for (const auto& child : parent.Children()) {
    MenuItem& item = *child;
    if (!item.Visible()) continue;
    if (item.IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    const QString caption = QString::fromStdString(item.Caption());
    if (!item.Children().empty()) {
      QMenu* sub = menu.addMenu(caption);
      sub->setEnabled(item.Enabled());
      AddItems(*sub, item, leaves);
      continue;
    }
    QAction* action = menu.addAction(caption);
    action->setEnabled(item.Enabled());
    // Only checked items are made checkable; unchecked ones stay plain actions.
    if (item.Checked()) {
      action->setCheckable(true);
      action->setChecked(true);
    }
    leaves[action] = &item;
  }
}

}  // namespace

void QtBackend::PopupMenu(MenuItem& root, Twips x, Twips y) {
  if (designTime) return;
  QMenu menu(&surface_);
  std::map<QAction*, MenuItem*> leaves;
  AddItems(menu, root, leaves);
  // x and y are twips relative to the surface, converted to pixels and then to screen coordinates.
  const QPoint at =
      surface_.mapToGlobal(QPoint(TwipsToPixelsX(surface_, x), TwipsToPixelsY(surface_, y)));
  QAction* chosen = menu.exec(at);
  // Null means the menu was dismissed without a choice; a chosen action that is not in leaves is
  // ignored too.
  if (chosen == nullptr) return;
  const auto found = leaves.find(chosen);
  if (found == leaves.end()) return;
  // A copy: the click may rebuild the menu tree it belongs to.
  if (std::function<void()> click = found->second->click) click();
}

Size QtBackend::ScaleSize() const {
  // The surface's current size in twips, at the surface's own dpi.
  return {PixelsToTwipsX(surface_, surface_.width()), PixelsToTwipsY(surface_, surface_.height())};
}

Size QtBackend::ScreenSize() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen the result is an empty Size; otherwise the full screen geometry is
  // converted at the surface's dpi.
  if (screen == nullptr) return {};
  const QRect geometry = screen->geometry();
  return {PixelsToTwipsX(surface_, geometry.width()), PixelsToTwipsY(surface_, geometry.height())};
}

}  // namespace orvanta::toolkit::qt
