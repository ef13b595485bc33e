#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

#include "toolkit/events.h"
#include "toolkit/qt/qt_backend.h"

namespace orvanta::toolkit::qt {

namespace {

QComboBox* NewComboBox(QWidget& parent, ComboStyle style) {
  auto* combo = new QComboBox(&parent);
  if (style == ComboStyle::Editable) {
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
  }
  return combo;
}

// The character code of a typed key, as KeyPress gives it; 0 for keys that
// type nothing.
int KeyAscii(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kAsciiEnter;
    case Qt::Key_Backspace:
      return kAsciiBackspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return 0;  // focus navigation, not typing
    default:
      break;
  }
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const QList<uint> codes = text.toUcs4();
  return codes.isEmpty() ? 0 : static_cast<int>(codes.front());
}

bool IsPrintable(int code) {
  return code >= 0x20 && code != 0x7F && code <= 0x10FFFF;
}

}  // namespace

// Sees every key typed into the box before Qt does, for KeyPress. A
// person's keys go to the combo box, which holds the focus for its line
// edit and hands typed keys on to it without passing the edit's filters;
// keys sent to the edit itself come straight there. Both are watched, and a
// key the combo box lets pass is handed to the edit here, so that each key
// raises KeyPress once.
class QtComboBox::KeyFilter final : public QObject {
 public:
  KeyFilter(QtComboBox& combo, QObject* parent) : QObject(parent), combo_(&combo) {}
  void Detach() { combo_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (combo_ != nullptr && event->type() == QEvent::FocusIn) focusLeftRaised_ = false;
    if (combo_ != nullptr && event->type() == QEvent::FocusOut) {
      NoteFocusOut(static_cast<QFocusEvent&>(*event));
      return QObject::eventFilter(watched, event);
    }
    if (combo_ == nullptr || event->type() != QEvent::KeyPress || forwarding_) {
      return QObject::eventFilter(watched, event);
    }
    auto& key = *static_cast<QKeyEvent*>(event);
    if (combo_->FilterKey(key) || combo_ == nullptr) return true;
    QComboBox* box = combo_->Widget();
    QLineEdit* edit = box != nullptr ? box->lineEdit() : nullptr;
    if (watched != box || edit == nullptr || KeyAscii(key) == 0) return false;
    forwarding_ = true;
    QCoreApplication::sendEvent(edit, &key);
    forwarding_ = false;
    return true;
  }

 private:
  // The box and its line edit both lose the focus when it leaves them;
  // LostFocus is raised once, and only when another widget took it.
  void NoteFocusOut(const QFocusEvent& event) {
    if (focusLeftRaised_ || event.reason() == Qt::PopupFocusReason ||
        event.reason() == Qt::ActiveWindowFocusReason) {
      return;
    }
    QComboBox* box = combo_->Widget();
    const QWidget* now = QApplication::focusWidget();
    if (now == nullptr || now == box || (box != nullptr && now == box->lineEdit())) return;
    focusLeftRaised_ = true;
    combo_->RaiseLostFocus();
  }

  QtComboBox* combo_;
  bool forwarding_ = false;
  bool focusLeftRaised_ = false;
};

QtComboBox::QtComboBox(QtBackend& backend, QWidget& parent, std::string name, ComboStyle style)
    : QtWidget(backend, std::move(name), NewComboBox(parent, style)), style_(style) {
  QComboBox* combo = Widget();
  bounds_.height = PixelsToTwipsY(*combo, combo->sizeHint().height());
  filter_ = new KeyFilter(*this, combo);
  combo->installEventFilter(filter_);
  if (QLineEdit* edit = combo->lineEdit()) {
    edit->installEventFilter(filter_);
    // Qt would pick the entry whose text was typed when the edit loses the
    // focus; only a choice from the list selects an entry here.
    QObject::disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
    QObject::connect(edit, &QLineEdit::textEdited, filter_,
                     [this](const QString& text) { UserEdited(text); });
  }
  QObject::connect(combo, &QComboBox::activated, filter_,
                   [this](int index) { UserActivated(index); });
  combo->show();
}

QtComboBox::~QtComboBox() {
  if (qwidget_) filter_->Detach();
}

QComboBox* QtComboBox::Widget() const {
  return static_cast<QComboBox*>(qwidget_.data());
}

void QtComboBox::FollowFont() {
  if (QComboBox* combo = Widget()) {
    bounds_.height = PixelsToTwipsY(*combo, combo->sizeHint().height());
  }
}

void QtComboBox::SetBounds(const Rect& bounds) {
  const Twips height = bounds_.height;
  bounds_ = bounds;
  bounds_.height = height;
  if (qwidget_) PlaceWidget(*qwidget_, bounds_);
}

void QtComboBox::CheckIndex(int index) const {
  if (index < 0 || index >= ListCount()) {
    throw std::out_of_range(name_ + ": entry " + std::to_string(index) + " is outside 0.." +
                            std::to_string(ListCount() - 1));
  }
}

// Shows text_ in an editable box without telling anyone.
void QtComboBox::ShowText() {
  QComboBox* combo = Widget();
  if (combo == nullptr || combo->lineEdit() == nullptr) return;
  const QString text = QString::fromStdString(text_);
  if (combo->lineEdit()->text() != text) combo->lineEdit()->setText(text);
}

// Qt selects the first entry of an empty box by itself; the toolkit's box
// selects nothing until told.
void QtComboBox::KeepNoSelection() {
  QComboBox* combo = Widget();
  if (combo == nullptr || listIndex_ != -1 || combo->currentIndex() == -1) return;
  const QSignalBlocker blocker(combo);
  combo->setCurrentIndex(-1);
  ShowText();
}

void QtComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  if (style_ == ComboStyle::DropDownList) text_.clear();
  if (QComboBox* combo = Widget()) {
    const QSignalBlocker blocker(combo);
    combo->clear();
    ShowText();
  }
}

void QtComboBox::AddItem(std::string text, int itemData) {
  const QString shown = QString::fromStdString(text);
  items_.push_back({std::move(text), itemData});
  if (QComboBox* combo = Widget()) {
    const QSignalBlocker blocker(combo);
    combo->addItem(shown);
  }
  KeepNoSelection();
}

const std::string& QtComboBox::List(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].text;
}

int QtComboBox::ItemData(int index) const {
  CheckIndex(index);
  return items_[static_cast<std::size_t>(index)].itemData;
}

void QtComboBox::SetListIndex(int index) {
  if (index != -1) CheckIndex(index);
  listIndex_ = index;
  if (index == -1) {
    if (style_ == ComboStyle::DropDownList) text_.clear();
  } else {
    text_ = items_[static_cast<std::size_t>(index)].text;
  }
  if (QComboBox* combo = Widget()) {
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
    ShowText();
  }
  // Every assignment of an entry, even of the one selected already.
  if (index != -1) Raise(events.click);
}

void QtComboBox::SetText(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void QtComboBox::UserActivated(int index) {
  if (index < 0 || index >= ListCount()) return;
  listIndex_ = index;
  text_ = items_[static_cast<std::size_t>(index)].text;
  ShowText();
  Raise(events.click);
}

void QtComboBox::UserEdited(const QString& text) {
  std::string edited = text.toStdString();
  if (edited == text_) return;
  text_ = std::move(edited);
  Raise(events.change);
}

// KeyPress comes first; the key the handler leaves decides: 0 drops it,
// Enter keeps the text, the same key goes on to Qt, another printable one
// is typed in its place.
bool QtComboBox::FilterKey(QKeyEvent& event) {
  const int typed = KeyAscii(event);
  if (typed == 0) return false;
  int key = typed;
  Raise(events.keyPress, key);
  QComboBox* combo = Widget();
  if (combo == nullptr) return true;
  QLineEdit* edit = combo->lineEdit();
  if (key == 0) return true;
  if (key == kAsciiEnter) return edit != nullptr;  // Enter adds no entry
  if (key == typed) return false;
  if (edit == nullptr) return true;
  if (key == kAsciiBackspace) {
    edit->backspace();  // reports textEdited, hence Change
  } else if (IsPrintable(key)) {
    const char32_t code = static_cast<char32_t>(key);
    edit->insert(QString::fromUcs4(&code, 1));
  }
  return true;
}

}  // namespace orvanta::toolkit::qt
