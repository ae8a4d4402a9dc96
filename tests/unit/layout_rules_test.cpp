// The pixel arithmetic of the chart: centring, optotype sizes, line, duochrome
// and Amsler geometry.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "charts/chart_lines.h"
#include "charts/layout_rules.h"

namespace {

// Builds a ChartTables and fills it through fillChartTables, returning it by value so each test
// works on its own filled tables.
ChartTables filledTables() {
  ChartTables t;
  fillChartTables(t);
  return t;
}

// 1920 px over 550 mm, the first-run calibration of a 1920-wide screen.
const float kRatio1920 = static_cast<float>(1920.0 / 550.0);

// The offset is half of container minus control, and an exact half goes to the even neighbour
// whatever the sign: 535 gives 267.5 and 268, 537 gives 268.5 and 268, −5 gives −2.5 and −2.
TEST(CentringRule, HalvesRoundToEven) {
  struct Case {
    int container, control, offset;
  } cases[] = {
      {1000, 465, 268},  // d = 535 → 267.5 → 268
      {1000, 463, 268},  // d = 537 → 268.5 → 268
      {1000, 1005, -2},  // d = −5 → −2.5 → −2
      {1000, 1007, -4},  // d = −7 → −3.5 → −4
      {1280, 745, 268}, {1280, 743, 268}, {1280, 744, 268},
      {1280, 600, 340},  {1272, 1162, 55}, {100, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(centredOffset(c.container, c.control), c.offset) << c.container << " " << c.control;
}

// The tolerance loop checks all fourteen sizes at 2500 with kRatio1920, and the exact comparisons
// that follow pin the float that the single-precision arithmetic actually produces for three of
// the lines.
TEST(OptotypeSizes, WorkedExampleAt2500mm) {
  const auto sizes = optotypeSizes(2500, kRatio1920, filledTables().OPT_MAR_Radianes);
  const float expected[kLineCount] = {264.6982f, 128.2036f, 102.1964f, 80.0727f, 63.6218f,
                                      50.8364f,  40.0145f,  31.7673f,  25.3964f, 20.2909f,
                                      15.7091f,  12.6545f,  10.0364f,  7.8545f};
  for (int i = 0; i < kLineCount; ++i) EXPECT_NEAR(sizes[i], expected[i], 5e-4) << "line " << i + 1;
  EXPECT_EQ(sizes[0], 264.69818f);
  EXPECT_EQ(sizes[13], 7.8545456f);
  EXPECT_EQ(sizes[11], 12.654545f);
}

// Here the order of float operations leaves 14.500001 rather than 14.5. That last bit decides the
// height: an exact 14.5 would round to even and give 14, but the value just above it gives 15.
TEST(OptotypeSizes, SinglePrecisionOrderDecidesTheLastBit) {
  const float ratio = static_cast<float>(1600.0 / 440.0);
  const auto sizes = optotypeSizes(2750, ratio, filledTables().OPT_MAR_Radianes);
  EXPECT_EQ(sizes[11], 14.500001f);
  EXPECT_EQ(lineGeometry(sizes[11], 11).height, 15);
}

// A zero or negative distance and a zero, negative or NaN ratio give all-zero sizes. An infinite
// ratio or an extreme distance still gives finite sizes above zero and no more than 100000.
TEST(OptotypeSizes, UnusableInputGivesEmptyOrBoundedLines) {
  const auto angles = filledTables().OPT_MAR_Radianes;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    int distance;
    float ratio;
    bool empty;
  } cases[] = {{0, kRatio1920, true}, {-2500, kRatio1920, true}, {2500, 0.0f, true},
               {2500, -3.0f, true},   {2500, nan, true},          {2500, inf, false},
               {2147483647, 1e30f, false}};
  for (const Case& c : cases) {
    for (float s : optotypeSizes(c.distance, c.ratio, angles)) {
      EXPECT_TRUE(std::isfinite(s));
      if (c.empty) {
        EXPECT_EQ(s, 0.0f);
      } else {
        EXPECT_GT(s, 0.0f);
        EXPECT_LE(s, 100000.0f);
      }
    }
  }
}

TEST(LineGeometry, WorkedExampleOfTheFourteenLines) {
  const auto sizes = optotypeSizes(2500, kRatio1920, filledTables().OPT_MAR_Radianes);
  const int height[kLineCount] = {265, 128, 102, 80, 64, 51, 40, 32, 25, 20, 16, 13, 10, 8};
  const int width[kLineCount] = {796, 643, 513, 563, 447, 561, 442, 351, 281, 225, 175, 141, 112, 88};
  for (const ChartLine& line : OPT_Lineas) {
    const LineGeometry g = lineGeometry(sizes[line.number - 1], line.cells);
    EXPECT_EQ(g.height, height[line.number - 1]) << "line " << line.number;
    EXPECT_EQ(g.width, width[line.number - 1]) << "line " << line.number;
  }
}

// Height rounds the size half to even. Width rounds size × cells + 2 the same way, only after the
// 2 is added, so 12.5 × 3 becomes 39.5 and then 40, while 13.5 × 3 becomes 42.5 and then 42.
TEST(LineGeometry, HalvesGoToEvenAfterTheTwoIsAdded) {
  struct Case {
    float size;
    int cells, height, width;
  } cases[] = {
      {12.5f, 3, 12, 40},   // 37.5 + 2 = 39.5 → 40
      {13.5f, 3, 14, 42},   // 40.5 + 2 = 42.5 → 42
      {0.5f, 11, 0, 8},     // 5.5 + 2 = 7.5 → 8
      {0.4f, 11, 0, 6},
      {0.0f, 5, 0, 2},
  };
  for (const Case& c : cases) {
    const LineGeometry g = lineGeometry(c.size, c.cells);
    EXPECT_EQ(g.height, c.height) << c.size;
    EXPECT_EQ(g.width, c.width) << c.size;
  }
}

TEST(DuochromeGeometry, ExampleOnTheDesignPage) {
  const auto sizes = optotypeSizes(2500, kRatio1920, filledTables().OPT_MAR_Radianes);
  struct Case {
    int line, chartLine, left, top, width, height;
  } cases[] = {{0, 10, 516, 172, 238, 20}, {1, 11, 540, 356, 191, 16}, {2, 12, 558, 540, 156, 13}};
  for (const Case& c : cases) {
    const DuochromeGeometry g = duochromeLine(c.line, sizes[c.chartLine - 1], 1272, 728);
    EXPECT_EQ(g.left, c.left) << c.line;
    EXPECT_EQ(g.top, c.top) << c.line;
    EXPECT_EQ(g.width, c.width) << c.line;
    EXPECT_EQ(g.height, c.height) << c.line;
  }
  // Green is 637 and red is 636 for a container 1272 wide and also for one 1273 wide.
  EXPECT_EQ(duochromeGreenWidth(1272), 637);
  EXPECT_EQ(duochromeRedWidth(1272), 636);
  EXPECT_EQ(duochromeGreenWidth(1273), 637);  // 636.5 rounds to 636
  EXPECT_EQ(duochromeRedWidth(1273), 636);
}

// The side is 100 mm in pixels: 3.4909 × 100 = 349.09, which gives 349. A zero, negative or NaN
// ratio gives 0.
TEST(AmslerGeometry, HundredMillimetresInPixels) {
  struct Case {
    float ratio;
    int side;
  } cases[] = {{kRatio1920, 349}, {4.0f, 400}, {5.0f, 500}, {0.0f, 0}, {-3.0f, 0},
               {std::numeric_limits<float>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(amslerSide(c.ratio), c.side) << c.ratio;
}

// The panel is never narrower than 400 and is always 64 taller than the picture, so a side of 349
// gives a 400 × 413 panel and a side of 0 gives a 400 × 64 panel.
TEST(AmslerGeometry, PanelWidenedToItsStripAlone) {
  struct Case {
    float ratio;
    int side, panelWidth, panelHeight;
  } cases[] = {{kRatio1920, 349, 400, 413}, {4.0f, 400, 400, 464}, {5.0f, 500, 500, 564}, {0.0f, 0, 400, 64}};
  for (const Case& c : cases) {
    const AmslerGeometry g = amslerGeometry(c.ratio);
    EXPECT_EQ(g.pictureSide, c.side) << c.ratio;
    EXPECT_EQ(g.panelWidth, c.panelWidth) << c.ratio;
    EXPECT_EQ(g.panelHeight, c.panelHeight) << c.ratio;
  }
}

// Captions are compared as the stored strings. Every line has cells = 2 × optotypes + 1, and
// chartLine accepts only 1 to 14, throwing std::out_of_range otherwise.
TEST(ChartLines, CaptionsAsStored) {
  const ChartLine& l12 = chartLine(12);
  EXPECT_STREQ(l12.logMarCaption, "0");
  EXPECT_STREQ(l12.decimalCaption, "1.0");
  for (int n : {12, 13, 14}) EXPECT_STREQ(chartLine(n).efficiencyCaption, "100%");
  EXPECT_STREQ(chartLine(10).fiveMetreCaption, "5/7.9");
  EXPECT_STREQ(chartLine(11).fiveMetreCaption, "5/6.25");
  EXPECT_STREQ(chartLine(14).fiveMetreCaption, "5/3.1");
  for (const ChartLine& line : OPT_Lineas) EXPECT_EQ(line.cells, 2 * line.optotypes + 1);
  EXPECT_THROW(chartLine(0), std::out_of_range);
  EXPECT_THROW(chartLine(15), std::out_of_range);
}

// The angle table is compared exactly to its stored float literals, and each of the 56 orientation
// entries must lie in 0..3.
TEST(ChartLines, AnglesAreTheStoredDecimalsNotLogMar) {
  const ChartTables t = filledTables();
  EXPECT_EQ(t.OPT_MAR_Radianes[0], 0.006066f);
  EXPECT_EQ(t.OPT_MAR_Radianes[11], 0.00029f);
  EXPECT_EQ(t.OPT_Orientacion[0], 0);
  EXPECT_EQ(t.OPT_Orientacion[55], 3);
  for (int v : t.OPT_Orientacion) EXPECT_TRUE(v >= 0 && v <= 3);
}

}  // namespace
