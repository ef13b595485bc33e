#include <stdexcept>

#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

HeadlessForm::HeadlessForm(HeadlessBackend& backend, std::string name)
    : HeadlessFormWidget(backend, std::move(name), nullptr) {}

// Controls that outlive their form must not name it any more.
HeadlessForm::~HeadlessForm() {
  if (backend_ == nullptr) return;
  for (const HeadlessBackend::Known& known : backend_->widgets_) {
    auto* child = dynamic_cast<HeadlessFormChild*>(known.widget);
    if (child != nullptr && child->parent_ == this) child->parent_ = nullptr;
  }
}

void HeadlessForm::ShowModal() {
  if (visible_) throw std::logic_error(name_ + ": the form is shown already");
  visible_ = true;
  if (backend_ != nullptr) {
    ++backend_->modalShows_;
    Raise(backend_->onShowModal, *this);
  }
  // Nobody is left to close it: the modal show ends with the host's turn.
  visible_ = false;
}

void HeadlessForm::UserPressEnter() {
  if (backend_ == nullptr) return;
  HeadlessCommandButton* chosen = nullptr;
  for (const HeadlessBackend::Known& known : backend_->widgets_) {
    auto* button = dynamic_cast<HeadlessCommandButton*>(known.widget);
    if (button != nullptr && button->ParentForm() == this && button->IsDefault() &&
        button->Visible()) {
      chosen = button;
    }
  }
  if (chosen != nullptr) chosen->UserClick();
}

namespace {

const HeadlessForm* AsHeadless(Form& parent) {
  auto* form = dynamic_cast<HeadlessForm*>(&parent);
  if (form == nullptr) throw std::invalid_argument("the parent is not a headless form");
  return form;
}

}  // namespace

std::unique_ptr<Form> HeadlessBackend::CreateForm(std::string name) {
  return std::make_unique<HeadlessForm>(*this, std::move(name));
}

std::unique_ptr<Label> HeadlessBackend::CreateLabel(Form& parent, std::string name) {
  return std::make_unique<HeadlessLabel>(*this, std::move(name), AsHeadless(parent));
}

std::unique_ptr<TextBox> HeadlessBackend::CreateTextBox(Form& parent, std::string name,
                                                        TextBoxStyle style) {
  return std::make_unique<HeadlessTextBox>(*this, std::move(name), AsHeadless(parent), style);
}

std::unique_ptr<CheckBox> HeadlessBackend::CreateCheckBox(Form& parent, std::string name) {
  return std::make_unique<HeadlessCheckBox>(*this, std::move(name), AsHeadless(parent));
}

std::unique_ptr<CommandButton> HeadlessBackend::CreateCommandButton(Form& parent,
                                                                    std::string name) {
  return std::make_unique<HeadlessCommandButton>(*this, std::move(name), AsHeadless(parent));
}

std::unique_ptr<Picture> HeadlessBackend::CreatePicture(Form& parent, std::string name) {
  return std::make_unique<HeadlessPicture>(*this, std::move(name), AsHeadless(parent));
}

std::unique_ptr<ComboBox> HeadlessBackend::CreateComboBox(Form& parent, std::string name,
                                                          ComboStyle style) {
  AsHeadless(parent);
  return CreateComboBox(std::move(name), style);
}

template <typename T>
T* HeadlessBackend::FindOnForms(std::string_view name) const {
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    auto* widget = dynamic_cast<T*>(it->widget);
    if (widget != nullptr && widget->Name() == name) return widget;
  }
  return nullptr;
}

HeadlessForm* HeadlessBackend::FindForm(std::string_view name) const {
  return FindOnForms<HeadlessForm>(name);
}

HeadlessLabel* HeadlessBackend::FindLabel(std::string_view name) const {
  return FindOnForms<HeadlessLabel>(name);
}

HeadlessTextBox* HeadlessBackend::FindTextBox(std::string_view name) const {
  return FindOnForms<HeadlessTextBox>(name);
}

HeadlessCheckBox* HeadlessBackend::FindCheckBox(std::string_view name) const {
  return FindOnForms<HeadlessCheckBox>(name);
}

HeadlessCommandButton* HeadlessBackend::FindCommandButton(std::string_view name) const {
  return FindOnForms<HeadlessCommandButton>(name);
}

HeadlessPicture* HeadlessBackend::FindPicture(std::string_view name) const {
  return FindOnForms<HeadlessPicture>(name);
}

}  // namespace orvanta::toolkit::headless
