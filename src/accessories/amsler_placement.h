#pragma once
// Where an Amsler panel stands on its page and where its pick icons go, for
// the page's height: at start, after a screen save and on every resize.
#include "charts/layout_rules.h"

inline constexpr int kAmslerPanelTop = 40;
inline constexpr int kAmslerIconSide = 64;
inline constexpr int kAmslerIconStep = 67;

struct AmslerPlacement {
  int panelTop, panelWidth, panelHeight;
  // The icons' strip in the panel; its icons follow each other down the
  // strip when it stands beside the grid, across it when under the grid.
  int stripLeft, stripTop, stripWidth, stripHeight;
  bool iconsBeside;
};

// The panel keeps its top of 40 where the whole of it (grid and icon row)
// fits under that top, and moves up as far as it must, to top 0, for the
// icon row to stay on the page. Where even that leaves no room for both,
// the grid comes first: the icons stand in a column at its right, the panel
// widened on both sides alike so that the grid stays in the middle of its
// page, and the same rule of the top holds for the taller of grid and
// column. The grid keeps its size in every case.
AmslerPlacement amslerPlacement(const AmslerGeometry& geometry, int pageHeight, int iconCount);
