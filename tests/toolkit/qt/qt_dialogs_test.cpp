// The Qt backend's windows of their own: the popup menu, the message box,
// forms shown modally with their controls, and the property sheet. Each
// test drives the popup or dialog from a timer while exec() waits.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "pages/standard_color_page.h"
#include "support/qt_drivers.h"
#include "toolkit/qt/property_sheet.h"
#include "toolkit/qt/qt_backend.h"
#include "toolkit/qt/qt_language.h"
#include "toolkit/qt/standard_color_page.h"

using namespace orvanta::toolkit;
using namespace orvanta::toolkit::qt;

namespace {

using orvanta::testing::WhenModal;
using orvanta::testing::WhenPopupOpen;
QStringList ActionTexts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
  }
  return texts;
}

}  // namespace

class QtDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void popupShowsVisibleItemsAndRunsTheChosenClick();
  void dismissedPopupRunsNothing();
  void messageBoxIsModalWithTitleAndText();
  void modalFormClosesByItsDefaultButton();
  void formFrameAndBounds();
  void formControlsRaiseTheirEvents();
  void propertySheetAppliesChangedPagesOnly();
  void propertySheetKeepsOpenWhenApplyFails();
  void standardColorPageHoldsChoicesUntilApply();
  void systemColoursBoxHoldsTheSchemeAndRestsTheList();
  void colourPageAndSheetButtonsSpeakTheLanguage();

 private:
  std::unique_ptr<ControlSurface> surface_;
  std::unique_ptr<QtBackend> backend_;
  QStringList log_;
};

void QtDialogsTest::init() {
  surface_ = std::make_unique<ControlSurface>();
  surface_->resize(300, 200);
  backend_ = std::make_unique<QtBackend>(*surface_);
  surface_->show();
  QVERIFY(QTest::qWaitForWindowExposed(surface_.get()));
  log_.clear();
}

void QtDialogsTest::cleanup() {
  backend_.reset();
  surface_.reset();
}

// --- The popup menu.

void QtDialogsTest::popupShowsVisibleItemsAndRunsTheChosenClick() {
  MenuItem root("mnuPopup", "Popup");
  MenuItem& checked = root.Add("mnuChecked", "&Checked");
  checked.SetChecked(true);
  root.Add("mnuSep", "-");
  root.Add("mnuHidden", "Hidden").SetVisible(false);
  root.Add("mnuDisabled", "Rock && Roll").SetEnabled(false);
  MenuItem& sub = root.Add("mnuSub", "&Sub");
  sub.Add("mnuFirst", "First").click = [this] { log_ << "first"; };
  MenuItem& last = sub.Add("mnuLast", "Last");
  last.SetChecked(true);
  last.click = [this] { log_ << "last"; };

  QStringList texts;
  QStringList subTexts;
  bool checkedShown = false;
  bool disabledShown = true;
  bool subChecked = false;
  QPoint popupAt;
  WhenPopupOpen([&](QWidget* popup) {
    auto* menu = qobject_cast<QMenu*>(popup);
    texts = ActionTexts(*menu);
    const QList<QAction*> actions = menu->actions();
    checkedShown = actions[0]->isCheckable() && actions[0]->isChecked();
    disabledShown = actions[2]->isEnabled();
    popupAt = menu->pos();
    QTest::keyClick(popup, Qt::Key_Up);     // the last item: the submenu
    QTest::keyClick(popup, Qt::Key_Right);  // opens it
    WhenPopupOpen(
        [&](QWidget* open) {
          auto* submenu = qobject_cast<QMenu*>(open);
          subTexts = ActionTexts(*submenu);
          subChecked = submenu->actions()[1]->isChecked();
          QTest::keyClick(open, Qt::Key_Up);
          QTest::keyClick(open, Qt::Key_Return);
        },
        popup);
  });
  backend_->PopupMenu(root, 150, 300);

  QCOMPARE(log_, QStringList({"last"}));  // ran before PopupMenu returned
  QCOMPARE(texts, QStringList({"&Checked", "-", "Rock && Roll", "&Sub"}));
  QCOMPARE(subTexts, QStringList({"First", "Last"}));
  QVERIFY(checkedShown);
  QVERIFY(!disabledShown);
  QVERIFY(subChecked);
  QCOMPARE(popupAt, surface_->mapToGlobal(QPoint(10, 20)));
  QVERIFY(QApplication::activePopupWidget() == nullptr);
}

void QtDialogsTest::dismissedPopupRunsNothing() {
  MenuItem root("mnuPopup", "Popup");
  root.Add("mnuOnly", "Only").click = [this] { log_ << "only"; };
  WhenPopupOpen([](QWidget* popup) { QTest::keyClick(popup, Qt::Key_Escape); });
  backend_->PopupMenu(root, 0, 0);
  QVERIFY(log_.isEmpty());
}

// --- The message box.

void QtDialogsTest::messageBoxIsModalWithTitleAndText() {
  backend_->messageBoxTitle = "Calendar";
  QString title;
  QString text;
  QWidget* parent = nullptr;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    parent = box->parentWidget();
    box->button(QMessageBox::Ok)->click();
  });
  backend_->MessageBox("Invalid date");
  QCOMPARE(title, QString("Calendar"));
  QCOMPARE(text, QString("Invalid date"));
  QCOMPARE(parent, surface_->window());
}

// --- Forms.

void QtDialogsTest::modalFormClosesByItsDefaultButton() {
  auto form = backend_->CreateForm("frmAbout");
  form->SetCaption("About");
  form->SetBounds({1500, 1500, 4200, 3600});
  auto other = backend_->CreateCommandButton(*form, "cmdOther");
  other->SetBounds({150, 150, 1200, 345});
  other->events.click = [this] { log_ << "other"; };
  auto ok = backend_->CreateCommandButton(*form, "cmdOK");
  ok->SetBounds({1440, 2280, 1200, 345});
  ok->SetDefault(true);
  ok->events.click = [&] {
    log_ << "ok";
    form->Unload();
  };

  bool visibleInside = false;
  bool secondShowRefused = false;
  WhenModal<QDialog>([&](QDialog* dialog) {
    visibleInside = form->Visible() && dialog == dynamic_cast<QtForm&>(*form).Dialog();
    try {
      form->ShowModal();
    } catch (const std::logic_error&) {
      secondShowRefused = true;
    }
    // The focus on another button does not make it the default.
    other->SetFocus();
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  form->ShowModal();
  QCOMPARE(log_, QStringList({"ok"}));
  QVERIFY(visibleInside);
  QVERIFY(secondShowRefused);
  QVERIFY(!form->Visible());
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(backend_->FindForm("frmAbout"), form.get());
}

void QtDialogsTest::formFrameAndBounds() {
  auto form = backend_->CreateForm("frmAbout");
  form->SetFrame({.fixedDialog = true, .minButton = false, .maxButton = false, .icon = "Icon"});
  form->SetBounds({1500, 750, 4200, 3600});
  form->SetCaption("About Orvanta");
  QDialog* dialog = dynamic_cast<QtForm&>(*form).Dialog();
  QCOMPARE(dialog->windowTitle(), QString("About Orvanta"));
  QCOMPARE(dialog->geometry(), QRect(100, 50, 280, 240));
  QCOMPARE(dialog->minimumSize(), dialog->maximumSize());  // cannot be resized
  QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
  QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(!dialog->windowIcon().isNull());
  QCOMPARE(dialog->parentWidget(), surface_->window());
  QCOMPARE(form->Bounds(), (Rect{1500, 750, 4200, 3600}));

  auto picture = backend_->CreatePicture(*form, "picIcon");
  picture->SetBorder(false);
  picture->SetAutoSize(true);
  picture->SetImage("OrvantaCalendarIcon");
  picture->SetBounds({255, 270, 960, 960});
  QLabel* label = dynamic_cast<QtPicture&>(*picture).Widget();
  QCOMPARE(label->geometry(), QRect(17, 18, 32, 32));  // the image's size
  QCOMPARE(label->frameShape(), QFrame::NoFrame);
  QVERIFY(!label->pixmap().isNull());

  // A form whose window Qt has deleted takes no controls.
  auto gone = backend_->CreateForm("frmGone");
  delete dynamic_cast<QtForm&>(*gone).Dialog();
  QVERIFY_THROWS_EXCEPTION(std::invalid_argument, backend_->CreateLabel(*gone, "lbl"));
  QVERIFY(!gone->Visible());
}

void QtDialogsTest::formControlsRaiseTheirEvents() {
  auto form = backend_->CreateForm("Options");
  form->SetBounds({0, 0, 6000, 4000});
  auto text = backend_->CreateTextBox(*form, "txtYearSpan", {});
  auto memo = backend_->CreateTextBox(*form, "txtHolidays",
                                      {.multiLine = true, .scrollBars = ScrollBars::Both});
  auto check = backend_->CreateCheckBox(*form, "chkStats");
  auto label = backend_->CreateLabel(*form, "Label1(0)");
  text->events.change = [&] { log_ << "text " + QString::fromStdString(text->Text()); };
  memo->events.change = [&] { log_ << "memo " + QString::fromStdString(memo->Text()); };
  check->events.click = [&] { log_ << QStringLiteral("check %1").arg(check->Value()); };

  // By code: each change once, none for the same value.
  text->SetText("10");
  text->SetText("10");
  memo->SetText("1/1\r\n12/25");
  check->SetValue(kChecked);
  check->SetValue(kChecked);
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, check->SetValue(2));
  QCOMPARE(check->Value(), int(kChecked));
  QCOMPARE(memo->Text(), std::string("1/1\r\n12/25"));  // kept as set
  QCOMPARE(log_, QStringList({"text 10", "memo 1/1\r\n12/25", "check 1"}));

  // By the user.
  log_.clear();
  QTest::keyClicks(dynamic_cast<QtTextBox&>(*text).LineEdit(), "5");
  dynamic_cast<QtCheckBox&>(*check).Widget()->click();
  QCOMPARE(log_, QStringList({"text 105", "check 0"}));
  QPlainTextEdit* plain = dynamic_cast<QtTextBox&>(*memo).PlainTextEdit();
  QCOMPARE(plain->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

  label->SetForeColor(0x0000FF);
  label->SetCaption("Calendar Type");
  QLabel* qlabel = dynamic_cast<QtLabel&>(*label).Widget();
  QCOMPARE(qlabel->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  QCOMPARE(qlabel->text(), QString("Calendar Type"));
  QCOMPARE(qlabel->parentWidget(), dynamic_cast<QtForm&>(*form).Dialog());
}

// --- The property sheet.

namespace {

struct FakePage {
  FakePage(QString name, bool changed, std::function<void()> apply = {})
      : name(std::move(name)), changed(changed), apply(std::move(apply)) {}

  QString name;
  bool changed;
  std::function<void()> apply;
  std::unique_ptr<QWidget> content = std::make_unique<QWidget>();

  PropertySheetPage Page(QStringList& log) {
    content->resize(200, 120);
    return {name.toStdString(), content.get(),
            [this, &log] {
              log << "apply " + name;
              if (apply) apply();
            },
            [this] { return changed; }, [this](bool value) { changed = value; }};
  }
};

QPushButton* SheetButton(QDialog* sheet, QDialogButtonBox::StandardButton which) {
  return sheet->findChild<QDialogButtonBox*>()->button(which);
}

}  // namespace

void QtDialogsTest::propertySheetAppliesChangedPagesOnly() {
  FakePage options{"Options", true};
  FakePage colours{"Colours", false};
  QStringList tabs;
  bool minimumKept = false;
  bool clearedAfterApply = false;
  WhenModal<QDialog>([&](QDialog* sheet) {
    auto* tabWidget = sheet->findChild<QTabWidget*>();
    for (int i = 0; i < tabWidget->count(); ++i) tabs << tabWidget->tabText(i);
    minimumKept =
        tabWidget->widget(0)->minimumSize() == QSize(200, 120) && options.content->isVisible();
    SheetButton(sheet, QDialogButtonBox::Apply)->click();
    clearedAfterApply = !options.changed;
    colours.changed = true;
    SheetButton(sheet, QDialogButtonBox::Ok)->click();
  });
  const int result =
      ShowPropertySheet(surface_.get(), "Property Pages", {options.Page(log_), colours.Page(log_)});
  QCOMPARE(result, int(QDialog::Accepted));
  QCOMPARE(tabs, QStringList({"Options", "Colours"}));
  QVERIFY(minimumKept);
  QVERIFY(clearedAfterApply);
  // Apply applied only the changed page; OK then only the newly changed one.
  QCOMPARE(log_, QStringList({"apply Options", "apply Colours"}));
  // The contents are given back, hidden, to their owners.
  QVERIFY(options.content->parentWidget() == nullptr);
  QVERIFY(options.content->isHidden());
  QVERIFY(options.content->isWindow());
}

// The page here is a form, as the control's own pages are: inside the
// sheet, Escape in it closes the sheet, not the form; afterwards the form is
// a hidden window of its former parent again.
void QtDialogsTest::propertySheetKeepsOpenWhenApplyFails() {
  auto form = backend_->CreateForm("Options");
  form->SetBounds({0, 0, 3000, 1800});
  auto text = backend_->CreateTextBox(*form, "txtYearSpan", {});
  text->SetBounds({150, 150, 900, 300});
  QDialog* dialog = dynamic_cast<QtForm&>(*form).Dialog();
  const PropertySheetPage page{"Options", dialog,
                               [this] {
                                 log_ << "apply";
                                 throw std::runtime_error("Invalid year span");
                               },
                               [] { return true; }, [this](bool) { log_ << "cleared"; }};
  QString warning;
  bool openAfterFailure = false;
  bool escapeClosedTheSheet = false;
  WhenModal<QDialog>([&](QDialog* sheet) {
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      warning = box->text();
      box->button(QMessageBox::Ok)->click();
    });
    SheetButton(sheet, QDialogButtonBox::Ok)->click();  // waits for the warning
    openAfterFailure = sheet->isVisible() && dialog->isVisible();
    QTest::keyClick(dynamic_cast<QtTextBox&>(*text).LineEdit(), Qt::Key_Escape);
    escapeClosedTheSheet = !sheet->isVisible();
    if (sheet->isVisible()) sheet->reject();  // ends the test either way
  });
  const int result = ShowPropertySheet(surface_.get(), "Property Pages", {page});
  QCOMPARE(result, int(QDialog::Rejected));
  QCOMPARE(warning, QString("Invalid year span"));
  QVERIFY(openAfterFailure);
  QVERIFY(escapeClosedTheSheet);
  QCOMPARE(log_, QStringList({"apply"}));
  QCOMPARE(dialog->parentWidget(), surface_->window());
  QVERIFY(dialog->isWindow());
  QVERIFY(dialog->isHidden());
  QCOMPARE(dialog->size(), QSize(200, 120));
}

void QtDialogsTest::standardColorPageHoldsChoicesUntilApply() {
  using orvanta::pages::StandardColorPage;
  Colour back = 0xFFFFFF;
  Colour fore = 0x000000;
  StandardColorPage page({{"BackColor", [&] { return back; },
                           [&](Colour c) {
                             log_ << QStringLiteral("set back %1").arg(c, 0, 16);
                             back = c;
                           }},
                          {"ForeColor", [&] { return fore; },
                           [&](Colour c) {
                             log_ << QStringLiteral("set fore %1").arg(c, 0, 16);
                             fore = c;
                           }}});
  page.Load();
  QCOMPARE(page.Held(0), Colour{0xFFFFFF});
  QVERIFY(!page.Changed());
  page.Choose(1, 0x0000FF);
  QVERIFY(page.Changed());
  QCOMPARE(fore, Colour{0});  // held until Apply
  page.Apply();
  QCOMPARE(log_, QStringList({"set back ffffff", "set fore ff"}));
  QCOMPARE(fore, Colour{0x0000FF});
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, page.Choose(2, 0));
  QVERIFY_THROWS_EXCEPTION(std::out_of_range, page.Held(-1));

  back = 0x00FF00;
  page.Load();
  QCOMPARE(page.Held(0), Colour{0x00FF00});
  QVERIFY(!page.Changed());
}

// The page as Qt draws it: "System Colours" is held until Apply, and while
// it is on the colours of the list cannot be picked.
void QtDialogsTest::systemColoursBoxHoldsTheSchemeAndRestsTheList() {
  using orvanta::pages::StandardColorPage;
  bool system = false;
  StandardColorPage choices({{"BackColor", [] { return Colour{0xFFFFFF}; }, [](Colour) {}}},
                            {[&] { return system; }, [&](bool on) { system = on; }});
  choices.Load();
  orvanta::toolkit::qt::StandardColorPage page(choices);
  page.show();
  QVERIFY(QTest::qWaitForWindowExposed(&page));
  auto* box = page.findChild<QCheckBox*>(QStringLiteral("chkSystemColours"));
  QVERIFY(box != nullptr);
  QVERIFY(box->isVisible());
  QCOMPARE(box->text(), QStringLiteral("System Colours"));
  auto* pick = page.findChild<QPushButton*>();
  QVERIFY(pick != nullptr && pick->isEnabled());

  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
  QVERIFY(choices.SystemColoursHeld());
  QVERIFY(!pick->isEnabled());
  QVERIFY(!system);  // held until Apply
  choices.Apply();
  QVERIFY(system);

  // Choices without the switch do not show it.
  StandardColorPage coloursOnly({{"BackColor", [] { return Colour{0}; }, [](Colour) {}}});
  orvanta::toolkit::qt::StandardColorPage plain(coloursOnly);
  QVERIFY(plain.findChild<QCheckBox*>(QStringLiteral("chkSystemColours"))->isHidden());
}

// German from the control's catalogue on the colour page; the sheet's
// buttons from Qt's own, where the system has it.
void QtDialogsTest::colourPageAndSheetButtonsSpeakTheLanguage() {
  const std::unique_ptr<Language> german = QtLanguageSource().Load("de_DE");
  QVERIFY(german != nullptr);
  orvanta::pages::StandardColorPage choices(
      {{"BackColor", [] { return Colour{0}; }, [](Colour) {}}},
      {[] { return false; }, [](bool) {}});
  orvanta::toolkit::qt::StandardColorPage page(choices, nullptr, *german);
  QCOMPARE(page.findChild<QPushButton*>()->text(), QStringLiteral("Farbe..."));
  QCOMPARE(page.findChild<QCheckBox*>(QStringLiteral("chkSystemColours"))->text(),
           QStringLiteral("Systemfarben"));

  if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                         QStringLiteral("/qtbase_de.qm"))) {
    QSKIP("Qt's own German catalogue is not installed (qt6-translations-l10n)");
  }
  QStringList words;
  WhenModal<QDialog>([&](QDialog* sheet) {
    for (const auto which :
         {QDialogButtonBox::Ok, QDialogButtonBox::Cancel, QDialogButtonBox::Apply}) {
      words << SheetButton(sheet, which)->text();
    }
    SheetButton(sheet, QDialogButtonBox::Cancel)->click();
  });
  ShowPropertySheet(surface_.get(), "Eigenschaftsseiten", {}, {}, *german);
  QCOMPARE(words, QStringList({"OK", "Abbrechen", "Anwenden"}));
}

QTEST_MAIN(QtDialogsTest)
#include "qt_dialogs_test.moc"
