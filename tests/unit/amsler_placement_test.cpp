// Where an Amsler panel stands on its page, and where its icons go.
#include <gtest/gtest.h>

#include "accessories/amsler_placement.h"

namespace {

TEST(AmslerPlacement, TopKeptWhereThePanelFitsRaisedWhereNotIconsBesideWhereNothingElseHolds) {
  struct Case {
    const char* what;
    AmslerGeometry geometry;  // picture side, panel width and height
    int pageHeight, icons;
    AmslerPlacement placement;
  } cases[] = {
      // 3840 px across 550, 597 mm and 1920 px across 550 mm, on the 728-px page.
      {"3.49 px/mm", {349, 400, 413}, 728, 6, {40, 400, 413, 0, 349, 400, 64, false}},
      {"3.49 px/mm, three icons", {349, 400, 413}, 728, 3, {40, 400, 413, 0, 349, 400, 64, false}},
      {"6.43 px/mm", {643, 643, 707}, 728, 6, {21, 643, 707, 0, 643, 643, 64, false}},
      {"6.98 px/mm", {698, 698, 762}, 728, 6, {30, 832, 698, 768, 0, 64, 399, true}},
      {"6.98 px/mm, three icons", {698, 698, 762}, 728, 3, {30, 832, 698, 768, 0, 64, 198, true}},
      // At the edges of each case.
      {"40 px left above", {600, 600, 664}, 704, 6, {40, 600, 664, 0, 600, 600, 64, false}},
      {"39 px left above", {600, 600, 664}, 703, 6, {39, 600, 664, 0, 600, 600, 64, false}},
      {"the panel just fits", {600, 600, 664}, 664, 6, {0, 600, 664, 0, 600, 600, 64, false}},
      {"a pixel short", {600, 600, 664}, 663, 6, {40, 734, 600, 670, 0, 64, 399, true}},
      // A window made low: the column of six is taller than a small grid.
      {"3.49 px/mm, 400-px page", {349, 400, 413}, 400, 6, {1, 483, 399, 419, 0, 64, 399, true}},
      // Nothing holds the whole grid: its top on the page's.
      {"6.98 px/mm, 600-px page", {698, 698, 762}, 600, 6, {0, 832, 698, 768, 0, 64, 399, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AmslerPlacement p = amslerPlacement(c.geometry, c.pageHeight, c.icons);
    const AmslerPlacement& e = c.placement;
    EXPECT_EQ(p.panelTop, e.panelTop);
    EXPECT_EQ(p.panelWidth, e.panelWidth);
    EXPECT_EQ(p.panelHeight, e.panelHeight);
    EXPECT_EQ(p.stripLeft, e.stripLeft);
    EXPECT_EQ(p.stripTop, e.stripTop);
    EXPECT_EQ(p.stripWidth, e.stripWidth);
    EXPECT_EQ(p.stripHeight, e.stripHeight);
    EXPECT_EQ(p.iconsBeside, e.iconsBeside);
  }
}

}  // namespace
