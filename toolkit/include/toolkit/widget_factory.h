// WidgetFactory: how the control gets the children of its face from a
// backend: the day grid and the heading, the month and year lists and
// their spinners. With a ControlSite it is all a backend must give for a
// control to run; forms (FormFactory) are for the property pages and the
// about box only.
#pragma once

#include <memory>
#include <string>

#include "combo_box.h"
#include "grid.h"
#include "spinner.h"

namespace orvanta::toolkit {

class WidgetFactory {
 public:
  virtual ~WidgetFactory() = default;

  virtual std::unique_ptr<Grid> CreateGrid(std::string name, int rows, int cols) = 0;
  virtual std::unique_ptr<ComboBox> CreateComboBox(std::string name, ComboStyle style) = 0;
  virtual std::unique_ptr<Spinner> CreateSpinner(std::string name) = 0;
};

}  // namespace orvanta::toolkit
