// The standard colour page as Qt draws it: the colours' names in a list,
// the chosen one's colour as a swatch and a button that opens a colour
// picker, and "System Colours", which stands for all of them while on.
// What the page holds, and when it applies, is the ColourChoices' own
// business.
#pragma once

#include <QWidget>

#include "toolkit/colour_choices.h"
#include "toolkit/language.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace orvanta::toolkit::qt {

class StandardColorPage : public QWidget {
 public:
  // The choices outlive the page, which shows its captions in language.
  explicit StandardColorPage(ColourChoices& choices, QWidget* parent = nullptr,
                             const Language& language = OwnEnglish());
  ~StandardColorPage() override;

  // Chooses a colour for entry index as the picker would.
  void Choose(int index, Colour colour);

 private:
  void ShowSwatch();
  void PickColour();

  ColourChoices& choices_;
  QString pickerTitle_;
  QListWidget* list_;  // children of this page, owned by Qt
  QLabel* swatch_;
  QPushButton* choose_;
  QCheckBox* system_;  // shown when the choices offer the system's colours
};

}  // namespace orvanta::toolkit::qt
