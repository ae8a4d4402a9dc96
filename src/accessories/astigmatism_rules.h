#pragma once
// How the Maddox V and Raubitscheck track bars turn their figures, and which
// axis the label beside each figure shows. Angles are whole degrees, turning
// clockwise from upright.
#include <optional>

namespace astigmatism {

// The bars' ranges; the figure is upright with the bar at its centre.
constexpr int kMaddoxBarMax = 240;
constexpr int kMaddoxBarCentre = 120;
constexpr int kRaubitscheckBarMax = 360;
constexpr int kRaubitscheckBarCentre = 180;

// The axis a figure at `angle` (0..360) points to: upright is axis 90,
// a quarter turn to the right 180, to the left 0.
int axisForAngle(int angle);

// The figure's angle for a bar position: the offset from the centre taken
// into 0..360, with the centre itself giving 360 (both halves of the rule
// apply there and the second wins). A position off the bar leaves the figure
// as it is: no value.
std::optional<int> maddoxAngleForPosition(int position);
std::optional<int> raubitscheckAngleForPosition(int position);

}  // namespace astigmatism
