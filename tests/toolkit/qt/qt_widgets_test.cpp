// The Qt backend's child controls under real (offscreen) input: the grid,
// the combo boxes and the spinner raise the toolkit events in the order the
// headless backend does.
#include <QAccessible>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

#include "toolkit/qt/qt_backend.h"

using namespace orvanta::toolkit;
using namespace orvanta::toolkit::qt;

namespace {

QString Cell(int row, int col) {
  return QStringLiteral("%1,%2").arg(row).arg(col);
}

}  // namespace

class QtWidgetsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void twipsConvertAtTheLogicalDpi_data();
  void twipsConvertAtTheLogicalDpi();
  void neighboursMeetWithoutGaps();
  void coloursSwapRedAndBlue();
  void surfaceTellsResizeAndShow();
  void registryAnswersTheNewestOfAName();
  void widgetsSurviveTheirSurface();

  void clickOnAnotherCellLeavesEntersThenClicks();
  void clickOnTheCurrentCellOnlyClicks();
  void leaveCellHandlerMayMakeTheMoveItself();
  void pressAndReleaseOnDifferentCellsIsNoClick();
  void inputModifiersHoldWhileTheInputIsHandled();
  void dragRaisesDragOverOnceForEachCellReached();
  void otherButtonsRaiseMouseUpOnly_data();
  void otherButtonsRaiseMouseUpOnly();
  void arrowKeysMoveUnlessAtTheEdge_data();
  void arrowKeysMoveUnlessAtTheEdge();
  void keysReportVirtualKeyCodes_data();
  void keysReportVirtualKeyCodes();
  void wheelTurnsInWholeNotches_data();
  void wheelTurnsInWholeNotches();
  void redrawFalseDefersPainting();
  void paintsCellsLinesAndTheSelection();
  void gridFontIsSmallSansSerif();
  void gridAnnouncesItsCurrentCell();
  void bandIsPaintedAndSaidSelected();

  void comboCodeSelectionClicksButNeverChanges();
  void comboClearingTheSelection();
  void comboUserChoiceClicks();
  void comboTypingRaisesKeyPressThenChange();
  void comboKeyPressHandlerDropsOrReplacesKeys_data();
  void comboKeyPressHandlerDropsOrReplacesKeys();
  void comboEnterKeepsTextAndAddsNoEntry();
  void comboHeightIsTheStyles();

  void spinnerButtonsClickAndKeepTheirSize();

 private:
  void Wire(Grid& grid);
  void Wire(ComboBox& combo);

  std::unique_ptr<ControlSurface> surface_;
  std::unique_ptr<QtBackend> backend_;
  QStringList log_;
};

void QtWidgetsTest::init() {
  surface_ = std::make_unique<ControlSurface>();
  surface_->resize(400, 300);
  backend_ = std::make_unique<QtBackend>(*surface_);
  log_.clear();
}

void QtWidgetsTest::cleanup() {
  backend_.reset();
  surface_.reset();
}

void QtWidgetsTest::Wire(Grid& grid) {
  grid.events.leaveCell = [this, &grid] { log_ << "leave " + Cell(grid.Row(), grid.Col()); };
  grid.events.enterCell = [this, &grid] { log_ << "enter " + Cell(grid.Row(), grid.Col()); };
  grid.events.click = [this] { log_ << "click"; };
  grid.events.keyUp = [this](const KeyEvent& key) {
    log_ << QStringLiteral("keyup %1 %2").arg(key.keyCode).arg(key.shift);
  };
  grid.events.arrowPastEdge = [this](int keyCode) {
    log_ << QStringLiteral("pastedge %1").arg(keyCode);
  };
  grid.events.wheel = [this](const WheelEvent& wheel) {
    log_ << QStringLiteral("wheel %1 %2").arg(wheel.notches).arg(wheel.shift);
  };
  grid.events.mouseUp = [this](const MouseEvent& mouse) {
    log_ << QStringLiteral("mouseup %1 %2 %3 %4")
                .arg(mouse.button)
                .arg(mouse.shift)
                .arg(static_cast<double>(mouse.x))
                .arg(static_cast<double>(mouse.y));
  };
}

void QtWidgetsTest::Wire(ComboBox& combo) {
  combo.events.click = [this, &combo] {
    log_ << QStringLiteral("click %1 %2").arg(combo.ListIndex()).arg(combo.Text().c_str());
  };
  combo.events.change = [this, &combo] {
    log_ << QStringLiteral("change %1").arg(combo.Text().c_str());
  };
}

// A 6 x 7 day grid of 600 x 240 twips cells (40 x 16 pixels), shown.
static std::unique_ptr<Grid> MakeDayGrid(QtBackend& backend, ControlSurface& surface,
                                         int rows = 6) {
  auto grid = backend.CreateGrid("CalGrid", rows, 7);
  for (int c = 0; c < 7; ++c) grid->SetColWidth(c, 600);
  for (int r = 0; r < rows; ++r) grid->SetRowHeight(r, 240);
  grid->SetBounds({0, 0, 4200, 240.0f * static_cast<float>(rows)});
  surface.show();
  surface.activateWindow();
  if (!QTest::qWaitForWindowActive(&surface)) qWarning("the surface did not become active");
  return grid;
}

static QtGrid& AsQt(Grid& grid) {
  return dynamic_cast<QtGrid&>(grid);
}

// --- Units, colours, the surface and the registry.

void QtWidgetsTest::twipsConvertAtTheLogicalDpi_data() {
  QTest::addColumn<float>("twips");
  QTest::addColumn<int>("pixels");
  QTest::newRow("an inch") << 1440.0f << 96;
  QTest::newRow("one pixel") << 15.0f << 1;
  QTest::newRow("under half a pixel") << 7.0f << 0;
  QTest::newRow("over half a pixel") << 8.0f << 1;
  QTest::newRow("1.47 px") << 22.0f << 1;
  QTest::newRow("1.53 px") << 23.0f << 2;
  QTest::newRow("negative") << -30.0f << -2;
}

void QtWidgetsTest::twipsConvertAtTheLogicalDpi() {
  QFETCH(float, twips);
  QFETCH(int, pixels);
  QCOMPARE(surface_->logicalDpiX(), 96);
  QCOMPARE(TwipsToPixelsX(*surface_, twips), pixels);
  QCOMPARE(TwipsToPixelsY(*surface_, twips), pixels);
  QCOMPARE(PixelsToTwipsX(*surface_, 96), 1440.0f);
  QCOMPARE(PixelsToTwipsY(*surface_, 1), 15.0f);
}

void QtWidgetsTest::neighboursMeetWithoutGaps() {
  auto left = backend_->CreateGrid("left", 1, 1);
  auto right = backend_->CreateGrid("right", 1, 1);
  left->SetBounds({10, 0, 1000, 300});  // 0.67 .. 67.33 px
  right->SetBounds({1010, 0, 1000, 300});
  const QRect a = AsQt(*left).View()->geometry();
  const QRect b = AsQt(*right).View()->geometry();
  QCOMPARE(a.x() + a.width(), b.x());
  QCOMPARE(a.x(), 1);
  QCOMPARE(b.x() + b.width(), 134);  // round(2010 / 15)
  // Bounds keep the twips as given.
  QCOMPARE(right->Bounds(), (Rect{1010, 0, 1000, 300}));
}

void QtWidgetsTest::coloursSwapRedAndBlue() {
  QCOMPARE(ToQColor(0x0000FF), QColor(255, 0, 0));
  QCOMPARE(ToQColor(0xFFFF00), QColor(0, 255, 255));
  QCOMPARE(ToQColor(0x123456), QColor(0x56, 0x34, 0x12));
  QCOMPARE(FromQColor(QColor(0x56, 0x34, 0x12)), Colour{0x123456});
  QCOMPARE(surface_->palette().color(QPalette::Window), QColor(192, 192, 192));
  QVERIFY(surface_->autoFillBackground());
}

void QtWidgetsTest::surfaceTellsResizeAndShow() {
  int resizes = 0;
  int shows = 0;
  surface_->onResize = [&] { ++resizes; };
  surface_->onShow = [&] { ++shows; };
  surface_->show();
  QVERIFY(QTest::qWaitForWindowExposed(surface_.get()));
  QCOMPARE(shows, 1);
  const int before = resizes;
  surface_->resize(500, 320);
  QCOMPARE(resizes, before + 1);
  QCOMPARE(backend_->ScaleSize(), (Size{7500, 4800}));
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  QCOMPARE(backend_->ScreenSize(), (Size{screen.width() * 15.0f, screen.height() * 15.0f}));
  backend_->SetEnabled(false);
  QVERIFY(!backend_->Enabled());
  QVERIFY(!surface_->isEnabled());
}

void QtWidgetsTest::registryAnswersTheNewestOfAName() {
  auto older = backend_->CreateGrid("CalGrid", 2, 2);
  auto newer = backend_->CreateGrid("CalGrid", 3, 3);
  auto combo = backend_->CreateComboBox("cboMonths", ComboStyle::DropDownList);
  QCOMPARE(backend_->FindGrid("CalGrid"), newer.get());
  QCOMPARE(backend_->FindWidget("CalGrid"), AsQt(*newer).View());
  QVERIFY(backend_->FindGrid("cboMonths") == nullptr);
  QCOMPARE(backend_->FindComboBox("cboMonths"), combo.get());
  QCOMPARE(backend_->FindWidget("cboMonths"), backend_->FindComboBox("cboMonths")->Widget());
  QPointer<QWidget> view = AsQt(*newer).View();
  newer.reset();
  QVERIFY(view.isNull());  // the toolkit object took its widget along
  QCOMPARE(backend_->FindGrid("CalGrid"), older.get());
  QVERIFY(backend_->FindSpinner("CalGrid") == nullptr);
}

void QtWidgetsTest::widgetsSurviveTheirSurface() {
  auto grid = backend_->CreateGrid("CalGrid", 2, 2);
  auto combo = backend_->CreateComboBox("cboYears", ComboStyle::Editable);
  auto spinner = backend_->CreateSpinner("updnYears");
  backend_.reset();  // widgets outlive their backend...
  surface_.reset();  // ...and their Qt parent
  QVERIFY(AsQt(*grid).View() == nullptr);
  grid->SetText("1");
  grid->SetCol(1);
  grid->SetBounds({0, 0, 100, 100});
  combo->AddItem("2000", 2000);
  combo->SetListIndex(0);
  QCOMPARE(combo->Text(), std::string("2000"));
  QVERIFY(!spinner->HasFocus());
}

// --- The grid.

void QtWidgetsTest::clickOnAnotherCellLeavesEntersThenClicks() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  QtGrid& qt = AsQt(*grid);
  const QPoint point = qt.CellRect(2, 3).center();
  QCOMPARE(point, QPoint(3 * 40 + 19, 2 * 16 + 7));
  QTest::mouseClick(qt.View(), Qt::LeftButton, {}, point);
  QCOMPARE(log_,
           QStringList({"leave 0,0", "enter 2,3",
                        QStringLiteral("mouseup 1 0 %1 %2").arg(point.x() * 15).arg(point.y() * 15),
                        "click"}));
  QCOMPARE(grid->Row(), 2);
  QCOMPARE(grid->Col(), 3);
  QVERIFY(grid->HasFocus());
}

void QtWidgetsTest::clickOnTheCurrentCellOnlyClicks() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  grid->SetRow(4);
  Wire(*grid);
  QTest::mouseClick(AsQt(*grid).View(), Qt::LeftButton, Qt::ShiftModifier, QPoint(1, 4 * 16 + 1));
  QCOMPARE(log_, QStringList({"mouseup 1 1 15 975", "click"}));
}

void QtWidgetsTest::leaveCellHandlerMayMakeTheMoveItself() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  bool first = true;
  grid->events.leaveCell = [&] {
    log_ << "leave " + Cell(grid->Row(), grid->Col());
    if (!std::exchange(first, false)) return;
    grid->SetRow(2);
    grid->SetCol(3);
  };
  QTest::mouseClick(AsQt(*grid).View(), Qt::LeftButton, {}, AsQt(*grid).CellRect(2, 3).center());
  // The outer move finds the cell reached and raises no second EnterCell.
  QCOMPARE(log_.filter("enter"), QStringList({"enter 2,0", "enter 2,3"}));
  QCOMPARE(log_.last(), QString("click"));
  QCOMPARE(log_.count("click"), 1);
  QCOMPARE(grid->Row(), 2);
  QCOMPARE(grid->Col(), 3);
}

void QtWidgetsTest::pressAndReleaseOnDifferentCellsIsNoClick() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  QtGrid& qt = AsQt(*grid);
  QTest::mousePress(qt.View(), Qt::LeftButton, {}, qt.CellRect(1, 1).center());
  QTest::mouseRelease(qt.View(), Qt::LeftButton, {}, qt.CellRect(1, 2).center());
  QCOMPARE(log_.size(), 3);
  QCOMPARE(log_.mid(0, 2), QStringList({"leave 0,0", "enter 1,1"}));
  QVERIFY(log_[2].startsWith("mouseup 1 0"));

  // A handler that moves the cell away does not cancel the click.
  log_.clear();
  grid->events.mouseUp = [&](const MouseEvent&) { grid->SetRow(5); };
  QTest::mouseClick(qt.View(), Qt::LeftButton, {}, qt.CellRect(1, 1).center());
  QCOMPARE(log_, QStringList({"leave 1,1", "enter 5,1", "click"}));
}

// What the handlers read of the modifiers: those of the press for its move,
// of the release for the click, of the key for an arrow's move; nothing
// once the input is handled.
void QtWidgetsTest::inputModifiersHoldWhileTheInputIsHandled() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  grid->events.enterCell = [&] { log_ << QStringLiteral("enter %1").arg(grid->InputModifiers()); };
  grid->events.click = [&] { log_ << QStringLiteral("click %1").arg(grid->InputModifiers()); };
  grid->events.keyUp = [&](const KeyEvent&) {
    log_ << QStringLiteral("keyup %1").arg(grid->InputModifiers());
  };
  QtGrid& qt = AsQt(*grid);
  QTest::mouseClick(qt.View(), Qt::LeftButton, Qt::ShiftModifier, qt.CellRect(2, 3).center());
  QCOMPARE(grid->InputModifiers(), 0);
  QTest::mouseClick(qt.View(), Qt::LeftButton, {}, qt.CellRect(2, 4).center());
  QTest::keyClick(qt.View(), Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);
  QTest::keyClick(qt.View(), Qt::Key_Down);
  QCOMPARE(log_, QStringList({"enter 1", "click 1", "enter 0", "click 0", "enter 3", "keyup 0",
                              "enter 0", "keyup 0"}));
  QCOMPARE(grid->InputModifiers(), 0);
}

// The mouse moved with the left button held from (1,1): (1,1) again, a
// cell reached twice in a row, and a stretch outside the grid are no news;
// coming back to (1,1) after leaving it is. Moves without the button, or
// after the release, raise nothing.
void QtWidgetsTest::dragRaisesDragOverOnceForEachCellReached() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  grid->events.dragOver = [&](int row, int col) {
    log_ << QStringLiteral("over %1 %2").arg(Cell(row, col)).arg(grid->InputModifiers());
  };
  QtGrid& qt = AsQt(*grid);
  QWidget* view = qt.View();
  const auto move = [view](QPoint point, Qt::MouseButtons buttons,
                           Qt::KeyboardModifiers modifiers = {}) {
    QMouseEvent event(QEvent::MouseMove, point, view->mapToGlobal(point), Qt::NoButton, buttons,
                      modifiers);
    QCoreApplication::sendEvent(view, &event);
  };
  QTest::mousePress(view, Qt::LeftButton, {}, qt.CellRect(1, 1).center());
  log_.clear();
  move(qt.CellRect(1, 1).topLeft(), Qt::LeftButton);
  move(qt.CellRect(1, 2).center(), Qt::LeftButton);
  move(qt.CellRect(1, 2).topLeft(), Qt::LeftButton);
  move(QPoint(-5, -5), Qt::LeftButton);
  move(qt.CellRect(1, 2).center(), Qt::LeftButton);
  move(qt.CellRect(2, 3).center(), Qt::LeftButton, Qt::ShiftModifier);
  move(qt.CellRect(1, 1).center(), Qt::LeftButton);
  move(qt.CellRect(3, 3).center(), Qt::RightButton);
  QCOMPARE(log_, QStringList({"over 1,2 0", "over 2,3 1", "over 1,1 0"}));
  // The current cell stays where the press put it; the grid's owner moves
  // it if it wants to.
  QCOMPARE(grid->Row(), 1);
  QCOMPARE(grid->Col(), 1);
  log_.clear();
  QTest::mouseRelease(view, Qt::LeftButton, {}, qt.CellRect(2, 2).center());
  move(qt.CellRect(4, 4).center(), Qt::LeftButton);
  QCOMPARE(log_.size(), 1);
  QVERIFY(log_[0].startsWith("mouseup"));
}

void QtWidgetsTest::otherButtonsRaiseMouseUpOnly_data() {
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QString>("expected");
  QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << "mouseup 2 0 2550 1320";
  QTest::newRow("middle with shift and alt")
      << Qt::MiddleButton << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier)
      << "mouseup 4 5 2550 1320";
  QTest::newRow("right with ctrl")
      << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << "mouseup 2 2 2550 1320";
}

void QtWidgetsTest::otherButtonsRaiseMouseUpOnly() {
  QFETCH(Qt::MouseButton, button);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QString, expected);
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  QTest::mouseClick(AsQt(*grid).View(), button, modifiers, QPoint(170, 88));
  QCOMPARE(log_, QStringList({expected}));
  QCOMPARE(grid->Row(), 0);
  QCOMPARE(grid->Col(), 0);
}

void QtWidgetsTest::arrowKeysMoveUnlessAtTheEdge_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<int>("col");
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<QStringList>("expected");
  QTest::newRow("right") << 2 << 3 << Qt::Key_Right
                         << QStringList({"leave 2,3", "enter 2,4", "keyup 39 0"});
  QTest::newRow("left") << 2 << 3 << Qt::Key_Left
                        << QStringList({"leave 2,3", "enter 2,2", "keyup 37 0"});
  QTest::newRow("up") << 2 << 3 << Qt::Key_Up
                      << QStringList({"leave 2,3", "enter 1,3", "keyup 38 0"});
  QTest::newRow("down") << 2 << 3 << Qt::Key_Down
                        << QStringList({"leave 2,3", "enter 3,3", "keyup 40 0"});
  QTest::newRow("right at the edge")
      << 2 << 6 << Qt::Key_Right << QStringList({"pastedge 39", "keyup 39 0"});
  QTest::newRow("left at the edge")
      << 2 << 0 << Qt::Key_Left << QStringList({"pastedge 37", "keyup 37 0"});
  QTest::newRow("up at the edge") << 0 << 3 << Qt::Key_Up
                                  << QStringList({"pastedge 38", "keyup 38 0"});
  QTest::newRow("down at the edge")
      << 5 << 3 << Qt::Key_Down << QStringList({"pastedge 40", "keyup 40 0"});
}

void QtWidgetsTest::arrowKeysMoveUnlessAtTheEdge() {
  QFETCH(int, row);
  QFETCH(int, col);
  QFETCH(Qt::Key, key);
  QFETCH(QStringList, expected);
  auto grid = MakeDayGrid(*backend_, *surface_);
  grid->SetRow(row);
  grid->SetCol(col);
  Wire(*grid);
  QTest::keyClick(AsQt(*grid).View(), key);
  QCOMPARE(log_, expected);
}

void QtWidgetsTest::keysReportVirtualKeyCodes_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QStringList>("expected");
  const Qt::KeyboardModifiers none;
  QTest::newRow("ctrl + keypad plus")
      << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::KeypadModifier)
      << QStringList({"keyup 107 2"});
  QTest::newRow("keypad minus") << Qt::Key_Minus << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                << QStringList({"keyup 109 0"});
  // Off the keypad, plus and minus (and '=' for plus) are the keypad's;
  // the Shift that types plus on most layouts is not reported.
  QTest::newRow("plus off the keypad") << Qt::Key_Plus << none << QStringList({"keyup 107 0"});
  QTest::newRow("shift + plus off the keypad")
      << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList({"keyup 107 0"});
  QTest::newRow("ctrl + shift + plus off the keypad")
      << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
      << QStringList({"keyup 107 2"});
  QTest::newRow("shift + keypad plus")
      << Qt::Key_Plus << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier)
      << QStringList({"keyup 107 1"});
  QTest::newRow("ctrl + equals") << Qt::Key_Equal << Qt::KeyboardModifiers(Qt::ControlModifier)
                                 << QStringList({"keyup 107 2"});
  QTest::newRow("minus off the keypad") << Qt::Key_Minus << none << QStringList({"keyup 109 0"});
  QTest::newRow("ctrl + page down")
      << Qt::Key_PageDown << Qt::KeyboardModifiers(Qt::ControlModifier)
      << QStringList({"keyup 34 2"});
  QTest::newRow("letter") << Qt::Key_T << Qt::KeyboardModifiers(Qt::ShiftModifier)
                          << QStringList({"keyup 84 1"});
  QTest::newRow("digit") << Qt::Key_7 << none << QStringList({"keyup 55 0"});
  QTest::newRow("enter") << Qt::Key_Return << none << QStringList({"keyup 13 0"});
  QTest::newRow("escape") << Qt::Key_Escape << none << QStringList({"keyup 27 0"});
  QTest::newRow("space") << Qt::Key_Space << none << QStringList({"keyup 32 0"});
  QTest::newRow("page up") << Qt::Key_PageUp << none << QStringList({"keyup 33 0"});
  QTest::newRow("page down") << Qt::Key_PageDown << none << QStringList({"keyup 34 0"});
  QTest::newRow("end") << Qt::Key_End << none << QStringList({"keyup 35 0"});
  QTest::newRow("home") << Qt::Key_Home << none << QStringList({"keyup 36 0"});
  QTest::newRow("delete") << Qt::Key_Delete << none << QStringList({"keyup 46 0"});
  QTest::newRow("F1") << Qt::Key_F1 << none << QStringList({"keyup 112 0"});
  QTest::newRow("F12 with alt") << Qt::Key_F12 << Qt::KeyboardModifiers(Qt::AltModifier)
                                << QStringList({"keyup 123 4"});
  QTest::newRow("ignored key") << Qt::Key_Insert << none << QStringList();
}

void QtWidgetsTest::keysReportVirtualKeyCodes() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QStringList, expected);
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  QTest::keyClick(AsQt(*grid).View(), key, modifiers);
  QCOMPARE(log_, expected);
  QCOMPARE(grid->Row(), 0);
}

// Turns of angleDelta().y() in eighths of a degree, 120 a notch; a turn
// towards the user is negative.
void QtWidgetsTest::wheelTurnsInWholeNotches_data() {
  QTest::addColumn<QList<int>>("turns");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<QStringList>("expected");
  const Qt::KeyboardModifiers none;
  QTest::newRow("a notch towards the user")
      << QList<int>{-120} << none << QStringList({"wheel -1 0"});
  QTest::newRow("two notches away with ctrl")
      << QList<int>{240} << Qt::KeyboardModifiers(Qt::ControlModifier)
      << QStringList({"wheel 2 2"});
  QTest::newRow("a touchpad's fractions add up")
      << QList<int>{-50, -50, -50, -50, -50} << none << QStringList({"wheel -1 0", "wheel -1 0"});
  QTest::newRow("half a notch") << QList<int>{60} << none << QStringList();
  QTest::newRow("a notch and a half, then half")
      << QList<int>{180, 60} << none << QStringList({"wheel 1 0", "wheel 1 0"});
}

void QtWidgetsTest::wheelTurnsInWholeNotches() {
  QFETCH(QList<int>, turns);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(QStringList, expected);
  auto grid = MakeDayGrid(*backend_, *surface_);
  Wire(*grid);
  QWidget* view = AsQt(*grid).View();
  const QPointF at = AsQt(*grid).CellRect(2, 3).center();
  for (const int turn : turns) {
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, turn), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view, &event);
    QVERIFY(event.isAccepted());
  }
  QCOMPARE(log_, expected);
  QCOMPARE(grid->Row(), 0);

  // A grid nobody listens to for the wheel leaves the turn to its parent.
  grid->events.wheel = nullptr;
  QWheelEvent unheard(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view, &unheard);
  QVERIFY(!unheard.isAccepted());
}

void QtWidgetsTest::redrawFalseDefersPainting() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  QtGrid& qt = AsQt(*grid);
  QVERIFY(QTest::qWaitForWindowExposed(surface_.get()));
  QTRY_VERIFY(qt.PaintCount() > 0);
  QCoreApplication::processEvents();
  const int before = qt.PaintCount();

  grid->SetRedraw(false);
  for (int c = 0; c < 7; ++c) {
    grid->SetCol(c);
    grid->SetText(std::to_string(c + 1));
    grid->SetCellBackColor(0x00FFFF);
  }
  QTest::qWait(50);
  QCOMPARE(qt.PaintCount(), before);

  grid->SetRedraw(true);
  QTRY_VERIFY(qt.PaintCount() > before);
  // With Redraw on, a change paints; a write that keeps the value does not.
  QTest::qWait(20);
  const int after = qt.PaintCount();
  grid->SetText("7");
  QTest::qWait(50);
  QCOMPARE(qt.PaintCount(), after);
  grid->SetText("8");
  QTRY_COMPARE(qt.PaintCount(), after + 1);
}

// Pixels of the rectangle that are not of the colour.
static int PixelsOtherThan(const QImage& image, const QRect& rect, const QColor& colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (image.pixelColor(x, y) != colour) ++count;
    }
  }
  return count;
}

void QtWidgetsTest::paintsCellsLinesAndTheSelection() {
  auto days = MakeDayGrid(*backend_, *surface_);
  auto other = backend_->CreateGrid("other", 1, 1);
  other->SetBounds({0, 2000, 600, 240});
  auto heading = backend_->CreateGrid("HeadGrid", 1, 7);
  for (int c = 0; c < 7; ++c) heading->SetColWidth(c, 600);
  heading->SetBounds({0, 1800, 4200, 240});
  AsQt(*heading).SetFocusable(false);
  days->SetRow(1);
  days->SetCol(1);
  days->SetCellBackColor(0x00FFFF);  // yellow
  days->SetCol(2);                   // the selection moves off (1,1)
  QVERIFY(QTest::qWaitForWindowExposed(surface_.get()));
  other->SetFocus();
  QTRY_VERIFY(other->HasFocus());

  QtGrid& qt = AsQt(*days);
  const QColor highlight = qt.View()->palette().color(QPalette::Highlight);
  QImage image = qt.View()->grab().toImage();
  const QRect yellow = qt.CellRect(1, 1);
  QCOMPARE(image.pixelColor(yellow.center()), QColor(255, 255, 0));
  QCOMPARE(image.pixelColor(yellow.right(), yellow.center().y()), QColor(128, 128, 128));
  QCOMPARE(image.pixelColor(yellow.center().x(), yellow.bottom()), QColor(128, 128, 128));
  QCOMPARE(image.pixelColor(qt.CellRect(0, 0).center()), QColor(255, 255, 255));
  // The current cell's whole inside is the selection, with or without the
  // focus; the focus adds a frame on top.
  const QRect current = qt.CellRect(1, 2).adjusted(0, 0, -1, -1);
  QCOMPARE(PixelsOtherThan(image, current, highlight), 0);
  days->SetFocus();
  QTRY_VERIFY(days->HasFocus());
  image = qt.View()->grab().toImage();
  QVERIFY(PixelsOtherThan(image, current, highlight) > 0);
  QCOMPARE(image.pixelColor(current.center()), highlight);

  // A heading marks no cell and takes no focus from a click.
  QtGrid& head = AsQt(*heading);
  QCOMPARE(head.View()->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(head.View(), Qt::LeftButton, {}, head.CellRect(0, 3).center());
  QVERIFY(days->HasFocus());
  const QImage headImage = head.View()->grab().toImage();
  for (int c = 0; c < 7; ++c) {
    QCOMPARE(headImage.pixelColor(head.CellRect(0, c).center()), QColor(255, 255, 255));
  }
}

void QtWidgetsTest::gridFontIsSmallSansSerif() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  const QFont font = AsQt(*grid).View()->font();
  QCOMPARE(font.pointSizeF(), 8.25);
  QVERIFY(!font.italic());
  QCOMPARE(font.weight(), QFont::Normal);
  const QFontInfo info(font);
  QVERIFY2(!info.family().isEmpty(), "no font found: text would show as boxes");
}

// Screen readers hear of the current cell when it moves and when what it
// stands for changes, once for each change.
void QtWidgetsTest::gridAnnouncesItsCurrentCell() {
  auto grid = MakeDayGrid(*backend_, *surface_);
  QtGrid& qt = AsQt(*grid);
  QString shown = QStringLiteral("January");
  qt.accessibleCellName = [&shown](int row, int col) { return shown + Cell(row, col); };
  qt.accessibleEventSink = [this](QAccessibleEvent& event) {
    log_ << QStringLiteral("%1 %2")
                .arg(event.type() == QAccessible::Focus       ? "focus"
                     : event.type() == QAccessible::Selection ? "selection"
                                                              : "other")
                .arg(event.child());
  };
  grid->SetFocus();
  QTRY_VERIFY(grid->HasFocus());
  grid->SetRow(1);
  grid->SetCol(2);  // coalesced with the move before
  QTRY_COMPARE(log_, QStringList({"focus 9", "selection 9"}));

  log_.clear();
  grid->SetCellBackColor(0x00FFFF);  // a new look is no news
  QTest::qWait(20);
  QCOMPARE(log_, QStringList());
  shown = QStringLiteral("February");  // the same cell, another day
  grid->SetText("x");
  QTRY_COMPARE(log_, QStringList({"focus 9", "selection 9"}));

  // Without the focus the cell is still selected.
  log_.clear();
  auto other = backend_->CreateGrid("other", 1, 1);
  other->SetFocus();
  QTRY_VERIFY(other->HasFocus());
  grid->SetCol(3);
  QTRY_COMPARE(log_, QStringList({"selection 10"}));
}

// A band of selected cells is filled in the palette's selection colours,
// whatever the cells' own, with a framed cell's frame and the focus frame
// on top; assistive tools see its cells selected, after the current cell.
void QtWidgetsTest::bandIsPaintedAndSaidSelected() {
  auto days = MakeDayGrid(*backend_, *surface_);
  QPalette palette = surface_->palette();
  palette.setColor(QPalette::Highlight, QColor(10, 40, 160));
  palette.setColor(QPalette::HighlightedText, QColor(250, 250, 200));
  surface_->setPalette(palette);
  for (int c = 2; c <= 4; ++c) {
    days->SetRow(2);
    days->SetCol(c);
    days->SetText("8");
    days->SetCellBackColor(0x00FFFF);
    days->SetCellInSelection(true);
  }
  days->SetCellFramed(true);  // (2,4)
  days->SetRow(2);
  days->SetCol(2);
  days->SetFocus();
  QTRY_VERIFY(days->HasFocus());
  QVERIFY(QTest::qWaitForWindowExposed(surface_.get()));

  QtGrid& qt = AsQt(*days);
  const QImage image = qt.View()->grab().toImage();
  const QRect middle = qt.CellRect(2, 3).adjusted(0, 0, -1, -1);
  QCOMPARE(image.pixelColor(middle.topLeft()), QColor(10, 40, 160));
  // The text is in the selection's light text colour; the cell's own
  // yellow shows nowhere.
  int textPixels = 0;
  int yellowPixels = 0;
  for (int y = middle.top(); y <= middle.bottom(); ++y) {
    for (int x = middle.left(); x <= middle.right(); ++x) {
      if (image.pixelColor(x, y).red() > 128) ++textPixels;  // the fill's red is 10
      if (image.pixelColor(x, y) == QColor(255, 255, 0)) ++yellowPixels;
    }
  }
  QVERIFY(textPixels > 0);
  QCOMPARE(yellowPixels, 0);
  // Today's frame stands out in white from the dark fill.
  const QRect framed = qt.CellRect(2, 4);
  QCOMPARE(image.pixelColor(framed.left() + 1, framed.center().y()), QColor(Qt::white));
  // The focus frame shows on the current cell in the band.
  const QRect current = qt.CellRect(2, 2);
  int dots = 0;
  for (int x = current.left() + 1; x < current.right() - 2; ++x) {
    if (image.pixelColor(x, current.top() + 1) == QColor(250, 250, 200)) ++dots;
  }
  QVERIFY(dots > 2);
  QCOMPARE(image.pixelColor(qt.CellRect(2, 5).center()), QColor(255, 255, 255));

  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(qt.View());
  QVERIFY(table != nullptr && table->tableInterface() != nullptr);
  QAccessibleTableInterface* cells = table->tableInterface();
  QVERIFY(cells->cellAt(2, 3)->state().selected);
  QVERIFY(cells->cellAt(2, 3)->tableCellInterface()->isSelected());
  QVERIFY(!cells->cellAt(2, 3)->state().focused);
  QVERIFY(!cells->cellAt(2, 5)->state().selected);
  QCOMPARE(cells->selectedCellCount(), 3);
  const QList<QAccessibleInterface*> selected = cells->selectedCells();
  QCOMPARE(selected.size(), 3);
  QCOMPARE(selected[0], cells->cellAt(2, 2));
  QCOMPARE(selected[2], cells->cellAt(2, 4));

  days->SetCol(4);
  days->SetCellInSelection(false);
  days->SetCol(2);
  QVERIFY(!cells->cellAt(2, 4)->state().selected);
  QCOMPARE(cells->selectedCellCount(), 2);
}

// --- Combo boxes.

void QtWidgetsTest::comboCodeSelectionClicksButNeverChanges() {
  auto combo = backend_->CreateComboBox("cboMonths", ComboStyle::DropDownList);
  for (const char* month : {"January", "February", "March"}) combo->AddItem(month, 0);
  QComboBox* qt = dynamic_cast<QtComboBox&>(*combo).Widget();
  // Qt would select the first entry by itself.
  QCOMPARE(combo->ListIndex(), -1);
  QCOMPARE(qt->currentIndex(), -1);
  QCOMPARE(combo->Text(), std::string());
  Wire(*combo);
  QSignalSpy activated(qt, &QComboBox::activated);

  combo->SetListIndex(1);
  combo->SetListIndex(1);  // again: every assignment clicks
  QCOMPARE(log_, QStringList({"click 1 February", "click 1 February"}));
  QCOMPARE(qt->currentText(), QString("February"));
  QCOMPARE(activated.count(), 0);

  log_.clear();
  combo->SetText("Smarch");  // from code: no event
  QCOMPARE(combo->Text(), std::string("Smarch"));
  QVERIFY(log_.isEmpty());
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, combo->SetListIndex(3));
  QCOMPARE(combo->ListIndex(), 1);
}

void QtWidgetsTest::comboClearingTheSelection() {
  auto list = backend_->CreateComboBox("list", ComboStyle::DropDownList);
  auto edit = backend_->CreateComboBox("edit", ComboStyle::Editable);
  for (ComboBox* combo : {list.get(), edit.get()}) {
    combo->AddItem("1999", 1999);
    combo->AddItem("2000", 2000);
    combo->SetListIndex(1);
    Wire(*combo);
  }
  list->SetListIndex(-1);
  edit->SetListIndex(-1);
  QVERIFY(log_.isEmpty());
  QCOMPARE(list->Text(), std::string());
  QCOMPARE(dynamic_cast<QtComboBox&>(*list).Widget()->currentText(), QString());
  // An editable box keeps its text, on the screen too.
  QCOMPARE(edit->Text(), std::string("2000"));
  QCOMPARE(dynamic_cast<QtComboBox&>(*edit).Widget()->lineEdit()->text(), QString("2000"));
  QCOMPARE(edit->ListIndex(), -1);

  edit->Clear();
  QCOMPARE(edit->ListCount(), 0);
  QCOMPARE(edit->Text(), std::string("2000"));
  // Qt would select the first entry added to an empty box, and show it.
  edit->AddItem("2010", 2010);
  QCOMPARE(edit->ListIndex(), -1);
  QCOMPARE(dynamic_cast<QtComboBox&>(*edit).Widget()->lineEdit()->text(), QString("2000"));
  list->Clear();
  QCOMPARE(dynamic_cast<QtComboBox&>(*list).Widget()->count(), 0);
  QVERIFY(log_.isEmpty());
}

void QtWidgetsTest::comboUserChoiceClicks() {
  auto combo = backend_->CreateComboBox("cboMonths", ComboStyle::DropDownList);
  for (const char* month : {"January", "February", "March"}) combo->AddItem(month, 10);
  combo->SetListIndex(0);
  Wire(*combo);
  surface_->show();
  QComboBox* qt = dynamic_cast<QtComboBox&>(*combo).Widget();
  QTest::keyClick(qt, Qt::Key_Down);
  QCOMPARE(log_, QStringList({"click 1 February"}));
  QCOMPARE(combo->ItemData(1), 10);

  log_.clear();
  qt->activated(2);  // as a choice from the drop-down list reports it
  QCOMPARE(log_, QStringList({"click 2 March"}));
}

void QtWidgetsTest::comboTypingRaisesKeyPressThenChange() {
  auto combo = backend_->CreateComboBox("cboYears", ComboStyle::Editable);
  combo->AddItem("1999", 1999);
  combo->SetText("1999");
  Wire(*combo);
  combo->events.keyPress = [this](int& key) { log_ << QStringLiteral("key %1").arg(key); };
  surface_->show();
  QLineEdit* edit = dynamic_cast<QtComboBox&>(*combo).Widget()->lineEdit();
  edit->selectAll();
  QTest::keyClicks(edit, "20");
  QTest::keyClick(edit, Qt::Key_Backspace);
  QCOMPARE(log_, QStringList({"key 50", "change 2", "key 48", "change 20", "key 8", "change 2"}));
  QCOMPARE(combo->Text(), std::string("2"));
  QCOMPARE(combo->ListIndex(), -1);
}

void QtWidgetsTest::comboKeyPressHandlerDropsOrReplacesKeys_data() {
  QTest::addColumn<bool>("toTheComboBox");
  // A person's keys go to the combo box, which holds the focus for its
  // line edit; code may send them to the edit itself.
  QTest::newRow("keys to the combo box") << true;
  QTest::newRow("keys to the line edit") << false;
}

void QtWidgetsTest::comboKeyPressHandlerDropsOrReplacesKeys() {
  QFETCH(bool, toTheComboBox);
  auto combo = backend_->CreateComboBox("cboYears", ComboStyle::Editable);
  Wire(*combo);
  QStringList keys;
  // Digits only, and 'a' typed as 'b'.
  combo->events.keyPress = [&keys](int& key) {
    keys << QString::number(key);
    if (key == 'a') {
      key = 'b';
    } else if (key >= 0x20 && (key < '0' || key > '9')) {
      key = 0;
    }
  };
  surface_->show();
  QComboBox* qt = dynamic_cast<QtComboBox&>(*combo).Widget();
  QLineEdit* edit = qt->lineEdit();
  QWidget* receiver = toTheComboBox ? static_cast<QWidget*>(qt) : edit;
  QTest::keyClicks(receiver, "1x9");
  QTest::keyClicks(receiver, "a");
  QTest::keyClick(receiver, Qt::Key_Backspace);
  QCOMPARE(edit->text(), QString("19"));
  QCOMPARE(combo->Text(), std::string("19"));
  // One KeyPress for each key, whichever widget it went to.
  QCOMPARE(keys, QStringList({"49", "120", "57", "97", "8"}));
  QCOMPARE(log_, QStringList({"change 1", "change 19", "change 19b", "change 19"}));
}

void QtWidgetsTest::comboEnterKeepsTextAndAddsNoEntry() {
  auto combo = backend_->CreateComboBox("cboYears", ComboStyle::Editable);
  auto other = backend_->CreateGrid("other", 1, 1);
  for (const char* year : {"1999", "2000", "2001"}) combo->AddItem(year, 0);
  combo->SetListIndex(0);
  Wire(*combo);
  combo->events.keyPress = [this](int& key) { log_ << QStringLiteral("key %1").arg(key); };
  surface_->show();
  surface_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(surface_.get()));
  QComboBox* qt = dynamic_cast<QtComboBox&>(*combo).Widget();
  combo->SetFocus();
  QTRY_VERIFY(combo->HasFocus());
  qt->lineEdit()->selectAll();
  QTest::keyClicks(qt->lineEdit(), "2001");
  log_.clear();
  QTest::keyClick(qt->lineEdit(), Qt::Key_Return);
  QTest::keyClick(qt->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
  // Leaving the box selects no entry either: only choices from the list do.
  other->SetFocus();
  QTRY_VERIFY(other->HasFocus());
  QCOMPARE(log_, QStringList({"key 13", "key 13"}));
  QCOMPARE(qt->count(), 3);
  QCOMPARE(combo->ListCount(), 3);
  QCOMPARE(combo->Text(), std::string("2001"));
  QCOMPARE(combo->ListIndex(), 0);
}

void QtWidgetsTest::comboHeightIsTheStyles() {
  auto combo = backend_->CreateComboBox("cboMonths", ComboStyle::DropDownList);
  QComboBox* qt = dynamic_cast<QtComboBox&>(*combo).Widget();
  const Twips height = PixelsToTwipsY(*qt, qt->sizeHint().height());
  QCOMPARE(combo->Height(), height);
  combo->SetBounds({300, 15, 1500, 9999});
  QCOMPARE(combo->Bounds(), (Rect{300, 15, 1500, height}));
  QCOMPARE(qt->geometry(), QRect(20, 1, 100, qt->sizeHint().height()));
}

// --- The spinner.

void QtWidgetsTest::spinnerButtonsClickAndKeepTheirSize() {
  auto spinner = backend_->CreateSpinner("updnMonths");
  spinner->events.upClick = [this] { log_ << "up"; };
  spinner->events.downClick = [this] { log_ << "down"; };
  surface_->show();
  auto& qt = dynamic_cast<QtSpinner&>(*spinner);
  QTest::mouseClick(qt.UpButton(), Qt::LeftButton);
  QTest::mouseClick(qt.DownButton(), Qt::LeftButton);
  QTest::mouseClick(qt.DownButton(), Qt::LeftButton);
  QCOMPARE(log_, QStringList({"up", "down", "down"}));
  QVERIFY(qt.UpButton()->autoRepeat());

  spinner->SetBounds({60, 30, 1000, 1000});
  QCOMPARE(spinner->Bounds(), (Rect{60, 30, 240, 465}));
  QCOMPARE(qt.QWidgetOf()->geometry(), QRect(4, 2, 16, 31));
  QVERIFY(qt.UpButton()->geometry().bottom() < qt.DownButton()->geometry().top());
}

QTEST_MAIN(QtWidgetsTest)
#include "qt_widgets_test.moc"
