#include "toolkit/headless/headless_backend.h"

#include <algorithm>

namespace orvanta::toolkit::headless {

HeadlessWidgetBase::HeadlessWidgetBase(HeadlessBackend& backend, std::string name, Widget& self)
    : backend_(&backend), name_(std::move(name)) {
  backend.Remember(self, *this);
}

HeadlessWidgetBase::~HeadlessWidgetBase() {
  if (backend_ != nullptr) backend_->Forget(*this);
}

void HeadlessWidgetBase::TakeFocus() {
  if (backend_ != nullptr) backend_->Focus(this, name_);
}

bool HeadlessWidgetBase::Focused() const {
  return backend_ != nullptr && backend_->focusedWidget_ == this;
}

HeadlessBackend::HeadlessBackend() = default;

// Widgets that outlive the backend must not reach back into it.
HeadlessBackend::~HeadlessBackend() {
  for (const Known& known : widgets_) known.base->backend_ = nullptr;
}

std::unique_ptr<Grid> HeadlessBackend::CreateGrid(std::string name, int rows, int cols) {
  return std::make_unique<HeadlessGrid>(*this, std::move(name), rows, cols);
}

std::unique_ptr<ComboBox> HeadlessBackend::CreateComboBox(std::string name, ComboStyle style) {
  return std::make_unique<HeadlessComboBox>(*this, std::move(name), style);
}

std::unique_ptr<Spinner> HeadlessBackend::CreateSpinner(std::string name) {
  return std::make_unique<HeadlessSpinner>(*this, std::move(name));
}

void HeadlessBackend::Remember(Widget& widget, HeadlessWidgetBase& base) {
  widgets_.push_back({&widget, &base});
}

void HeadlessBackend::Forget(const HeadlessWidgetBase& base) {
  std::erase_if(widgets_, [&](const Known& known) { return known.base == &base; });
  if (focusedWidget_ == &base) {
    focusedWidget_ = nullptr;
    focused_.clear();
  }
}

template <typename T>
T* HeadlessBackend::Find(std::string_view name) const {
  for (auto it = widgets_.rbegin(); it != widgets_.rend(); ++it) {
    auto* widget = dynamic_cast<T*>(it->widget);
    if (widget != nullptr && widget->Name() == name) return widget;
  }
  return nullptr;
}

HeadlessGrid* HeadlessBackend::FindGrid(std::string_view name) const {
  return Find<HeadlessGrid>(name);
}

HeadlessComboBox* HeadlessBackend::FindComboBox(std::string_view name) const {
  return Find<HeadlessComboBox>(name);
}

HeadlessSpinner* HeadlessBackend::FindSpinner(std::string_view name) const {
  return Find<HeadlessSpinner>(name);
}

void HeadlessBackend::GiveFocus(const std::string& name) {
  const HeadlessWidgetBase* base = nullptr;
  for (auto it = widgets_.rbegin(); it != widgets_.rend() && base == nullptr; ++it) {
    if (it->widget->Name() == name) base = it->base;
  }
  Focus(base, name);
}

void HeadlessBackend::Focus(const HeadlessWidgetBase* base, const std::string& name) {
  const HeadlessWidgetBase* left = focusedWidget_ != base ? focusedWidget_ : nullptr;
  focusedWidget_ = base;
  focused_ = name;
  if (left != nullptr) left->FocusLeft();
  // A copy: the host's handler may move the focus again.
  const std::string widget = focused_;
  HeadlessWidgetBase::Raise(onFocus, widget);
}

void HeadlessBackend::PropertyChanged(std::string_view name) {
  ++propertyChanges_;
  HeadlessWidgetBase::Raise(onPropertyChanged, name);
}

void HeadlessBackend::MessageBox(std::string_view text) {
  messages_.emplace_back(text);
  HeadlessWidgetBase::Raise(onMessageBox, text);
}

void HeadlessBackend::PopupMenu(MenuItem& root, Twips x, Twips y) {
  ++popups_;
  HeadlessWidgetBase::Raise(onPopupMenu, root, x, y);
}

}  // namespace orvanta::toolkit::headless
