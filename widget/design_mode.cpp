#include "widget/design_mode.h"

#include <QEvent>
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

  void Take(QWidget& child) {
    focusPolicies_.emplace_back(&child, child.focusPolicy());
    child.setAttribute(Qt::WA_TransparentForMouseEvents, true);
    child.setFocusPolicy(Qt::NoFocus);
    child.installEventFilter(this);
  }

  void GiveBack() {
    for (const auto& [child, policy] : focusPolicies_) {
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
    for (QWidget* child : control.findChildren<QWidget*>()) {
      if (child->window() == control.window()) input->Take(*child);
    }
  } else {
    input->GiveBack();
    delete input;
  }
}

}  // namespace orvanta::widget
