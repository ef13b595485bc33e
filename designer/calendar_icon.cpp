#include "calendar_icon.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>

namespace orvanta::designer {
namespace {

// One leaf on a square of `size` pixels; the proportions are those of the
// 32-pixel drawing.
QPixmap Leaf(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / 32.0, size / 32.0);

  // The leaf and its heading in the control's own heading colours.
  painter.setPen(QPen(QColor(64, 64, 64), 1.0));
  painter.setBrush(QColor(248, 248, 248));
  painter.drawRoundedRect(QRectF(2.5, 4.5, 27, 25), 2, 2);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(128, 128, 128));
  painter.drawRect(QRectF(3, 5, 26, 7));
  painter.setBrush(QColor(255, 255, 0));
  painter.drawRect(QRectF(5, 7, 12, 3));

  // The rings it hangs by.
  painter.setPen(QPen(QColor(64, 64, 64), 1.5));
  painter.drawLine(QPointF(9, 2), QPointF(9, 7));
  painter.drawLine(QPointF(23, 2), QPointF(23, 7));

  // Four weeks of five days; the selected day in the control's bright
  // back colour, a weekend column dull.
  painter.setPen(Qt::NoPen);
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 5; ++col) {
      const QRectF day(5 + col * 4.6, 14 + row * 3.6, 3.4, 2.6);
      const bool selected = row == 2 && col == 2;
      painter.setBrush(selected   ? QColor(255, 255, 0)
                       : col == 4 ? QColor(192, 192, 192)
                                  : QColor(0, 0, 255));
      painter.drawRect(day);
    }
  }
  painter.setPen(QPen(QColor(255, 0, 0), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(14.2, 21.2, 3.4, 2.6));
  return pixmap;
}

}  // namespace

QIcon CalendarIcon() {
  QIcon icon;
  for (const int size : {16, 22, 32, 48}) icon.addPixmap(Leaf(size));
  return icon;
}

}  // namespace orvanta::designer
