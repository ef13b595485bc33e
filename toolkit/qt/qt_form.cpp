#include <QCheckBox>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <stdexcept>

#include "toolkit/qt/qt_backend.h"

namespace orvanta::toolkit::qt {

// --- The spinner.

namespace {

QWidget* NewSpinnerWidget(QWidget& parent) {
  auto* widget = new QWidget(&parent);
  auto* layout = new QVBoxLayout(widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
    auto* button = new QToolButton(widget);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(button);
  }
  return widget;
}

}  // namespace

QtSpinner::QtSpinner(QtBackend& backend, QWidget& parent, std::string name)
    : QtWidget(backend, std::move(name), NewSpinnerWidget(parent)) {
  const auto buttons = qwidget_->findChildren<QToolButton*>();
  up_ = buttons.at(0);
  down_ = buttons.at(1);
  QObject::connect(up_, &QAbstractButton::clicked, qwidget_, [this] { Raise(events.upClick); });
  QObject::connect(down_, &QAbstractButton::clicked, qwidget_, [this] { Raise(events.downClick); });
  bounds_.width = kWidth;
  bounds_.height = kHeight;
  PlaceWidget(*qwidget_, bounds_);
  qwidget_->show();
}

void QtSpinner::SetBounds(const Rect& bounds) {
  bounds_.left = bounds.left;
  bounds_.top = bounds.top;
  if (qwidget_) PlaceWidget(*qwidget_, bounds_);
}

void QtSpinner::SetArrowNames(std::string up, std::string down) {
  if (up_) up_->setAccessibleName(QString::fromStdString(up));
  if (down_) down_->setAccessibleName(QString::fromStdString(down));
}

QAbstractButton* QtSpinner::UpButton() const {
  return up_.data();
}
QAbstractButton* QtSpinner::DownButton() const {
  return down_.data();
}

// --- The form.

QtForm::QtForm(QtBackend& backend, QWidget* parent, std::string name)
    : QtWidget(backend, std::move(name), new QDialog(parent)) {
  // Forms are laid out in twips for a narrow 8-point dialog font; the
  // condensed DejaVu face at 7.5 points is as wide, so every caption stays
  // inside its place.
  QFont font;
  font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Sans Serif")});
  font.setPointSizeF(7.5);
  Dialog()->setFont(font);
  ApplyFrame();
}

QDialog* QtForm::Dialog() const {
  return static_cast<QDialog*>(qwidget_.data());
}

void QtForm::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  QDialog* dialog = Dialog();
  if (dialog == nullptr) return;
  const QRect place(TwipsToPixelsX(*dialog, bounds.left), TwipsToPixelsY(*dialog, bounds.top),
                    TwipsToPixelsX(*dialog, bounds.width), TwipsToPixelsY(*dialog, bounds.height));
  if (frame_.fixedDialog) dialog->setFixedSize(place.size());
  dialog->setGeometry(place);
}

void QtForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (QDialog* dialog = Dialog()) dialog->setWindowTitle(QString::fromStdString(caption_));
}

void QtForm::SetFrame(FormFrame frame) {
  frame_ = std::move(frame);
  ApplyFrame();
}

void QtForm::ApplyFrame() {
  QDialog* dialog = Dialog();
  if (dialog == nullptr) return;
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (frame_.minButton) flags |= Qt::WindowMinimizeButtonHint;
  if (frame_.maxButton && !frame_.fixedDialog) flags |= Qt::WindowMaximizeButtonHint;
  // New flags hide a window: show it again when it was shown.
  const bool shown = dialog->isVisible();
  dialog->setWindowFlags(flags);
  dialog->setSizeGripEnabled(!frame_.fixedDialog);
  if (frame_.fixedDialog) {
    dialog->setFixedSize(dialog->size());
  } else {
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  QIcon icon;
  if (!frame_.icon.empty()) {
    icon.addPixmap(CalendarGlyph(32));
    icon.addPixmap(CalendarGlyph(32, 2.0));  // for screens at twice the resolution
  }
  dialog->setWindowIcon(icon);
  if (shown) dialog->show();
}

void QtForm::ShowModal() {
  QDialog* dialog = Dialog();
  if (dialog == nullptr) throw std::logic_error(name_ + ": the form's window is gone");
  if (dialog->isVisible()) throw std::logic_error(name_ + ": the form is shown already");
  dialog->exec();
}

void QtForm::Unload() {
  QDialog* dialog = Dialog();
  if (dialog == nullptr || !dialog->isVisible()) return;
  dialog->done(QDialog::Rejected);
}

bool QtForm::Visible() const {
  QDialog* dialog = Dialog();
  return dialog != nullptr && dialog->isVisible();
}

// --- Label.

QtLabel::QtLabel(QtBackend& backend, QWidget& parent, std::string name)
    : QtWidget(backend, std::move(name), new QLabel(&parent)) {
  Widget()->setWordWrap(true);
  Widget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SetForeColor(foreColor_);
  qwidget_->show();
}

QLabel* QtLabel::Widget() const {
  return static_cast<QLabel*>(qwidget_.data());
}

void QtLabel::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (QLabel* label = Widget()) label->setText(QString::fromStdString(caption_));
}

void QtLabel::SetForeColor(Colour colour) {
  foreColor_ = colour;
  if (QLabel* label = Widget()) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    label->setPalette(palette);
  }
}

// --- Text box.

namespace {

QWidget* NewTextWidget(QWidget& parent, const TextBoxStyle& style) {
  if (!style.multiLine) return new QLineEdit(&parent);
  auto* edit = new QPlainTextEdit(&parent);
  const bool horizontal =
      style.scrollBars == ScrollBars::Horizontal || style.scrollBars == ScrollBars::Both;
  const bool vertical =
      style.scrollBars == ScrollBars::Vertical || style.scrollBars == ScrollBars::Both;
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  // Without a horizontal scroll bar, long lines wrap.
  edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  edit->setTabChangesFocus(true);
  return edit;
}

}  // namespace

QtTextBox::QtTextBox(QtBackend& backend, QWidget& parent, std::string name, TextBoxStyle style)
    : QtWidget(backend, std::move(name), NewTextWidget(parent, style)), style_(style) {
  if (QLineEdit* edit = LineEdit()) {
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { UserChanged(); });
  } else if (QPlainTextEdit* edit = PlainTextEdit()) {
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { UserChanged(); });
  }
  qwidget_->show();
}

QLineEdit* QtTextBox::LineEdit() const {
  return style_.multiLine ? nullptr : static_cast<QLineEdit*>(qwidget_.data());
}

QPlainTextEdit* QtTextBox::PlainTextEdit() const {
  return style_.multiLine ? static_cast<QPlainTextEdit*>(qwidget_.data()) : nullptr;
}

QString QtTextBox::WidgetText() const {
  if (QLineEdit* edit = LineEdit()) return edit->text();
  if (QPlainTextEdit* edit = PlainTextEdit()) return edit->toPlainText();
  return {};
}

void QtTextBox::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  {
    // The widget may spell line breaks its own way; the text set is the
    // text kept.
    settingText_ = true;
    const QString shown = QString::fromStdString(text_);
    if (QLineEdit* edit = LineEdit()) {
      edit->setText(shown);
    } else if (QPlainTextEdit* edit = PlainTextEdit()) {
      edit->setPlainText(shown);
    }
    settingText_ = false;
  }
  Raise(events.change);
}

void QtTextBox::UserChanged() {
  if (settingText_) return;
  std::string text = WidgetText().toStdString();
  if (text == text_) return;
  text_ = std::move(text);
  Raise(events.change);
}

// --- Check box.

QtCheckBox::QtCheckBox(QtBackend& backend, QWidget& parent, std::string name)
    : QtWidget(backend, std::move(name), new QCheckBox(&parent)) {
  QObject::connect(Widget(), &QCheckBox::toggled, qwidget_,
                   [this](bool checked) { Toggled(checked); });
  qwidget_->show();
}

QCheckBox* QtCheckBox::Widget() const {
  return static_cast<QCheckBox*>(qwidget_.data());
}

void QtCheckBox::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (QCheckBox* box = Widget()) box->setText(QString::fromStdString(caption_));
}

void QtCheckBox::SetValue(int value) {
  if (value != kUnchecked && value != kChecked) {
    throw std::out_of_range(name_ + ": " + std::to_string(value) + " is not 0 or 1");
  }
  if (value == value_) return;
  value_ = value;
  if (QCheckBox* box = Widget()) {
    const QSignalBlocker blocker(box);
    box->setChecked(value == kChecked);
  }
  Raise(events.click);
}

void QtCheckBox::Toggled(bool checked) {
  const int value = checked ? kChecked : kUnchecked;
  if (value == value_) return;
  value_ = value;
  Raise(events.click);
}

// --- Command button.

QtCommandButton::QtCommandButton(QtBackend& backend, QWidget& parent, std::string name)
    : QtWidget(backend, std::move(name), new QPushButton(&parent)) {
  Widget()->setAutoDefault(false);
  QObject::connect(Widget(), &QPushButton::clicked, qwidget_, [this] { Raise(events.click); });
  qwidget_->show();
}

QPushButton* QtCommandButton::Widget() const {
  return static_cast<QPushButton*>(qwidget_.data());
}

void QtCommandButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  if (QPushButton* button = Widget()) button->setText(QString::fromStdString(caption_));
}

void QtCommandButton::SetVisible(bool visible) {
  visible_ = visible;
  if (QPushButton* button = Widget()) button->setVisible(visible);
}

void QtCommandButton::SetDefault(bool isDefault) {
  default_ = isDefault;
  if (QPushButton* button = Widget()) button->setDefault(isDefault);
}

// --- Picture.

QPixmap CalendarGlyph(int size, qreal devicePixelRatio) {
  // Drawn at the screen's resolution, so that it stays sharp when scaled.
  const int pixels = static_cast<int>(std::ceil(size * devicePixelRatio));
  QPixmap pixmap(pixels, pixels);
  pixmap.setDevicePixelRatio(devicePixelRatio);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  const QRect page(1, 1, size - 3, size - 3);
  painter.fillRect(page, Qt::white);
  const int band = std::max(size / 4, 2);
  painter.fillRect(QRect(page.left(), page.top(), page.width(), band), QColor(200, 0, 0));
  painter.setPen(QColor(128, 128, 128));
  const int top = page.top() + band;
  const int cellWidth = std::max(page.width() / 7, 1);
  const int cellHeight = std::max((page.bottom() - top) / 5, 1);
  for (int x = page.left() + cellWidth; x < page.right() - 1; x += cellWidth) {
    painter.drawLine(x, top, x, page.bottom());
  }
  for (int y = top + cellHeight; y < page.bottom() - 1; y += cellHeight) {
    painter.drawLine(page.left(), y, page.right(), y);
  }
  painter.setPen(Qt::black);
  painter.drawRect(page);
  return pixmap;
}

QtPicture::QtPicture(QtBackend& backend, QWidget& parent, std::string name)
    : QtWidget(backend, std::move(name), new QLabel(&parent)) {
  Widget()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Update();
  qwidget_->show();
}

QLabel* QtPicture::Widget() const {
  return static_cast<QLabel*>(qwidget_.data());
}

void QtPicture::SetBounds(const Rect& bounds) {
  bounds_ = bounds;
  Update();
}

void QtPicture::SetImage(std::string resource) {
  image_ = std::move(resource);
  Update();
}

void QtPicture::SetBorder(bool border) {
  border_ = border;
  Update();
}

void QtPicture::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  Update();
}

void QtPicture::Update() {
  QLabel* label = Widget();
  if (label == nullptr) return;
  label->setFrameShape(border_ ? QFrame::Box : QFrame::NoFrame);
  const int glyph = TwipsToPixelsX(*label, 480);
  label->setPixmap(image_.empty() ? QPixmap() : CalendarGlyph(glyph, label->devicePixelRatioF()));
  PlaceWidget(*label, bounds_);
  if (autoSize_ && !image_.empty()) {
    const int frame = 2 * label->frameWidth();
    label->resize(glyph + frame, glyph + frame);
  }
}

}  // namespace orvanta::toolkit::qt
