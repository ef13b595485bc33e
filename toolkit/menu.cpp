#include "toolkit/menu.h"

namespace orvanta::toolkit {

MenuItem::MenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

MenuItem& MenuItem::Add(std::string name, std::string caption) {
  children_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
  return *children_.back();
}

MenuItem* MenuItem::Find(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& child : children_) {
    if (MenuItem* found = child->Find(name)) return found;
  }
  return nullptr;
}

const MenuItem* MenuItem::Find(std::string_view name) const {
  return const_cast<MenuItem*>(this)->Find(name);
}

}  // namespace orvanta::toolkit
