// QtGridView: the painted widget of a QtGrid. Everything it shows and does
// is its grid's; the grid's accessible interface reaches the grid through it.
#pragma once

#include <QWidget>

namespace orvanta::toolkit::qt {

class QtGrid;

class QtGridView final : public QWidget {
 public:
  QtGridView(QtGrid& grid, QWidget& parent);

  // nullptr once the grid has gone.
  QtGrid* Grid() const { return grid_; }
  // The grid goes first: nothing may call back into it afterwards.
  void Detach() { grid_ = nullptr; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QtGrid* grid_;
};

// Makes assistive tools see every grid view as a table of its cells; once
// per process is enough, more calls do nothing.
void InstallGridAccessibility();

}  // namespace orvanta::toolkit::qt
