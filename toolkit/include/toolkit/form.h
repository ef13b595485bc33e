// Forms and the simple controls placed on them: labels, text boxes, check
// boxes, command buttons and pictures. A form can be shown modally; a
// property page is a form that its host shows.
//
// Places are in twips: a form's Left and Top are on the screen, a child's
// on its form.
#pragma once

#include <functional>
#include <string>

#include "widget.h"

namespace orvanta::toolkit {

// How a form's window is framed.
struct FormFrame {
  bool fixedDialog = false;  // a dialog frame that cannot be resized
  bool minButton = true;
  bool maxButton = true;
  bool showInTaskbar = true;
  std::string icon;  // the window icon's resource name; "" for the default

  bool operator==(const FormFrame&) const = default;
};

class Form : public Widget {
 public:
  virtual const std::string& Caption() const = 0;
  virtual void SetCaption(std::string caption) = 0;
  virtual const FormFrame& Frame() const = 0;
  virtual void SetFrame(FormFrame frame) = 0;

  // Shows the form modally and returns once it has been closed (by Unload,
  // from a handler of one of its controls, or by the host).
  virtual void ShowModal() = 0;
  // Closes the form; a modal show of it returns.
  virtual void Unload() = 0;
  virtual bool Visible() const = 0;
};

class Label : public Widget {
 public:
  virtual const std::string& Caption() const = 0;
  virtual void SetCaption(std::string caption) = 0;
  virtual Colour ForeColor() const = 0;
  virtual void SetForeColor(Colour colour) = 0;
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

// Fixed when the box is created.
struct TextBoxStyle {
  bool multiLine = false;
  ScrollBars scrollBars = ScrollBars::None;

  bool operator==(const TextBoxStyle&) const = default;
};

// Change comes with every change of the text, by the user or by code.
struct TextBoxEvents {
  std::function<void()> change;
};

class TextBox : public Widget {
 public:
  virtual const TextBoxStyle& Style() const = 0;
  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string text) = 0;

  TextBoxEvents events;
};

// A check box's values.
enum CheckValue : int { kUnchecked = 0, kChecked = 1 };

// Click comes with every change of the value, by the user or by code.
struct CheckBoxEvents {
  std::function<void()> click;
};

class CheckBox : public Widget {
 public:
  virtual const std::string& Caption() const = 0;
  virtual void SetCaption(std::string caption) = 0;
  // kUnchecked or kChecked; any other value is std::out_of_range.
  virtual int Value() const = 0;
  virtual void SetValue(int value) = 0;

  CheckBoxEvents events;
};

struct CommandButtonEvents {
  std::function<void()> click;
};

class CommandButton : public Widget {
 public:
  virtual const std::string& Caption() const = 0;
  virtual void SetCaption(std::string caption) = 0;
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // The default button of its form: Enter on the form chooses it.
  virtual bool IsDefault() const = 0;
  virtual void SetDefault(bool isDefault) = 0;

  CommandButtonEvents events;
};

class Picture : public Widget {
 public:
  // The shown image's resource name; "" for none.
  virtual const std::string& Image() const = 0;
  virtual void SetImage(std::string resource) = 0;
  virtual bool HasBorder() const = 0;
  virtual void SetBorder(bool border) = 0;
  // Sized to its image rather than to its bounds.
  virtual bool AutoSize() const = 0;
  virtual void SetAutoSize(bool autoSize) = 0;
};

}  // namespace orvanta::toolkit
