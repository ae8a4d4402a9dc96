// The track bars of the Maddox V and Raubitscheck pages: bar position to figure
// angle, and figure angle to the axis shown beside it.
#include <gtest/gtest.h>

#include <optional>

#include "accessories/astigmatism_rules.h"

namespace {

using astigmatism::axisForAngle;
using astigmatism::maddoxAngleForPosition;
using astigmatism::raubitscheckAngleForPosition;

// Each branch border is tested from both sides. 90 still adds 90, giving 180, while 91 subtracts
// 90, giving 1. Only 270 itself gives 0, and 271 subtracts 270, giving 1. Both 0 and 360 give axis
// 90, so a full turn shows the same axis as no turn.
TEST(AxisRule, EachBranchAndItsBorders) {
  struct Case {
    int angle, axis;
  } cases[] = {
      {0, 90},   {1, 91},   {45, 135}, {90, 180},  // a ≤ 90: a + 90
      {91, 1},   {180, 90}, {269, 179},             // 90 < a < 270: a − 90
      {270, 0},                                     // a = 270
      {271, 1},  {300, 30}, {359, 89}, {360, 90},   // a > 270: a − 270
  };
  for (const Case& c : cases) EXPECT_EQ(axisForAngle(c.angle), c.axis) << "angle " << c.angle;
}

enum class Bar { MaddoxV, Raubitscheck };

// Sends the position to the chosen bar's own rule, so one case table can hold both bars. An empty
// optional is what a position off that bar returns.
std::optional<int> angleFor(Bar bar, int position) {
  return bar == Bar::MaddoxV ? maddoxAngleForPosition(position) : raubitscheckAngleForPosition(position);
}

// Read from the table, Maddox V gives position + 240 up to 120 (120 → 360) and position − 120
// after it (121 → 1, 240 → 120). Raubitscheck gives position + 180 up to 180 (180 → 360) and
// position − 180 after it (181 → 1, 360 → 180). At the wrap the angle is 360, not 0, and both give
// axis 90.
TEST(TrackBars, PositionGivesAngleAndAxis) {
  struct Case {
    Bar bar;
    int position, angle, axis;
  } cases[] = {
      // The table of both bars.
      {Bar::MaddoxV, 0, 240, 150},
      {Bar::MaddoxV, 30, 270, 0},
      {Bar::MaddoxV, 119, 359, 89},
      {Bar::MaddoxV, 120, 360, 90},
      {Bar::MaddoxV, 121, 1, 91},
      {Bar::MaddoxV, 210, 90, 180},
      {Bar::MaddoxV, 240, 120, 30},
      {Bar::Raubitscheck, 0, 180, 90},
      {Bar::Raubitscheck, 90, 270, 0},
      {Bar::Raubitscheck, 180, 360, 90},
      {Bar::Raubitscheck, 270, 90, 180},
      {Bar::Raubitscheck, 271, 91, 1},
      {Bar::Raubitscheck, 360, 180, 90},
      // Worked by hand.
      {Bar::MaddoxV, 1, 241, 151},
      {Bar::MaddoxV, 60, 300, 30},
      {Bar::MaddoxV, 200, 80, 170},
      {Bar::Raubitscheck, 1, 181, 91},
      {Bar::Raubitscheck, 179, 359, 89},
      {Bar::Raubitscheck, 181, 1, 91},
      {Bar::Raubitscheck, 200, 20, 110},
      {Bar::Raubitscheck, 359, 179, 89},
  };
  for (const Case& c : cases) {
    const std::optional<int> angle = angleFor(c.bar, c.position);
    // ASSERT ends the test at the first position without an angle, so the dereferences below never
    // read an empty optional.
    ASSERT_TRUE(angle.has_value()) << "position " << c.position;
    EXPECT_EQ(*angle, c.angle) << "position " << c.position;
    // The axis is checked by passing the returned angle through axisForAngle, so each row tests
    // both rules one after the other.
    EXPECT_EQ(axisForAngle(*angle), c.axis) << "position " << c.position;
  }
}

// Maddox V runs from 0 to 240 and Raubitscheck from 0 to 360. One step beyond either end gives no
// angle. Position 360 is off Maddox V even though it is the last position on Raubitscheck.
TEST(TrackBars, PositionOffTheBarLeavesTheFigure) {
  struct Case {
    Bar bar;
    int position;
  } cases[] = {
      {Bar::MaddoxV, -1}, {Bar::MaddoxV, 241}, {Bar::MaddoxV, 360},
      {Bar::Raubitscheck, -1}, {Bar::Raubitscheck, 361},
  };
  for (const Case& c : cases) EXPECT_FALSE(angleFor(c.bar, c.position).has_value()) << c.position;
}

}  // namespace
