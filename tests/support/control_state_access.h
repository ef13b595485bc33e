// Lets a test change the control's state behind its setters, to set up
// situations that no operation makes.
#pragma once

#include "control/mirt_ctl.h"

namespace orvanta::control {

struct TestAccess {
  static ControlState& State(MirtCtl& control) { return control.state_; }
};

}  // namespace orvanta::control
