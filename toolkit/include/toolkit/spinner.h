// Spinner: a vertical pair of arrows that holds no value of its own.
#pragma once

#include <functional>

#include "widget.h"

namespace orvanta::toolkit {

struct SpinnerEvents {
  std::function<void()> upClick;
  std::function<void()> downClick;
};

class Spinner : public Widget {
 public:
  SpinnerEvents events;
};

}  // namespace orvanta::toolkit
