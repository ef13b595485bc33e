// Where "today" comes from, so that tests and scripts can pin it.
#pragma once

#include "date.h"

namespace orvanta {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local date at midnight.
  virtual Date Today() const = 0;
};

// The system's local date.
class SystemClock final : public Clock {
 public:
  Date Today() const override;
};

// Always the same date; for tests and repeatable scripts.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(Date today) : today_(today.Midnight()) {}
  Date Today() const override { return today_; }

 private:
  Date today_;
};

inline Date Today(const Clock& clock) {
  return clock.Today();
}

}  // namespace orvanta
