#include "toolkit/qt/standard_color_page.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "toolkit/qt/qt_backend.h"

namespace orvanta::toolkit::qt {

StandardColorPage::StandardColorPage(ColourChoices& choices, QWidget* parent,
                                     const Language& language)
    : QWidget(parent),
      choices_(choices),
      pickerTitle_(QString::fromStdString(language.Translate("ColorPage", "Color"))),
      list_(new QListWidget(this)),
      swatch_(new QLabel(this)),
      choose_(new QPushButton(QString::fromStdString(language.Translate("ColorPage", "Color...")),
                              this)),
      system_(new QCheckBox(
          QString::fromStdString(language.Translate("ColorPage", "System Colours")), this)) {
  system_->setObjectName(QStringLiteral("chkSystemColours"));
  system_->setVisible(choices_.OffersSystemColours());
  for (int i = 0; i < choices_.Count(); ++i) {
    list_->addItem(QString::fromStdString(choices_.Name(i)));
  }
  swatch_->setFrameShape(QFrame::Box);
  swatch_->setAutoFillBackground(true);
  swatch_->setFixedSize(64, 24);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(
      new QLabel(QString::fromStdString(language.Translate("ColorPage", "Color:")), this));
  side->addWidget(swatch_);
  side->addWidget(choose_);
  side->addStretch(1);
  side->addWidget(system_);
  layout->addLayout(side);
  setMinimumSize(360, 200);
  resize(360, 200);

  QObject::connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowSwatch(); });
  QObject::connect(choose_, &QPushButton::clicked, this, [this] { PickColour(); });
  QObject::connect(system_, &QCheckBox::clicked, this,
                   [this](bool on) { choices_.ChooseSystemColours(on); });
  choices_.events.change = [this] { ShowSwatch(); };
  if (choices_.Count() > 0) list_->setCurrentRow(0);
  ShowSwatch();
}

// The choices outlive the page: they must not call it any more.
StandardColorPage::~StandardColorPage() {
  choices_.events.change = nullptr;
}

void StandardColorPage::Choose(int index, Colour colour) {
  choices_.Choose(index, colour);
}

void StandardColorPage::ShowSwatch() {
  const int index = list_->currentRow();
  QPalette palette = swatch_->palette();
  palette.setColor(QPalette::Window,
                   index < 0 ? palette.color(QPalette::Button) : ToQColor(choices_.Held(index)));
  swatch_->setPalette(palette);
  // While the system's colours are on, the colours of the list wait.
  const bool system = choices_.SystemColoursHeld();
  system_->setChecked(system);
  list_->setEnabled(!system);
  choose_->setEnabled(index >= 0 && !system);
}

void StandardColorPage::PickColour() {
  const int index = list_->currentRow();
  if (index < 0) return;
  const QColor colour = QColorDialog::getColor(ToQColor(choices_.Held(index)), this, pickerTitle_);
  if (colour.isValid()) Choose(index, FromQColor(colour));
}

}  // namespace orvanta::toolkit::qt
