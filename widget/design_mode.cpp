#include "design_mode.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <utility>
#include <vector>

namespace orvanta::widget {
namespace {

// Eats the input that could reach a child anyway: keys for a child that
// holds the focus from before (the control focuses its day grid when it is
// shown), and events sent to a child directly.
class DesignTimeInput final : public QObject {
 public:
  explicit DesignTimeInput(QWidget& control) : QObject(&control) {}

  // Every policy is noted before any changes: a widget's policy passes on to
  // its focus proxy (an editable combo box's line edit), so a policy read
  // after its owner's change would be the design-time one.
  void Take(const QList<QWidget*>& children) {
    for (QWidget* child : children) focusPolicies_.emplace_back(child, child->focusPolicy());
    for (QWidget* child : children) {
      if (child->hasFocus()) child->clearFocus();
      child->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      child->setFocusPolicy(Qt::NoFocus);
      child->installEventFilter(this);
    }
  }

  // In reverse, so that a focus proxy ends with its own policy.
  void GiveBack() {
    for (auto it = focusPolicies_.rbegin(); it != focusPolicies_.rend(); ++it) {
      const auto& [child, policy] = *it;
      if (child == nullptr) continue;
      child->removeEventFilter(this);
      child->setAttribute(Qt::WA_TransparentForMouseEvents, false);
      child->setFocusPolicy(policy);
    }
    focusPolicies_.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ShortcutOverride:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
        return true;
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> focusPolicies_;
};

// The class has no Q_OBJECT of its own, so no findChild.
DesignTimeInput* FindInput(QWidget& control) {
  for (QObject* child : control.children()) {
    if (auto* input = dynamic_cast<DesignTimeInput*>(child)) return input;
  }
  return nullptr;
}

}  // namespace

void SetDesignMode(QWidget& control, bool on) {
  DesignTimeInput* input = FindInput(control);
  if (on == (input != nullptr)) return;
  if (on) {
    input = new DesignTimeInput(control);
    // Dialogs the control owns (its pages, its about box) stay usable.
    QList<QWidget*> children;
    for (QWidget* child : control.findChildren<QWidget*>()) {
      if (child->window() == control.window()) children.append(child);
    }
    input->Take(children);
  } else {
    input->GiveBack();
    delete input;
  }
}

}  // namespace orvanta::widget
