#include "toolkit/qt/property_sheet.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <string>
#include <string_view>

namespace orvanta::toolkit::qt {

namespace {

// A page's content while the sheet holds it: where it came from, to give it
// back as it was.
struct Borrowed {
  QPointer<QWidget> content;
  QPointer<QWidget> parent;
  Qt::WindowFlags flags;
  QRect geometry;
  bool hidden;
};

// A page made of a dialog would close itself on Escape; inside the sheet,
// Escape is the sheet's.
class EscapeToSheet final : public QObject {
 public:
  EscapeToSheet(QDialog& sheet) : QObject(&sheet), sheet_(&sheet) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      sheet_->reject();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog* sheet_;
};

// Applies every changed page in order; false (after telling the user) when
// one refused.
bool ApplyChanged(QDialog& sheet, const std::string& caption,
                  std::vector<PropertySheetPage>& pages) {
  for (PropertySheetPage& page : pages) {
    if (!page.changed || !page.changed()) continue;
    try {
      if (page.apply) page.apply();
    } catch (const std::exception& error) {
      QMessageBox::warning(&sheet, QString::fromStdString(caption),
                           QString::fromUtf8(error.what()));
      return false;
    }
    if (page.setChanged) page.setChanged(false);
  }
  return true;
}

// The words of the standard buttons as Qt's platform theme gives them, the
// context under which Qt's own catalogue (qtbase) translates them.
constexpr std::string_view kQtButtonContext = "QPlatformTheme";

void WordButtons(QDialogButtonBox& buttons, const Language& language) {
  const struct {
    QDialogButtonBox::StandardButton which;
    std::string_view text;
  } words[] = {{QDialogButtonBox::Ok, "OK"},
               {QDialogButtonBox::Cancel, "Cancel"},
               {QDialogButtonBox::Apply, "Apply"}};
  for (const auto& word : words) {
    const std::string translated = language.Translate(kQtButtonContext, word.text);
    // An untranslated word keeps the platform's own text ("&OK" on some).
    if (translated == word.text) continue;
    if (QPushButton* button = buttons.button(word.which)) {
      button->setText(QString::fromStdString(translated));
    }
  }
}

}  // namespace

// The contents go back to their former parents (hidden, with their window
// flags and geometry) before the sheet is destroyed: they stay their
// owners' to delete.
int ShowPropertySheet(QWidget* parent, const std::string& caption,
                      std::vector<PropertySheetPage> pages, const std::function<void()>& applied,
                      const Language& language) {
  QDialog sheet(parent);
  sheet.setWindowTitle(QString::fromStdString(caption));
  auto* layout = new QVBoxLayout(&sheet);
  auto* tabs = new QTabWidget(&sheet);
  layout->addWidget(tabs);
  auto* escape = new EscapeToSheet(sheet);

  std::vector<Borrowed> borrowed;
  for (const PropertySheetPage& page : pages) {
    auto* tab = new QWidget;
    if (QWidget* content = page.content) {
      borrowed.push_back({content, content->parentWidget(), content->windowFlags(),
                          content->geometry(), content->isHidden()});
      const QSize size = content->size();
      content->setParent(tab, Qt::Widget);
      content->setGeometry(QRect(QPoint(0, 0), size));
      content->installEventFilter(escape);
      content->show();
      tab->setMinimumSize(size);
    }
    tabs->addTab(tab, QString::fromStdString(page.title));
  }

  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &sheet);
  WordButtons(*buttons, language);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::clicked, &sheet, [&](QAbstractButton* button) {
    switch (buttons->standardButton(button)) {
      case QDialogButtonBox::Ok: {
        const bool done = ApplyChanged(sheet, caption, pages);
        if (applied) applied();
        if (done) sheet.accept();
        break;
      }
      case QDialogButtonBox::Apply:
        ApplyChanged(sheet, caption, pages);
        if (applied) applied();
        break;
      case QDialogButtonBox::Cancel:
        sheet.reject();
        break;
      default:
        break;
    }
  });
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);

  const int result = sheet.exec();

  for (const Borrowed& item : borrowed) {
    if (!item.content) continue;
    item.content->removeEventFilter(escape);
    item.content->hide();
    item.content->setParent(item.parent.data(), item.flags);
    item.content->setGeometry(item.geometry);
    if (!item.hidden) item.content->show();
  }
  return result;
}

}  // namespace orvanta::toolkit::qt
