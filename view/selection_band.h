// The days the day grid draws as selected: none while a single date is
// selected (the current cell shows it), else the selection's days.
#pragma once

#include "control/mirt_ctl.h"
#include "orvanta/engine/date.h"
#include "orvanta/engine/selection_span.h"

namespace orvanta::view {

class SelectionBand {
 public:
  explicit SelectionBand(const control::MirtCtl& control)
      : shown_(control.SelectionModeInForce() != SelectionMode::SingleDate),
        first_(control.SelectionStart().Midnight()),
        last_(control.SelectionEnd().Midnight()) {}

  bool Holds(Date d) const { return shown_ && first_ <= d.Midnight() && d.Midnight() <= last_; }

 private:
  bool shown_;
  Date first_;
  Date last_;
};

}  // namespace orvanta::view
