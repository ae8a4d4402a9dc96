// The notification timer on a clock the test moves: enabling a running timer
// keeps its period, disabling stops it at once, and it repeats until stopped.
#include <gtest/gtest.h>

#include <vector>

#include "manual_clock.h"
#include "platform/timer.h"

namespace {

// A timer with period 3000 on a clock the test moves. Each tick records clock.now(), so ticks
// lists firing times, not a count.
struct TimerOnClock : ::testing::Test {
  ManualClock clock;
  Timer timer{3000, &clock};
  std::vector<int64_t> ticks;

  // The callback is installed in SetUp, and a test may replace it, as RepeatsUntilTheTickStopsIt
  // does.
  void SetUp() override {
    timer.setOnTimer([this] { ticks.push_back(clock.now()); });
  }
};

// The timer starts disabled. After enabling, 2999 is not enough; the tick comes at exactly 3000.
TEST_F(TimerOnClock, FirstTickOnePeriodAfterEnabling) {
  EXPECT_FALSE(timer.isEnabled());
  timer.setEnabled(true);
  EXPECT_TRUE(timer.isEnabled());
  clock.advance(2999);
  EXPECT_TRUE(ticks.empty());
  clock.advance(1);
  EXPECT_EQ(ticks, std::vector<int64_t>{3000});
}

// Enabling again at 2000 does not restart the period: the only tick is still at 3000, not 5000.
TEST_F(TimerOnClock, EnablingARunningTimerKeepsItsPeriod) {
  timer.setEnabled(true);
  clock.advance(2000);
  timer.setEnabled(true);
  clock.advance(1000);
  EXPECT_EQ(ticks, std::vector<int64_t>{3000});
}

// A single advance of 6500 delivers two ticks, each stamped at its own due time (3000 and 6000).
TEST_F(TimerOnClock, RepeatsUntilTheTickStopsIt) {
  timer.setEnabled(true);
  clock.advance(6500);
  EXPECT_EQ(ticks, (std::vector<int64_t>{3000, 6000}));

  ticks.clear();
  // The next tick is due at 9000. The callback disables the timer from inside its own tick, and
  // nothing more fires through time 16500.
  timer.setOnTimer([this] {
    ticks.push_back(clock.now());
    timer.setEnabled(false);
  });
  clock.advance(10000);
  EXPECT_EQ(ticks, std::vector<int64_t>{9000});
  EXPECT_FALSE(timer.isEnabled());
}

// Disabling at 1000 drops the pending tick. Enabling again at 6000 starts a full new period, so
// the tick comes at 9000.
TEST_F(TimerOnClock, DisablingStopsAtOnceAndEnablingStartsAFreshPeriod) {
  timer.setEnabled(true);
  clock.advance(1000);
  timer.setEnabled(false);
  EXPECT_FALSE(timer.isEnabled());
  clock.advance(5000);
  EXPECT_TRUE(ticks.empty());
  timer.setEnabled(true);
  clock.advance(3000);
  EXPECT_EQ(ticks, std::vector<int64_t>{9000});
}

}  // namespace
