/*
 * Timer passes a PeriodClock's ticks to its callback. Without a given clock, it owns one driven by
 * a QTimer.
 */
#include "platform/timer.h"

#include <QTimer>

namespace {

class QtPeriodClock : public PeriodClock {
 public:
  QtPeriodClock() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { elapsed(); });
  }
  void start(int milliseconds) override { timer_.start(milliseconds); }
  void stop() override { timer_.stop(); }
  bool isRunning() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

}  // namespace

Timer::Timer(int interval, PeriodClock* clock) : interval_(interval) {
  if (!clock) {
    own_ = std::make_unique<QtPeriodClock>();
    clock = own_.get();
  }
  clock_ = clock;
  // Ticks that come before setOnTimer do nothing, because of the empty check.
  clock_->setOnElapsed([this] {
    if (onTimer_) onTimer_();
  });
}

Timer::~Timer() {
  clock_->stop();
  // Clearing the callback stops a given clock that outlives the timer from calling into the
  // destroyed timer.
  clock_->setOnElapsed({});
}

void Timer::setEnabled(bool enabled) {
  if (!enabled)
    clock_->stop();
  else if (!clock_->isRunning())
    clock_->start(interval_);
}
