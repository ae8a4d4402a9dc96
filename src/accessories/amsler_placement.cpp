/*
 * Places an Amsler panel for its page's height: as designed when its full height fits, otherwise
 * widened with the icons in a column beside the grid.
 */
#include "accessories/amsler_placement.h"

#include <algorithm>

namespace {

// Whatever lies below the top stays on the page, if it can.
int topFor(int height, int pageHeight) { return std::clamp(pageHeight - height, 0, kAmslerPanelTop); }

}  // namespace

AmslerPlacement amslerPlacement(const AmslerGeometry& g, int pageHeight, int iconCount) {
  const int side = g.pictureSide;
  if (g.panelHeight <= pageHeight)
    return {topFor(g.panelHeight, pageHeight), g.panelWidth, g.panelHeight, 0, side, g.panelWidth,
            kAmslerIconStripHeight, false};
  // The column's height is the icons less the last gap, for example 3 × 67 − 3 = 198; zero icons
  // give 0.
  const int column = std::max(0, iconCount * kAmslerIconStep - (kAmslerIconStep - kAmslerIconSide));
  const int height = std::max(side, column);
  const int width = side + 2 * kAmslerIconStep;
  return {topFor(height, pageHeight), width, height, width - kAmslerIconSide, 0, kAmslerIconSide, column, true};
}
