// ComboBox: a drop-down list of entries with item data; the editable kind
// also takes typed text.
#pragma once

#include <functional>
#include <string>

#include "widget.h"

namespace orvanta::toolkit {

enum class ComboStyle { DropDownList, Editable };

// Choosing an entry, by the user or by setting ListIndex from code, raises
// Click. Change comes only from the user's edits of the text, never from
// code. KeyPress comes first for every typed key; a handler that sets the
// code to 0 drops the key. LostFocus comes when the keyboard focus moves
// from the box to another widget of the same window (not for its own
// drop-down list, nor when the window itself loses the focus).
struct ComboEvents {
  std::function<void()> click;
  std::function<void()> change;
  std::function<void(int& keyAscii)> keyPress;
  std::function<void()> lostFocus;
};

class ComboBox : public Widget {
 public:
  virtual ComboStyle Style() const = 0;

  // Removes every entry; no entry is selected afterwards.
  virtual void Clear() = 0;
  virtual void AddItem(std::string text, int itemData) = 0;
  virtual int ListCount() const = 0;
  virtual const std::string& List(int index) const = 0;
  virtual int ItemData(int index) const = 0;

  // The selected entry, -1 for none. Setting an entry selects it, shows its
  // text and raises Click; -1 clears the selection and raises nothing.
  virtual int ListIndex() const = 0;
  virtual void SetListIndex(int index) = 0;

  // The shown text. Setting it from code raises no event and selects no
  // entry.
  virtual const std::string& Text() const = 0;
  virtual void SetText(std::string text) = 0;

  ComboEvents events;
};

}  // namespace orvanta::toolkit
