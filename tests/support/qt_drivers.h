// Drivers for windows that run their own event loop (popup menus, modal
// dialogs): a timer set before the window opens polls for it and then acts
// on it as a user would, so that there is no race with exec().
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace orvanta::testing {

// Runs fn on the open popup once there is one other than `except`, so that
// a submenu can be told from its parent. Gives up after `tries` polls.
template <class F>
inline void WhenPopupOpen(F fn, QWidget* except = nullptr, int tries = 200) {
  QTimer::singleShot(10, [fn, except, tries] {
    QWidget* popup = QApplication::activePopupWidget();
    if (popup != nullptr && popup != except) {
      fn(popup);
    } else if (tries > 0) {
      WhenPopupOpen(fn, except, tries - 1);
    }
  });
}

// Runs fn on the active modal widget once there is one and it is a T.
// Gives up after `tries` polls.
template <class T = QWidget, class F>
inline void WhenModal(F fn, int tries = 200) {
  QTimer::singleShot(10, [fn, tries] {
    if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
      fn(modal);
    } else if (tries > 0) {
      WhenModal<T>(fn, tries - 1);
    }
  });
}

}  // namespace orvanta::testing
