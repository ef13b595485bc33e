// The property pages of a control as one modal dialog: a tab for each page
// in the order given, and OK, Cancel and Apply. Apply (and OK) apply every
// page whose changed flag is set and clear it; an error of a page's apply
// is shown in a message box and keeps the dialog open with its edits.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/language.h"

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
// the pages before it did apply), while the sheet is still open. OK,
// Cancel and Apply read as Qt's own catalogue words them in language;
// without such words they keep the platform's.
int ShowPropertySheet(QWidget* parent, const std::string& caption,
                      std::vector<PropertySheetPage> pages,
                      const std::function<void()>& applied = {},
                      const Language& language = OwnEnglish());

}  // namespace orvanta::toolkit::qt
