// WidgetFactory: how the control gets its child controls from a backend.
#pragma once

#include <memory>
#include <string>

#include "toolkit/combo_box.h"
#include "toolkit/form.h"
#include "toolkit/grid.h"
#include "toolkit/spinner.h"

namespace orvanta::toolkit {

class WidgetFactory {
 public:
  virtual ~WidgetFactory() = default;

  virtual std::unique_ptr<Grid> CreateGrid(std::string name, int rows, int cols) = 0;
  virtual std::unique_ptr<ComboBox> CreateComboBox(std::string name, ComboStyle style) = 0;
  virtual std::unique_ptr<Spinner> CreateSpinner(std::string name) = 0;

  // Forms and their controls. A control lives on its parent form; the
  // caller owns both and lets the controls go before the form.
  virtual std::unique_ptr<Form> CreateForm(std::string name) = 0;
  virtual std::unique_ptr<Label> CreateLabel(Form& parent, std::string name) = 0;
  virtual std::unique_ptr<TextBox> CreateTextBox(Form& parent, std::string name,
                                                 TextBoxStyle style) = 0;
  virtual std::unique_ptr<CheckBox> CreateCheckBox(Form& parent, std::string name) = 0;
  virtual std::unique_ptr<CommandButton> CreateCommandButton(Form& parent, std::string name) = 0;
  virtual std::unique_ptr<Picture> CreatePicture(Form& parent, std::string name) = 0;
  virtual std::unique_ptr<ComboBox> CreateComboBox(Form& parent, std::string name,
                                                   ComboStyle style) = 0;
};

}  // namespace orvanta::toolkit
