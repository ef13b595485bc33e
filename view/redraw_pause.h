// RedrawPause: stops a grid's painting for a scope, so that the changes made
// meanwhile paint once when it ends.
#pragma once

#include "toolkit/grid.h"

namespace orvanta::view {

class RedrawPause {
 public:
  explicit RedrawPause(toolkit::Grid& grid) : grid_(grid) { grid_.SetRedraw(false); }
  ~RedrawPause() { grid_.SetRedraw(true); }
  RedrawPause(const RedrawPause&) = delete;
  RedrawPause& operator=(const RedrawPause&) = delete;

 private:
  toolkit::Grid& grid_;
};

}  // namespace orvanta::view
