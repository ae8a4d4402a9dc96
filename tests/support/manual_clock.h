#pragma once
// A clock that moves only when the test says so: timers on it tick at exact
// moments, with no waiting.
#include <cstdint>

#include "platform/timer.h"

class ManualClock : public PeriodClock {
 public:
  void start(int milliseconds) override;
  void stop() override { running_ = false; }
  bool isRunning() const override { return running_; }

  // Moves the time on by `milliseconds`, calling back at the end of every
  // period that ends on the way (a period ending exactly at the new time too).
  void advance(int milliseconds);
  int64_t now() const { return now_; }

 private:
  int64_t now_ = 0;
  int64_t periodEnd_ = 0;
  int period_ = 0;
  bool running_ = false;
};
