// Design mode of a CalendarWidget: a form editor shows the control's face
// and keeps the input for itself (selecting, moving, its own menus).
#pragma once

#include <QWidget>

namespace orvanta::widget {

// Makes every descendant of control transparent to the mouse, unfocusable
// and deaf to keys and context-menu requests; off gives back each child's
// focus policy. Children made later are not covered: the control makes all
// of its own at construction.
void SetDesignMode(QWidget& control, bool on);

}  // namespace orvanta::widget
