#pragma once
// The arithmetic that turns optotype sizes into whole pixels. Sizes are
// single precision, positions double; every rounding is half to even.
#include <array>
#include <cstdint>

#include "charts/chart_lines.h"
#include "platform/pixel_rounding.h"

// Optotype height of every line: distance × angle, × 5, × pixels per mm, each
// product rounded to single precision in that order. A distance or ratio that
// is zero, negative or not finite gives size 0.
std::array<float, kLineCount> optotypeSizes(int32_t distanceMm, float pixelsPerMm,
                                            const std::array<float, kLineCount>& angles);

struct LineGeometry {
  int height;  // also the side of every cell
  int width;
};
// Height Round(s); width Round(s × cells + 2) with the product and the sum in
// single precision.
LineGeometry lineGeometry(float size, int cells);

struct DuochromeGeometry {
  int left, top, width, height;
};
// Line 0, 1, 2 of the duochrome page on a page of the given size.
DuochromeGeometry duochromeLine(int line, float size, int pageWidth, int pageHeight);
// Widths of the green and the red half.
int duochromeGreenWidth(int pageWidth);
int duochromeRedWidth(int pageWidth);

// 100 mm in pixels: Round(pixels per mm × 100) in single precision.
int amslerSide(float pixelsPerMm);
constexpr int kAmslerIconStripHeight = 64;

// An Amsler page's panel: a grid picture 100 mm square over the icon strip.
// A panel narrower than the strip's 400 px is widened alone; its height and
// its pictures keep the grid's size.
struct AmslerGeometry {
  int pictureSide;
  int panelWidth, panelHeight;
};
AmslerGeometry amslerGeometry(float pixelsPerMm);
