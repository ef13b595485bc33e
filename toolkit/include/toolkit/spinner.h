// Spinner: a vertical pair of arrows that holds no value of its own.
#pragma once

#include <functional>
#include <string>

#include "widget.h"

namespace orvanta::toolkit {

struct SpinnerEvents {
  std::function<void()> upClick;
  std::function<void()> downClick;
};

class Spinner : public Widget {
 public:
  // What assistive tools call the two arrows; a backend without such tools
  // keeps no names.
  virtual void SetArrowNames(std::string /*up*/, std::string /*down*/) {}

  SpinnerEvents events;
};

}  // namespace orvanta::toolkit
