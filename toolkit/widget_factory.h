// WidgetFactory: how the control gets its child controls from a backend.
#pragma once

#include <memory>
#include <string>

#include "toolkit/combo_box.h"
#include "toolkit/grid.h"
#include "toolkit/spinner.h"

namespace orvanta::toolkit {

class WidgetFactory {
 public:
  virtual ~WidgetFactory() = default;

  virtual std::unique_ptr<Grid> CreateGrid(std::string name, int rows, int cols) = 0;
  virtual std::unique_ptr<ComboBox> CreateComboBox(std::string name, ComboStyle style) = 0;
  virtual std::unique_ptr<Spinner> CreateSpinner(std::string name) = 0;
};

}  // namespace orvanta::toolkit
