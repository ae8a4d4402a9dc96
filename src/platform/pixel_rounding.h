#pragma once
// Whole pixels from real positions: every rounding is half to even.

// Far beyond any screen, well inside a widget coordinate: what a calibration
// that came out absurd is cut down to.
inline constexpr double kPixelLimit = 100000.0;

// Half to even, into the range of a pixel coordinate; not-a-number gives 0.
int roundHalfEven(double value);

// Centring offset of a control inside a container on one axis.
int centredOffset(int containerSize, int controlSize);
