/*
 * Rounds real positions to whole pixels, half to even, clamped to sixteen times kPixelLimit.
 */
#include "platform/pixel_rounding.h"

#include <cmath>

int roundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  if (value > kPixelLimit * 16) return static_cast<int>(kPixelLimit * 16);
  if (value < -kPixelLimit * 16) return static_cast<int>(-kPixelLimit * 16);
  return static_cast<int>(std::nearbyint(value));
}

int centredOffset(int containerSize, int controlSize) {
  const int d = containerSize - controlSize;
  // For example, d = 5 gives 2.5, which rounds to 2, and d = −3 gives −2.
  return roundHalfEven(d * 0.5);
}
