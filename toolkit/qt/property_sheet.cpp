#include "toolkit/qt/property_sheet.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

#include "toolkit/qt/qt_backend.h"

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

}  // namespace

// The contents go back to their former parents (hidden, with their window
// flags and geometry) before the sheet is destroyed: they stay their
// owners' to delete.
int ShowPropertySheet(QWidget* parent, const std::string& caption,
                      std::vector<PropertySheetPage> pages, const std::function<void()>& applied) {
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

// --- The standard colour page.

// A child object of the page, so that Qt deletes it with the page.
struct StandardColorPage::Widgets : QObject {
  Widgets(QWidget& page, QListWidget* list, QLabel* swatch, QPushButton* choose)
      : QObject(&page), list(list), swatch(swatch), choose(choose) {}
  QListWidget* list;
  QLabel* swatch;
  QPushButton* choose;
  std::function<void()> showSwatch;
};

StandardColorPage::StandardColorPage(std::vector<ColourProperty> properties, QWidget* parent)
    : QWidget(parent), properties_(std::move(properties)), held_(properties_.size(), 0) {
  widgets_ = new Widgets(*this, new QListWidget(this), new QLabel(this),
                         new QPushButton(QStringLiteral("Color..."), this));
  for (const ColourProperty& property : properties_) {
    widgets_->list->addItem(QString::fromStdString(property.name));
  }
  widgets_->swatch->setFrameShape(QFrame::Box);
  widgets_->swatch->setAutoFillBackground(true);
  widgets_->swatch->setFixedSize(64, 24);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(widgets_->list, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(new QLabel(QStringLiteral("Color:"), this));
  side->addWidget(widgets_->swatch);
  side->addWidget(widgets_->choose);
  side->addStretch(1);
  layout->addLayout(side);
  setMinimumSize(360, 200);
  resize(360, 200);

  widgets_->showSwatch = [this] {
    const int index = widgets_->list->currentRow();
    QPalette palette = widgets_->swatch->palette();
    palette.setColor(QPalette::Window, index < 0
                                           ? palette.color(QPalette::Button)
                                           : ToQColor(held_[static_cast<std::size_t>(index)]));
    widgets_->swatch->setPalette(palette);
    widgets_->choose->setEnabled(index >= 0);
  };
  QObject::connect(widgets_->list, &QListWidget::currentRowChanged, this,
                   [this] { widgets_->showSwatch(); });
  QObject::connect(widgets_->choose, &QPushButton::clicked, this, [this] {
    const int index = widgets_->list->currentRow();
    if (index < 0) return;
    const QColor colour = QColorDialog::getColor(ToQColor(held_[static_cast<std::size_t>(index)]),
                                                 this, QStringLiteral("Color"));
    if (colour.isValid()) Choose(index, FromQColor(colour));
  });
  if (!properties_.empty()) widgets_->list->setCurrentRow(0);
  widgets_->showSwatch();
}

void StandardColorPage::Load() {
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    if (properties_[i].get) held_[i] = properties_[i].get();
  }
  changed_ = false;
  widgets_->showSwatch();
}

void StandardColorPage::Apply() {
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    if (properties_[i].set) properties_[i].set(held_[i]);
  }
}

Colour StandardColorPage::Held(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= held_.size()) {
    throw std::out_of_range("colour page: property " + std::to_string(index) + " is outside 0.." +
                            std::to_string(static_cast<int>(held_.size()) - 1));
  }
  return held_[static_cast<std::size_t>(index)];
}

void StandardColorPage::Choose(int index, Colour colour) {
  Held(index);  // checks the index
  held_[static_cast<std::size_t>(index)] = colour;
  changed_ = true;
  widgets_->showSwatch();
}

}  // namespace orvanta::toolkit::qt
