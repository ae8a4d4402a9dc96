/*
 * Turns the stored angles, the viewing distance and the screen density into pixel sizes. It also
 * places distance lines, duochrome rows and the Amsler panel. lineGeometry and duochromeLine round
 * an optotype height from optotypeSizes into whole-pixel boxes.
 */
#include "charts/layout_rules.h"

#include <cmath>

std::array<float, kLineCount> optotypeSizes(int32_t distanceMm, float pixelsPerMm,
                                            const std::array<float, kLineCount>& angles) {
  std::array<float, kLineCount> sizes{};
  for (int i = 0; i < kLineCount; ++i) {
    const float d = static_cast<float>(distanceMm);
    // Each product is stored back into a float before the next step: 5000 mm × 0.00029 = 1.45, × 5
    // = 7.25, × 4 px/mm ≈ 29.
    float p = d * angles[i];
    p = p * 5.0f;
    p = p * pixelsPerMm;
    // Zero, negative and not-finite sizes draw nothing; an absurdly large one
    // is cut down rather than handed to the layout.
    if (!(p > 0.0f)) p = 0.0f;
    if (p > static_cast<float>(kPixelLimit)) p = static_cast<float>(kPixelLimit);
    sizes[i] = p;
  }
  return sizes;
}

LineGeometry lineGeometry(float size, int cells) {
  const float product = size * static_cast<float>(cells);
  // Size 29 on an 11-cell line gives height 29 and width 29 × 11 + 2 = 321.
  const float widened = product + 2.0f;
  return {roundHalfEven(static_cast<double>(size)), roundHalfEven(static_cast<double>(widened))};
}

DuochromeGeometry duochromeLine(int line, float size, int pageWidth, int pageHeight) {
  static constexpr int kWidthCorrection[3] = {-5, 2, 4};
  DuochromeGeometry g{};
  g.height = roundHalfEven(static_cast<double>(size));
  const float product = size * 12.0f;
  g.width = roundHalfEven(static_cast<double>(product)) + kWidthCorrection[line];
  const int dw = pageWidth - g.width;
  const int dh = pageHeight - g.height;
  g.left = roundHalfEven(dw * 0.5);
  switch (line) {
    case 0:
      g.left -= 1;
      g.top = roundHalfEven(pageHeight * 0.25 - g.height * 0.5);
      break;
    case 1:
      g.top = roundHalfEven(dh * 0.5);
      break;
    default:
      g.top = roundHalfEven((pageHeight * 0.5 - g.height) * 0.5 + pageHeight * 0.5);
      break;
  }
  return g;
}

// The green half takes the extra pixel: an 801 px page gives green Round(400.5) + 1 = 401 and red
// 400.
int duochromeGreenWidth(int pageWidth) { return roundHalfEven(pageWidth * 0.5) + 1; }
int duochromeRedWidth(int pageWidth) { return roundHalfEven(pageWidth * 0.5); }

int amslerSide(float pixelsPerMm) {
  const float product = pixelsPerMm * 100.0f;
  // A zero, negative or NaN density gives side 0.
  if (!(product > 0.0f)) return 0;
  return roundHalfEven(static_cast<double>(std::fmin(product, static_cast<float>(kPixelLimit))));
}

AmslerGeometry amslerGeometry(float pixelsPerMm) {
  constexpr int kMinimumPanelWidth = 400;
  const int side = amslerSide(pixelsPerMm);
  // Density 3 gives side 300, widened to a 400 px panel that is 364 px high.
  return {side, side < kMinimumPanelWidth ? kMinimumPanelWidth : side, side + kAmslerIconStripHeight};
}
