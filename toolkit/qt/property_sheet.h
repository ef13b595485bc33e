// The property pages of a control as one modal dialog: a tab for each page
// in the order given, and OK, Cancel and Apply. Apply (and OK) apply every
// page whose changed flag is set and clear it; an error of a page's apply
// is shown in a message box and keeps the dialog open with its edits.
// Also the platform's standard colour page, StandardColor.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/geometry.h"

namespace orvanta::toolkit::qt {

struct PropertySheetPage {
  std::string title;
  QWidget* content = nullptr;   // the sheet takes it into its tab
  std::function<void()> apply;  // may throw std::exception
  std::function<bool()> changed;
  std::function<void(bool)> setChanged;
};

// Shows the sheet modally over parent; returns once it has been closed.
// The function returns QDialog::Accepted for OK, Rejected otherwise.
// Before it returns, each page's content goes back to its former parent,
// hidden, with its window flags and geometry: the sheet never deletes a
// content, whoever owned it still does. `applied`, when given, runs after
// each OK or Apply has applied the changed pages (also when one refused:
// the pages before it did apply), while the sheet is still open.
int ShowPropertySheet(QWidget* parent, const std::string& caption,
                      std::vector<PropertySheetPage> pages,
                      const std::function<void()>& applied = {});

// One colour property of the standard colour page.
struct ColourProperty {
  std::string name;
  std::function<Colour()> get;
  std::function<void(Colour)> set;  // may throw std::exception
};

// The standard colour page: the properties in a list, the chosen one's
// colour as a swatch and a button that opens a colour picker. Choices are
// kept on the page until Apply, which sets every property in the list
// through its set, in list order.
class StandardColorPage : public QWidget {
 public:
  explicit StandardColorPage(std::vector<ColourProperty> properties, QWidget* parent = nullptr);

  // Reloads every colour from its property.
  void Load();
  void Apply();
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  // For tests and hosts: the colour the page holds for property index, and
  // choosing one as the picker would.
  Colour Held(int index) const;
  void Choose(int index, Colour colour);

 private:
  std::vector<ColourProperty> properties_;
  std::vector<Colour> held_;
  bool changed_ = false;
  struct Widgets;
  Widgets* widgets_ = nullptr;  // children of this page, owned by Qt
};

}  // namespace orvanta::toolkit::qt
