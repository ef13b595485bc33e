// MenuItem: a node of a popup menu tree, owned by the control. The control
// sets captions, check marks, enabled and visible states; a backend shows
// the visible items when the menu pops up and calls the chosen item's click.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta::toolkit {

class MenuItem {
 public:
  // A separator line has the caption "-".
  MenuItem(std::string name, std::string caption);

  const std::string& Name() const { return name_; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked) { checked_ = checked; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  bool IsSeparator() const { return caption_ == "-"; }

  // Adds a child item and returns it.
  MenuItem& Add(std::string name, std::string caption);
  const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }

  // This item or the first one below it with that name; nullptr if none.
  MenuItem* Find(std::string_view name);
  const MenuItem* Find(std::string_view name) const;

  std::function<void()> click;

 private:
  std::string name_;
  std::string caption_;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

}  // namespace orvanta::toolkit
