#include "toolkit/headless/headless_backend.h"

namespace orvanta::toolkit::headless {

HeadlessSpinner::HeadlessSpinner(HeadlessBackend& backend, std::string name)
    : HeadlessWidget(backend, std::move(name)) {
  bounds_.width = kWidth;
  bounds_.height = kHeight;
}

void HeadlessSpinner::SetBounds(const Rect& bounds) {
  bounds_.left = bounds.left;
  bounds_.top = bounds.top;
}

void HeadlessSpinner::UserUpClick() {
  Raise(events.upClick);
}
void HeadlessSpinner::UserDownClick() {
  Raise(events.downClick);
}

}  // namespace orvanta::toolkit::headless
