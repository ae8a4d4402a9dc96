#include "accessories/astigmatism_rules.h"

namespace astigmatism {

int axisForAngle(int angle) {
  if (angle <= 90) return angle + 90;
  if (angle < 270) return angle - 90;
  if (angle == 270) return 0;
  return angle - 270;
}

namespace {

// Both bars share one rule: the upper half turns right, the lower half comes
// round from the left, and the centre belongs to both halves in that order.
std::optional<int> angleForPosition(int position, int centre, int max) {
  std::optional<int> angle;
  if (centre <= position && position <= max) angle = position - centre;
  if (0 <= position && position <= centre) angle = position + (360 - centre);
  return angle;
}

}  // namespace

std::optional<int> maddoxAngleForPosition(int position) {
  return angleForPosition(position, kMaddoxBarCentre, kMaddoxBarMax);
}

std::optional<int> raubitscheckAngleForPosition(int position) {
  return angleForPosition(position, kRaubitscheckBarCentre, kRaubitscheckBarMax);
}

}  // namespace astigmatism
