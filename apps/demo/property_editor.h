// PropertyEditor: the read-write properties of a control as a table of
// name and editor, in declared order, read and written by name through the
// dispatch table as a design environment's property browser does. Dates
// and text are typed (Enter or leaving the field applies), Booleans are
// check boxes, enumerations lists of their members, colours a swatch that
// opens a colour picker.
#pragma once

#include <QTableWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "control/mirt_ctl.h"
#include "toolkit/variant.h"

namespace orvanta::demo {

class PropertyEditor final : public QTableWidget {
 public:
  explicit PropertyEditor(QWidget* parent = nullptr);

  // The control edited from now on (it outlives its turn); nullptr for
  // none, which disables the editors.
  void SetControl(control::MirtCtl* control);
  // Shows the values in force again.
  void Refresh();

  // A refused put: the control's or the dispatch table's message. The
  // editor shows the value in force again.
  std::function<void(std::string_view message)> onError;
  // After every put, refused or not.
  std::function<void()> onEdited;

  // The editor of a property by name; nullptr for none. For tests.
  QWidget* Editor(std::string_view name) const;

 private:
  struct Row {
    std::string name;
    std::string type;
    QWidget* editor;  // a child of the table
  };

  QWidget* CreateEditor(const std::string& name, const std::string& type);
  void Put(const std::string& name, toolkit::Variant value);
  void Show(const Row& row);

  control::MirtCtl* control_ = nullptr;
  std::vector<Row> rows_;
};

}  // namespace orvanta::demo
