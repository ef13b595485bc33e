// The headless forms and the controls on them, which the backend makes as a
// FormFactory. A control's face needs none of them.
#pragma once

#include <string>
#include <utility>

#include "headless_widget.h"
#include "toolkit/form.h"

namespace orvanta::toolkit::headless {

class HeadlessForm;

// What every control on a form knows of its form. A form that goes first
// leaves its controls without one.
class HeadlessFormChild {
 public:
  explicit HeadlessFormChild(const HeadlessForm* parent) : parent_(parent) {}
  virtual ~HeadlessFormChild() = default;
  HeadlessFormChild(const HeadlessFormChild&) = delete;
  HeadlessFormChild& operator=(const HeadlessFormChild&) = delete;
  const HeadlessForm* ParentForm() const { return parent_; }

 private:
  friend class HeadlessForm;
  const HeadlessForm* parent_;
};

// A control on a form: a headless widget that knows its form.
template <typename Interface>
class HeadlessFormWidget : public HeadlessWidget<Interface>, public HeadlessFormChild {
 public:
  HeadlessFormWidget(HeadlessBackend& backend, std::string name, const HeadlessForm* parent)
      : HeadlessWidget<Interface>(backend, std::move(name)), HeadlessFormChild(parent) {}
};

class HeadlessForm final : public HeadlessFormWidget<Form> {
 public:
  HeadlessForm(HeadlessBackend& backend, std::string name);
  ~HeadlessForm() override;

  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override { caption_ = std::move(caption); }
  const FormFrame& Frame() const override { return frame_; }
  void SetFrame(FormFrame frame) override { frame_ = std::move(frame); }
  // Tells the backend's onShowModal, which stands for the person in front
  // of the form; the form is closed when the host returns (at once when
  // there is no host). Showing a form that is shown is std::logic_error.
  void ShowModal() override;
  void Unload() override { visible_ = false; }
  bool Visible() const override { return visible_; }

  // Input as a user gives it: Enter chooses the visible default button, if
  // the form has one.
  void UserPressEnter();

 private:
  std::string caption_;
  FormFrame frame_;
  bool visible_ = false;
};

class HeadlessLabel final : public HeadlessFormWidget<Label> {
 public:
  using HeadlessFormWidget::HeadlessFormWidget;
  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override { caption_ = std::move(caption); }
  Colour ForeColor() const override { return foreColor_; }
  void SetForeColor(Colour colour) override { foreColor_ = colour; }

 private:
  std::string caption_;
  Colour foreColor_ = 0;
};

class HeadlessTextBox final : public HeadlessFormWidget<TextBox> {
 public:
  HeadlessTextBox(HeadlessBackend& backend, std::string name, const HeadlessForm* parent,
                  TextBoxStyle style);
  const TextBoxStyle& Style() const override { return style_; }
  const std::string& Text() const override { return text_; }
  void SetText(std::string text) override;

  // Input as a user gives it: selects the whole text and types text over
  // it (one Change when the text differs).
  void UserReplaceText(std::string text);

 private:
  TextBoxStyle style_;
  std::string text_;
};

class HeadlessCheckBox final : public HeadlessFormWidget<CheckBox> {
 public:
  using HeadlessFormWidget::HeadlessFormWidget;
  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override { caption_ = std::move(caption); }
  int Value() const override { return value_; }
  void SetValue(int value) override;

  // Input as a user gives it: a click toggles the box.
  void UserClick();

 private:
  std::string caption_;
  int value_ = kUnchecked;
};

class HeadlessCommandButton final : public HeadlessFormWidget<CommandButton> {
 public:
  using HeadlessFormWidget::HeadlessFormWidget;
  const std::string& Caption() const override { return caption_; }
  void SetCaption(std::string caption) override { caption_ = std::move(caption); }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool IsDefault() const override { return default_; }
  void SetDefault(bool isDefault) override { default_ = isDefault; }

  // Input as a user gives it: a click on a hidden button is
  // std::logic_error.
  void UserClick();

 private:
  std::string caption_;
  bool visible_ = true;
  bool default_ = false;
};

class HeadlessPicture final : public HeadlessFormWidget<Picture> {
 public:
  using HeadlessFormWidget::HeadlessFormWidget;
  const std::string& Image() const override { return image_; }
  void SetImage(std::string resource) override { image_ = std::move(resource); }
  bool HasBorder() const override { return border_; }
  void SetBorder(bool border) override { border_ = border; }
  bool AutoSize() const override { return autoSize_; }
  void SetAutoSize(bool autoSize) override { autoSize_ = autoSize; }

 private:
  std::string image_;
  bool border_ = true;
  bool autoSize_ = false;
};

}  // namespace orvanta::toolkit::headless
