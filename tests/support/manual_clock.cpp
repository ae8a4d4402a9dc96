#include "manual_clock.h"

#include <algorithm>

void ManualClock::start(int milliseconds) {
  // A period of 0 would end at every instant; a millisecond keeps advance() finite.
  period_ = std::max(1, milliseconds);
  periodEnd_ = now_ + period_;
  running_ = true;
}

void ManualClock::advance(int milliseconds) {
  const int64_t target = now_ + milliseconds;
  while (running_ && periodEnd_ <= target) {
    now_ = periodEnd_;
    periodEnd_ += period_;
    elapsed();
  }
  now_ = target;
}
