// FormFactory: how the property pages and the about box get their forms
// and the controls on them from a backend. The control's face never needs
// one (WidgetFactory); a backend without forms places controls that show no
// about box.
#pragma once

#include <memory>
#include <string>

#include "combo_box.h"
#include "form.h"

namespace orvanta::toolkit {

class FormFactory {
 public:
  virtual ~FormFactory() = default;

  // A control lives on its parent form; the caller owns both and lets the
  // controls go before the form.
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
