#pragma once
// A repeating timer that, once enabled, keeps its period: enabling it while it
// runs does not start the period again (QTimer::start would), and disabling
// stops it at once. Its ticks come from a clock that tests can drive.
#include <functional>
#include <memory>

// Runs one repeating period and calls back each time it ends.
class PeriodClock {
 public:
  virtual ~PeriodClock() = default;
  // Starts a new period of `milliseconds`, dropping the one running.
  virtual void start(int milliseconds) = 0;
  virtual void stop() = 0;
  virtual bool isRunning() const = 0;
  void setOnElapsed(std::function<void()> onElapsed) { onElapsed_ = std::move(onElapsed); }

 protected:
  void elapsed() {
    if (onElapsed_) onElapsed_();
  }

 private:
  std::function<void()> onElapsed_;
};

class Timer {
 public:
  // Without a clock it runs on a QTimer of its own, ticking through the
  // interface thread's message loop. A given clock must outlive the timer.
  explicit Timer(int interval, PeriodClock* clock = nullptr);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  void setOnTimer(std::function<void()> onTimer) { onTimer_ = std::move(onTimer); }
  int interval() const { return interval_; }
  bool isEnabled() const { return clock_->isRunning(); }
  void setEnabled(bool enabled);

 private:
  std::unique_ptr<PeriodClock> own_;
  PeriodClock* clock_;
  int interval_;
  std::function<void()> onTimer_;
};
