// The calendar control on real (offscreen) Qt widgets, driven as a user
// drives it: mouse clicks, keys, spinner buttons, the lists, the context
// menu, the property pages and the about box; and the same script on the
// headless backend and on Qt ends in the same face.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "apps/orvanta/host/console_values.h"
#include "assembly/placed_control.h"
#include "assembly/qt/qt_placed_control.h"
#include "control/dispatch_table.h"
#include "menu/context_menu.h"
#include "orvanta/engine/clock.h"
#include "support/qt_drivers.h"
#include "toolkit/headless/headless_backend.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/qt_widgets.h"
#include "toolkit/qt/standard_color_page.h"
#include "view/calendar_view.h"

namespace {

using orvanta::Date;
using orvanta::control::MirtCtl;
using orvanta::testing::WhenModal;
using orvanta::testing::WhenPopupOpen;
namespace qt = orvanta::toolkit::qt;
namespace toolkit = orvanta::toolkit;

// Calendar type values as the tests set and compare them through SetCalendarType and CalendarType;
// kBothMenus is the value given to SetContextMenu before the menu tests.
constexpr std::int32_t kFiscal = 1;
constexpr std::int32_t kRegular = 2;
constexpr std::int32_t kBothMenus = 4;
// One placed size in twips, used for both the Qt surface and the headless backend so that the two
// lay out the same grid and lists.
constexpr toolkit::Twips kPlacedWidth = 3345;
constexpr toolkit::Twips kPlacedHeight = 2985;

// Dates go through ISO text so that a failed QCOMPARE prints readable dates on both sides.
QString Iso(Date d) {
  return QString::fromStdString(ToIsoString(d));
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Loops because closing one popup can leave another one, such as a parent menu, active; the loop
// ends when no popup is active.
void CloseAllPopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

// The match is exact, mnemonic '&' included; nullptr when no action has that text.
QAction* ActionWithText(QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

// Picks the items named by path (item names of the control's menu tree,
// from the top) with the keyboard, as a user opens a submenu with Right
// and chooses with Enter. A missing item closes the menu unchosen.
void ChooseFromPopup(const toolkit::MenuItem& tree, std::vector<std::string> path,
                     QWidget* after = nullptr) {
  // The path is captured by copy because the callback runs later, once the popup opens and after
  // this call has returned; the tree is captured by reference and must outlive the menu. Each
  // submenu level arms its own wait, with the current menu passed as after.
  WhenPopupOpen(
      [&tree, path](QWidget* popup) {
        auto* menu = qobject_cast<QMenu*>(popup);
        // path must not be empty, since front() is read unchecked; the item is found by name and
        // matched to the action by its caption.
        const toolkit::MenuItem* item = tree.Find(path.front());
        QAction* action = menu != nullptr && item != nullptr
                              ? ActionWithText(*menu, Text(item->Caption()))
                              : nullptr;
        if (action == nullptr) return CloseAllPopups();
        menu->setActiveAction(action);
        // For {"mnuCTYP", "mnuCTYP1"}, the first level highlights mnuCTYP's caption and presses
        // Right; the recursive call then highlights mnuCTYP1 in the submenu and presses Return.
        if (path.size() == 1) return QTest::keyClick(menu, Qt::Key_Return);
        QTest::keyClick(menu, Qt::Key_Right);
        ChooseFromPopup(tree, {path.begin() + 1, path.end()}, menu);
      },
      after);
}

// A button of a dialog by its caption, without its mnemonic.
QAbstractButton* ButtonCaptioned(QWidget& dialog, const QString& caption) {
  // findChildren searches all descendants, and '&' is stripped, so "&Apply" matches "Apply"; the
  // first match wins.
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
    if (button->text().remove(QLatin1Char('&')) == caption) return button;
  }
  return nullptr;
}

// Each event is kept as one string in arrival order, so tests compare both the order and the count
// of the events.
class EventRecorder final : public orvanta::control::MirtCtlEvents {
 public:
  void NewDateSelected(bool& bWasClicked) override {
    lines.push_back(bWasClicked ? "NewDateSelected true" : "NewDateSelected false");
  }
  void NewShowDateStatistics(bool&) override { lines.push_back("NewShowDateStatistics"); }
  void NewOptions() override { lines.push_back("NewOptions"); }
  std::vector<std::string> lines;
};

// What the user sees of the control, compared across backends: the
// selection, the grid's cells and current cell, the heading and both lists.
std::string Face(const MirtCtl& control, const orvanta::view::CalendarView& view) {
  // Colours are printed in hex, italic cells get "/i", and each list shows its index, text, item
  // count and first item. Every part sits on its own line so that the comparison can name the
  // first line that differs.
  std::ostringstream out;
  out << "DateSelected " << ToIsoString(control.DateSelected()) << " FirstCell "
      << ToIsoString(control.State().firstCellDate) << '\n';
  const toolkit::Grid& grid = view.CalGrid();
  out << "current " << grid.Row() << ',' << grid.Col() << '\n';
  for (int c = 0; c < view.HeadGrid().Cols(); ++c) out << view.HeadGrid().CellAt(0, c).text << ' ';
  out << '\n';
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Cols(); ++c) {
      const toolkit::GridCell cell = grid.CellAt(r, c);
      out << cell.text << (cell.italic ? "/i" : "") << '(' << std::hex << cell.foreColor << ','
          << cell.backColor << std::dec << ") ";
    }
    out << '\n';
  }
  for (const toolkit::ComboBox* list : {&view.CboMonths(), &view.CboYears()}) {
    out << list->Name() << ' ' << list->ListIndex() << " '" << list->Text() << "' of "
        << list->ListCount();
    if (list->ListCount() > 0) out << " from '" << list->List(0) << "'";
    out << '\n';
  }
  return out.str();
}

// A control placed as the automation console places it, on the headless
// backend.
struct HeadlessPlaced {
  // Sized runs inside placed's initializer, so the scale size is set before PlacedControl is
  // built. This depends on backend being declared before placed; control and view are references
  // into placed and live only as long as it does.
  explicit HeadlessPlaced(const orvanta::Clock& clock)
      : placed(Sized(backend), backend, clock), control(placed.Control()), view(placed.View()) {}
  static toolkit::headless::HeadlessBackend& Sized(toolkit::headless::HeadlessBackend& backend) {
    backend.SetScaleSize({kPlacedWidth, kPlacedHeight});
    return backend;
  }
  toolkit::headless::HeadlessBackend backend;
  orvanta::assembly::PlacedControl placed;
  MirtCtl& control;
  orvanta::view::CalendarView& view;
};

std::vector<std::string> Words(const std::string& line) {
  // Splits on whitespace; an empty line gives an empty vector.
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

void SetByName(MirtCtl& control, const std::string& name, const std::string& value) {
  // The name must be a settable property in the dispatch table. The value text goes through the
  // console parser, e.g. "true", "2" or "17|1/1,12/25,|".
  const auto* member = orvanta::control::FindMember(name, orvanta::control::MemberKind::PropPut);
  QVERIFY2(member != nullptr, name.c_str());
  orvanta::control::PutProperty(control, name, orvanta::cli::host::ParseConsoleValue(value));
}

// Any name but left, up or right becomes Down. ArrowKey must map the same names to the matching Qt
// keys so that both backends get the same arrow.
int ArrowCode(const std::string& name) {
  if (name == "left") return toolkit::kKeyLeft;
  if (name == "up") return toolkit::kKeyUp;
  if (name == "right") return toolkit::kKeyRight;
  return toolkit::kKeyDown;
}

Qt::Key ArrowKey(const std::string& name) {
  if (name == "left") return Qt::Key_Left;
  if (name == "up") return Qt::Key_Up;
  if (name == "right") return Qt::Key_Right;
  return Qt::Key_Down;
}

}  // namespace

// QtTest runs each private slot as a test, with init before it and cleanup after it; a slot ending
// in _data supplies the rows of the slot with the same name.
class QtControlTest final : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void clickOnANextMonthDaySelectsItAndShowsItsMonth();
  void arrowKeysMoveTheDateAcrossTheMonthStart();
  void keypadKeysStepMonthOrYear_data();
  void keypadKeysStepMonthOrYear();
  void spinnersStepMonthAndYear_data();
  void spinnersStepMonthAndYear();
  void monthChosenFromTheListAndYearTyped();
  void contextMenuSetsAnOptionAndMarksAWeekendDay();
  void propertyPagesApplyOptionsAndColours();
  void aboutBoxClosesOnEnter();
  void cellsArePaintedInTheirBackColours();
  void sameScriptGivesTheSameFaceOnBothBackends();

 private:
  MirtCtl& Control() { return placed_->Control(); }
  orvanta::view::CalendarView& View() { return placed_->View(); }
  // The grid named CalGrid is dereferenced unchecked, so the placed control must create it.
  qt::QtGrid& Grid() { return *placed_->Backend().FindGrid("CalGrid"); }
  QWidget& GridView() { return *Grid().View(); }
  // Clicks the centre of the cell's rectangle in the grid view's own coordinates.
  void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&GridView(), button, {}, Grid().CellRect(row, col).center());
  }
  QString Selected() { return Iso(Control().DateSelected()); }

  // A fixed clock makes the starting selection the same on every run; init checks it.
  const orvanta::FixedClock clock_{Date::FromCivil(2000, 1, 1)};  // a Saturday
  EventRecorder events_;
  std::unique_ptr<qt::ControlSurface> surface_;
  std::unique_ptr<orvanta::assembly::qt::QtPlacedControl> placed_;
};

// Regular calendar, Sunday first: January 2000 from Sunday 26 December,
// 1 January (the selection) in row 0, column 6.
void QtControlTest::init() {
  // Clears events left over from the previous test.
  events_.lines.clear();
  surface_ = std::make_unique<qt::ControlSurface>();
  // Twips are converted for this surface so that the Qt layout gets the headless backend's size.
  surface_->resize(qt::TwipsToPixelsX(*surface_, kPlacedWidth),
                   qt::TwipsToPixelsY(*surface_, kPlacedHeight));
  placed_ = std::make_unique<orvanta::assembly::qt::QtPlacedControl>(
      *surface_, clock_, nullptr, orvanta::assembly::qt::QtPlacementHooks{&events_, {}});
  Control().SetCalendarType(kRegular);
  surface_->show();
  // Waiting for exposure lets the mouse and key events and grab() reach a visible widget.
  QVERIFY(QTest::qWaitForWindowExposed(surface_.get()));
  QCOMPARE(Selected(), QStringLiteral("2000-01-01"));
  QCOMPARE(Grid().Row(), 0);
  QCOMPARE(Grid().Col(), 6);
}

void QtControlTest::cleanup() {
  // Popups left open by a failed step would otherwise meet the next test's popup wait; placed_
  // goes before the surface it is built on.
  CloseAllPopups();
  placed_.reset();
  surface_.reset();
}

void QtControlTest::clickOnANextMonthDaySelectsItAndShowsItsMonth() {
  // The grid starts on 26 December 1999, so row 5, column 3 is 26 December + 5×7 + 3 = 38 days,
  // which is 2 February, a dull day outside January.
  QCOMPARE(Text(Grid().CellAt(5, 3).text), QStringLiteral("2"));
  QCOMPARE(Grid().CellAt(5, 3).backColor, Control().DullBackColor());
  // Drops the events from init so that only the click's events are compared.
  events_.lines.clear();

  ClickCell(5, 3);

  QCOMPARE(Selected(), QStringLiteral("2000-02-02"));
  // Entering the cell selects its day, the click then selects it again.
  QCOMPARE(events_.lines,
           (std::vector<std::string>{"NewDateSelected false", "NewDateSelected true"}));
  // February 2000 begins on a Tuesday: the grid starts on Sunday 30 January
  // and the selection sits in row 0 on Wednesday.
  QCOMPARE(Text(View().CboMonths().Text()), QStringLiteral("February"));
  // 1 February 2000 is a Tuesday, so Sunday 30 January opens row 0 and Wednesday 2 February is at
  // column 3, painted bright while 30 January is dull.
  QCOMPARE(Text(Grid().CellAt(0, 0).text), QStringLiteral("30"));
  QCOMPARE(Grid().Row(), 0);
  QCOMPARE(Grid().Col(), 3);
  QCOMPARE(Grid().CellAt(0, 3).backColor, Control().BriteBackColor());
  QCOMPARE(Grid().CellAt(0, 0).backColor, Control().DullBackColor());
}

void QtControlTest::arrowKeysMoveTheDateAcrossTheMonthStart() {
  // 26 December + 2×7 + 3 = 17 days, which is 12 January.
  ClickCell(2, 3);  // Wednesday 12 January
  QCOMPARE(Selected(), QStringLiteral("2000-01-12"));
  struct Step {
    Qt::Key key;
    const char* expected;
  };
  // Right adds a day, Down a week and Up takes one away. 6 January is in row 1, column 4, so Up
  // reaches 30 December while it is still shown in row 0.
  const Step steps[] = {
      {Qt::Key_Right, "2000-01-13"},
      {Qt::Key_Down, "2000-01-20"},
      {Qt::Key_Up, "2000-01-13"},
      {Qt::Key_Up, "2000-01-06"},
      {Qt::Key_Up, "1999-12-30"},
      // Up from the top row goes a week back, and December comes on screen.
      {Qt::Key_Up, "1999-12-23"},
      {Qt::Key_Left, "1999-12-22"},
  };
  // Each key is checked right away, so a failure names its step.
  for (const Step& step : steps) {
    QTest::keyClick(&GridView(), step.key);
    QCOMPARE(Selected(), QString::fromLatin1(step.expected));
  }
  QCOMPARE(Text(View().CboMonths().Text()), QStringLiteral("December"));
  // The statistics went with the date into December 1999.
  QCOMPARE(int{Control().Statistics().MonthNumber}, 12);
  QCOMPARE(int{Control().Statistics().YearNumber}, 1999);
  QCOMPARE(Iso(Control().Statistics().BeginMonth), QStringLiteral("1999-12-01"));
}

void QtControlTest::keypadKeysStepMonthOrYear_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("expected");
  // The flags are kept as int for the data column and cast back in the test.
  const int keypad = Qt::KeypadModifier;
  const int ctrl = Qt::ControlModifier;
  // A step keeps the weekday of the month: 1 January 2000 is the first
  // Saturday, and so are all the expected days.
  QTest::newRow("keypad plus") << int{Qt::Key_Plus} << keypad << "2000-02-05";
  QTest::newRow("keypad minus") << int{Qt::Key_Minus} << keypad << "1999-12-04";
  QTest::newRow("Ctrl keypad plus") << int{Qt::Key_Plus} << (ctrl | keypad) << "2001-01-06";
  QTest::newRow("Ctrl keypad minus") << int{Qt::Key_Minus} << (ctrl | keypad) << "1999-01-02";
  // The main keys' plus and minus are the keypad's.
  QTest::newRow("plus of the main keys") << int{Qt::Key_Plus} << 0 << "2000-02-05";
  QTest::newRow("Ctrl minus of the main keys") << int{Qt::Key_Minus} << ctrl << "1999-01-02";
}

void QtControlTest::keypadKeysStepMonthOrYear() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, expected);
  QTest::keyClick(&GridView(), static_cast<Qt::Key>(key),
                  static_cast<Qt::KeyboardModifiers>(modifiers));
  QCOMPARE(Selected(), expected);
  // The face follows: the lists name the new month and year.
  QCOMPARE(Text(View().CboYears().Text()), expected.left(4));
  QCOMPARE(View().CboMonths().ListIndex(), expected.mid(5, 2).toInt() - 1);
}

void QtControlTest::spinnersStepMonthAndYear_data() {
  QTest::addColumn<QString>("spinner");
  QTest::addColumn<bool>("up");
  QTest::addColumn<QString>("expected");
  // The down arrow goes forward in time and the up arrow back, keeping the
  // weekday of the month (the first Saturday).
  QTest::newRow("month down") << "updnMonths" << false << "2000-02-05";
  QTest::newRow("month up") << "updnMonths" << true << "1999-12-04";
  QTest::newRow("year down") << "updnYears" << false << "2001-01-06";
  QTest::newRow("year up") << "updnYears" << true << "1999-01-02";
}

void QtControlTest::spinnersStepMonthAndYear() {
  QFETCH(QString, spinner);
  QFETCH(bool, up);
  QFETCH(QString, expected);
  qt::QtSpinner* arrows = placed_->Backend().FindSpinner(spinner.toStdString());
  QVERIFY(arrows != nullptr);
  // Clicks the arrow's own button widget, as a user would.
  QTest::mouseClick(up ? arrows->UpButton() : arrows->DownButton(), Qt::LeftButton);
  QCOMPARE(Selected(), expected);
  QCOMPARE(Text(View().CboYears().Text()), expected.left(4));
}

void QtControlTest::monthChosenFromTheListAndYearTyped() {
  // The combo box named cboMonths is dereferenced unchecked.
  QComboBox& months = *placed_->Backend().FindComboBox("cboMonths")->Widget();
  QTest::keyClick(&months, Qt::Key_Down);  // January to February
  QCOMPARE(Selected(), QStringLiteral("2000-02-01"));
  QCOMPARE(View().CboMonths().ListIndex(), 1);

  QLineEdit& year = *placed_->Backend().FindComboBox("cboYears")->Widget()->lineEdit();
  year.selectAll();
  // The 'x' is rejected, and three digits leave the selection unchanged until the fourth digit
  // arrives.
  QTest::keyClicks(&year, "20x0");  // only digits are taken
  QCOMPARE(year.text(), QStringLiteral("200"));
  QCOMPARE(Selected(), QStringLiteral("2000-02-01"));
  QTest::keyClick(&year, Qt::Key_4);  // the fourth digit applies the year
  QCOMPARE(Selected(), QStringLiteral("2004-02-01"));
  QTest::keyClick(&year, Qt::Key_Return);
  QCOMPARE(Selected(), QStringLiteral("2004-02-01"));
  QCOMPARE(Text(View().CboYears().Text()), QStringLiteral("2004"));
  QCOMPARE(year.text(), QStringLiteral("2004"));
  // 1 February 2004 is a Sunday, so it opens row 0.
  QCOMPARE(Text(Grid().CellAt(0, 0).text), QStringLiteral("1"));  // 1 February 2004, a Sunday
}

void QtControlTest::contextMenuSetsAnOptionAndMarksAWeekendDay() {
  // The chooser is armed before the right click that opens the menu.
  Control().SetContextMenu(kBothMenus);
  ChooseFromPopup(placed_->Menu().Tree(), {"mnuCTYP", "mnuCTYP1"});
  ClickCell(2, 3, Qt::RightButton);
  QCOMPARE(Control().CalendarType(), kFiscal);
  // Choosing an item leaves no popup open.
  QVERIFY(QApplication::activePopupWidget() == nullptr);

  // The holiday commands work on DateSelected, a Saturday, whatever cell
  // is under the pointer.
  Date nextSaturday = Date::FromCivil(2000, 1, 15);
  Date friday = Date::FromCivil(2000, 1, 14);
  // With this holiday setting, Saturday 15 January does not count as a holiday until the menu
  // command.
  Control().SetHolidays("1|");  // Sundays only
  QVERIFY(!Control().IsDateAHoliday(nextSaturday));
  ChooseFromPopup(placed_->Menu().Tree(), {"mnuHoliday", "mnuWeekend"});
  ClickCell(3, 1, Qt::RightButton);
  // After the Weekend command acts on the Saturday selection, 15 January counts as a holiday and
  // Friday 14 January does not.
  QVERIFY(Control().IsDateAHoliday(nextSaturday));
  QVERIFY(!Control().IsDateAHoliday(friday));
}

void QtControlTest::propertyPagesApplyOptionsAndColours() {
  // Colours keep red in the low byte: 0x0000FF paints as QColor(255, 0, 0), as the paint test
  // shows.
  constexpr toolkit::Colour kRed = 0x0000FF;
  // Shared pointers, copied into the callback, carry its results out to be read after
  // ShowPropertyPages returns.
  auto typeAfterApply = std::make_shared<std::int32_t>(0);
  auto captions = std::make_shared<QStringList>();
  MirtCtl& control = Control();
  qt::QtBackend& backend = placed_->Backend();
  // Armed before the call that opens the sheet; the callback acts on the sheet while it is shown.
  WhenModal([&control, &backend, typeAfterApply, captions](QWidget* sheet) {
    *captions << sheet->windowTitle();
    // Up moves one item back in the options list, from Regular to Fiscal.
    QComboBox* calendarType = backend.FindComboBox("cboOptions(0)")->Widget();
    QTest::keyClick(calendarType, Qt::Key_Up);  // Regular to Fiscal
    // The type is read right after Apply, to show that Apply commits it before OK.
    if (QAbstractButton* apply = ButtonCaptioned(*sheet, "Apply")) apply->click();
    *typeAfterApply = control.CalendarType();
    // The colour page lists the colour properties in declared order:
    // BriteBackColor is the seventh.
    for (QWidget* child : sheet->findChildren<QWidget*>()) {
      // Index 6 is the seventh colour property, BriteBackColor.
      if (auto* colours = dynamic_cast<qt::StandardColorPage*>(child)) colours->Choose(6, kRed);
    }
    // OK closes the sheet; the tests afterwards check that the colour was taken and no modal
    // remains.
    if (QAbstractButton* ok = ButtonCaptioned(*sheet, "OK")) ok->click();
  });
  placed_->ShowPropertyPages();

  QCOMPARE(*captions, QStringList{"Property Pages"});
  QCOMPARE(*typeAfterApply, kFiscal);
  QCOMPARE(Control().CalendarType(), kFiscal);
  QCOMPARE(Control().BriteBackColor(), kRed);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void QtControlTest::aboutBoxClosesOnEnter() {
  // Same pattern as the property pages: the caption is stored through a shared pointer and read
  // after the box closes.
  auto caption = std::make_shared<QString>();
  WhenModal([caption](QWidget* box) {
    *caption = box->windowTitle();
    QTest::keyClick(box, Qt::Key_Return);
  });
  Control().ShowAboutBox();
  QCOMPARE(*caption, QStringLiteral("About Orvanta Calendar"));
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void QtControlTest::cellsArePaintedInTheirBackColours() {
  // Near the lower right corner: clear of the day number, of the grid
  // lines on the right and bottom, and of the current cell's frame (1
  // January, row 0).
  const auto backgroundAt = [this](int row, int col) {
    // grab() renders the view anew on each call, so the picture follows each redraw.
    const QImage image = GridView().grab().toImage();
    // The point is 3 pixels in from the cell's bottom-right corner.
    return QColor(image.pixel(Grid().CellRect(row, col).bottomRight() - QPoint(3, 3)));
  };
  // 0xFFFF00 has 00 in its low byte, so red is 0, green 255 and blue 255; 5 February is 26
  // December + 5×7 + 6 = 41 days.
  QCOMPARE(backgroundAt(2, 3), QColor(0, 255, 255));    // 12 January: BriteBackColor 0xFFFF00
  QCOMPARE(backgroundAt(0, 0), QColor(192, 192, 192));  // 26 December: DullBackColor 0xC0C0C0
  QCOMPARE(backgroundAt(5, 6), QColor(192, 192, 192));  // 5 February

  // A colour shows from the next redraw on.
  orvanta::control::PutProperty(Control(), "BriteBackColor", toolkit::Variant(double{0x0000FF}));
  // Without this redraw the cell would keep its old colour.
  orvanta::control::CallMethod(Control(), "RefreshGrid", {});
  QCOMPARE(backgroundAt(2, 3), QColor(255, 0, 0));
  QCOMPARE(backgroundAt(0, 0), QColor(192, 192, 192));
}

void QtControlTest::sameScriptGivesTheSameFaceOnBothBackends() {
  // The headless control shares the fixed clock, so both start on 1 January 2000; their faces are
  // compared before the first step.
  HeadlessPlaced headless(clock_);
  headless.control.SetCalendarType(kRegular);
  headless.control.Show();
  QCOMPARE(Text(Face(Control(), View())), Text(Face(headless.control, headless.view)));

  const char* const script[] = {
      "click 2 3",
      "key right",
      "key down",
      "key plus 0",
      "key plus 2",
      "spin months up",
      "spin years down",
      "next-month",
      "next-month",
      "type-year 2003",
      "key left",
      "key up",
      "click 5 6",
      "set FirstDayOfWeek 2",
      "set Holidays 17|1/1,12/25,|",
      "set HiliteHolidays true",
      "spin months down",
      "key minus 2",
      "set CalendarType 1",
      "click 0 0",
      "key down",
  };
  auto& headlessGrid = *headless.backend.FindGrid("CalGrid");
  // Each line is applied to the headless control first, then to Qt, and the faces are compared
  // after each line.
  for (const char* line : script) {
    const std::vector<std::string> words = Words(line);
    // words[0] is read unchecked, so script lines must not be empty.
    const std::string& command = words[0];
    if (command == "click") {
      const int row = std::stoi(words[1]);
      const int col = std::stoi(words[2]);
      headlessGrid.UserClick(row, col);
      ClickCell(row, col);
    } else if (command == "key" && (words[1] == "plus" || words[1] == "minus")) {
      // The number is the toolkit's shift mask, given to the headless grid as it is. For Qt, the
      // keypad flag is always set and only the kCtrlKey bit adds Control.
      const int shift = std::stoi(words[2]);
      headlessGrid.UserKeyUp(words[1] == "plus" ? toolkit::kKeyAdd : toolkit::kKeySubtract, shift);
      Qt::KeyboardModifiers modifiers = Qt::KeypadModifier;
      if ((shift & toolkit::kCtrlKey) != 0) modifiers |= Qt::ControlModifier;
      QTest::keyClick(&GridView(), words[1] == "plus" ? Qt::Key_Plus : Qt::Key_Minus, modifiers);
    } else if (command == "key") {
      // Any key name other than left, up or right is sent as Down on both backends.
      headlessGrid.UserArrowKey(ArrowCode(words[1]));
      QTest::keyClick(&GridView(), ArrowKey(words[1]));
    } else if (command == "spin") {
      const std::string name = words[1] == "months" ? "updnMonths" : "updnYears";
      auto& arrows = *headless.backend.FindSpinner(name);
      qt::QtSpinner& qtArrows = *placed_->Backend().FindSpinner(name);
      if (words[2] == "up") {
        arrows.UserUpClick();
        QTest::mouseClick(qtArrows.UpButton(), Qt::LeftButton);
      } else {
        arrows.UserDownClick();
        QTest::mouseClick(qtArrows.DownButton(), Qt::LeftButton);
      }
    } else if (command == "next-month") {
      auto& months = *headless.backend.FindComboBox("cboMonths");
      // The headless list is moved to the next index while Qt gets a Down key, which the list test
      // shows does the same.
      months.UserChoose(months.ListIndex() + 1);
      QTest::keyClick(placed_->Backend().FindComboBox("cboMonths")->Widget(), Qt::Key_Down);
    } else if (command == "type-year") {
      auto& years = *headless.backend.FindComboBox("cboYears");
      years.UserSelectAll();
      // The headless list gets each character and then Enter; Qt gets the same text and Return.
      for (const char key : words[1]) years.UserTypeKey(key);
      years.UserTypeKey(toolkit::kAsciiEnter);
      QLineEdit& edit = *placed_->Backend().FindComboBox("cboYears")->Widget()->lineEdit();
      edit.selectAll();
      QTest::keyClicks(&edit, QString::fromStdString(words[1]));
      QTest::keyClick(&edit, Qt::Key_Return);
    } else if (command == "set") {
      SetByName(headless.control, words[1], words[2]);
      SetByName(Control(), words[1], words[2]);
    } else {
      // An unknown command fails the test with the line as its message.
      QFAIL(line);
    }
    const QStringList qtFace = Text(Face(Control(), View())).split(QLatin1Char('\n'));
    const QStringList headlessFace =
        Text(Face(headless.control, headless.view)).split(QLatin1Char('\n'));
    // headlessFace.value(i) gives an empty string past its end, so a shorter headless face fails
    // the check instead of indexing out of range.
    for (qsizetype i = 0; i < qtFace.size(); ++i) {
      // The message names the script line and the two differing lines.
      QVERIFY2(qtFace[i] == headlessFace.value(i),
               qPrintable(QStringLiteral("after '%1'\nQt:       %2\nheadless: %3")
                              .arg(QString::fromLatin1(line), qtFace[i], headlessFace.value(i))));
    }
  }
}

// QTEST_MAIN creates the QApplication and runs the slots; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(QtControlTest)
#include "qt_control_test.moc"
