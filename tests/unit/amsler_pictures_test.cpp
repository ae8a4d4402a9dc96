// The Amsler pictures, read back pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "accessories/amsler_pictures.h"

namespace {

using amsler::Picture;

enum class Layout { Grid, Lines, DenseLines, Dots };

struct Case {
  Picture picture;
  const char* name;
  QRgb ground;
  QRgb ink;
  Layout layout;
  bool diagonals;
};

constexpr QRgb kWhite = 0xFFFFFFFF, kBlack = 0xFF000000, kDarkRed = 0xFFB00000;

const Case kCases[] = {
    {Picture::GridBlackOnWhite, "GridBlackOnWhite", kWhite, kBlack, Layout::Grid, false},
    {Picture::GridBlackOnWhiteDiagonals, "GridBlackOnWhiteDiagonals", kWhite, kBlack, Layout::Grid, true},
    {Picture::GridWhiteOnBlack, "GridWhiteOnBlack", kBlack, kWhite, Layout::Grid, false},
    {Picture::GridWhiteOnBlackDiagonals, "GridWhiteOnBlackDiagonals", kBlack, kWhite, Layout::Grid, true},
    {Picture::GridRedOnBlack, "GridRedOnBlack", kBlack, kDarkRed, Layout::Grid, false},
    {Picture::GridRedOnBlackDiagonals, "GridRedOnBlackDiagonals", kBlack, kDarkRed, Layout::Grid, true},
    {Picture::LinesEven, "LinesEven", kWhite, kBlack, Layout::Lines, false},
    {Picture::LinesDenseMiddle, "LinesDenseMiddle", kWhite, kBlack, Layout::DenseLines, false},
    {Picture::DotField, "DotField", kBlack, kWhite, Layout::Dots, false},
};

// 349 has a fractional square, 500 a line wider than a pixel.
const int kSides[] = {349, 400, 500};

// How much of a pixel is ink, read from the red channel, in which every ground
// and ink of the table differ.
double inkShare(QRgb pixel, const Case& c) {
  return double(qRed(pixel) - qRed(c.ground)) / double(qRed(c.ink) - qRed(c.ground));
}

double lineWidthFor(int side) { return std::max(1.0, side / 350.0); }

struct Run {
  double centre;  // in pixel coordinates, the ink-weighted mean
  double ink;     // the summed share: the width of a line across it
};

// The runs of ink along a scan line, each given by its share at i = 0..n-1.
template <typename ShareAt>
std::vector<Run> runsAlong(int n, ShareAt shareAt) {
  std::vector<Run> runs;
  double sum = 0, moment = 0;
  for (int i = 0; i <= n; ++i) {
    const double share = i < n ? shareAt(i) : 0.0;
    if (share > 0.02) {
      sum += share;
      moment += share * (i + 0.5);
    } else if (sum > 0) {
      runs.push_back({moment / sum, sum});
      sum = moment = 0;
    }
  }
  return runs;
}

// Where the lines of a layout lie, in squares from the top or left edge.
std::vector<double> expectedLines(Layout layout, bool horizontal) {
  std::vector<double> at;
  if (layout == Layout::Grid || (horizontal && layout == Layout::Lines))
    for (int k = 0; k <= 20; ++k) at.push_back(k);
  if (horizontal && layout == Layout::DenseLines) {
    for (int k = 0; k <= 7; ++k) at.push_back(k);
    for (double k = 7.5; k < 13; k += 0.5) at.push_back(k);
    for (int k = 13; k <= 20; ++k) at.push_back(k);
  }
  return at;
}

class AmslerPicture : public testing::TestWithParam<std::tuple<Case, int>> {
 protected:
  void SetUp() override {
    std::tie(c, side) = GetParam();
    image = amsler::render(c.picture, side);
    ASSERT_EQ(image.size(), QSize(side, side));
    square = side / 20.0;
  }
  double share(int x, int y) const { return inkShare(image.pixel(x, y), c); }
  // The pixel whose area holds the point, in squares.
  double shareAtSquares(double sx, double sy) const {
    return share(int(std::floor(sx * square)), int(std::floor(sy * square)));
  }
  bool onDiagonal(double sx, double sy) const {
    return c.diagonals && (std::abs(sx - sy) < 0.4 || std::abs(sx + sy - 20) < 0.4);
  }

  Case c{};
  int side = 0;
  double square = 0;
  QImage image;
};

TEST_P(AmslerPicture, OnlyGroundAndInkAreMixed) {
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const QRgb p = image.pixel(x, y);
      ASSERT_EQ(qAlpha(p), 255) << x << "," << y;
      const double s = inkShare(p, c);
      ASSERT_GE(s, -0.01) << x << "," << y;
      ASSERT_LE(s, 1.01) << x << "," << y;
      const auto mix = [&](int g, int i) { return g + s * (i - g); };
      ASSERT_NEAR(qGreen(p), mix(qGreen(c.ground), qGreen(c.ink)), 2.0) << x << "," << y;
      ASSERT_NEAR(qBlue(p), mix(qBlue(c.ground), qBlue(c.ink)), 2.0) << x << "," << y;
    }
}

TEST_P(AmslerPicture, GroundBetweenTheLines) {
  // Square centres for the lined pictures (except where the dense lines run
  // through them), lattice crossings for the dot field; never the middle.
  for (int j = 0; j < 20; ++j)
    for (int i = 0; i < 20; ++i) {
      const bool middle = (i == 9 || i == 10) && (j == 9 || j == 10);
      if (c.layout == Layout::Dots) {
        if (i == 0 || j == 0 || (i == 10 && j == 10)) continue;
        EXPECT_EQ(shareAtSquares(i, j), 0.0) << "crossing " << i << "," << j;
        continue;
      }
      if (middle || onDiagonal(i + 0.5, j + 0.5)) continue;
      if (c.layout == Layout::DenseLines && j >= 7 && j <= 12) continue;
      EXPECT_EQ(shareAtSquares(i + 0.5, j + 0.5), 0.0) << "square " << i << "," << j;
    }
}

// The same checks, over the lined pictures, the grids or the dot field only.
class AmslerLinedPicture : public AmslerPicture {};
class AmslerGridPicture : public AmslerPicture {};
class AmslerDotField : public AmslerPicture {};

TEST_P(AmslerLinedPicture, LinesAtTheirPlacesAndOfTheirWidth) {
  // Scan through the middle of the third row or column of squares; with
  // diagonals, leave out the stretches that they cross.
  const int across = int(std::floor(2.5 * square));
  for (bool horizontal : {true, false}) {
    const auto runs = runsAlong(side, [&](int i) {
      if (onDiagonal(2.5, (i + 0.5) / square)) return 0.0;
      return horizontal ? share(across, i) : share(i, across);
    });
    const auto expected = expectedLines(c.layout, horizontal);
    ASSERT_EQ(runs.size(), expected.size()) << (horizontal ? "horizontal" : "vertical");
    for (size_t k = 0; k < runs.size(); ++k) {
      EXPECT_NEAR(runs[k].centre, expected[k] * square, 1.0) << "line " << k;
      EXPECT_NEAR(runs[k].ink, lineWidthFor(side), 0.15) << "line " << k;
    }
  }
}

TEST_P(AmslerPicture, OuterLinesLieOnTheEdges) {
  const bool topAndBottom = c.layout != Layout::Dots;
  const bool leftAndRight = c.layout == Layout::Grid;
  double top = 1, bottom = 1, left = 1, right = 1;
  for (int i = 0; i < side; ++i) {
    top = std::min(top, share(i, 0));
    bottom = std::min(bottom, share(i, side - 1));
    left = std::min(left, share(0, i));
    right = std::min(right, share(side - 1, i));
  }
  EXPECT_EQ(top > 0.95, topAndBottom);
  EXPECT_EQ(bottom > 0.95, topAndBottom);
  EXPECT_EQ(left > 0.95, leftAndRight);
  EXPECT_EQ(right > 0.95, leftAndRight);
}

TEST_P(AmslerPicture, DotInTheMiddle) {
  const double centre = side / 2.0;
  // Every pixel within a fifth of a square of the middle is ink; lines alone
  // would leave ground there.
  const double solid = (c.layout == Layout::Dots ? 0.25 : 0.2) * square;
  // Beyond 0.45 (0.75 for the dot field) of a square, the pixels that no line
  // touches are ground again: the dot stays a dot.
  const double beyond = (c.layout == Layout::Dots ? 0.45 : 0.75) * square;
  const double clear = lineWidthFor(side) / 2.0 + 0.75;
  int groundSeen = 0;
  for (int y = int(centre - square); y <= int(centre + square); ++y)
    for (int x = int(centre - square); x <= int(centre + square); ++x) {
      const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
      const double r = std::hypot(dx, dy);
      if (r <= solid) {
        EXPECT_GT(share(x, y), 0.95) << x << "," << y;
      }
      if (r < beyond || r > 0.9 * square) continue;
      if (c.layout == Layout::Dots) {
        // Only the ring between the middle dot and its four neighbours.
        if (r > 0.55 * square) continue;
      } else {
        if (std::abs(dy) < clear) continue;
        if (c.layout == Layout::Grid && std::abs(dx) < clear) continue;
        if (c.layout == Layout::DenseLines) continue;  // lines every half square here
        if (c.diagonals && std::min(std::abs(dx - dy), std::abs(dx + dy)) / std::sqrt(2.0) < clear) continue;
      }
      EXPECT_EQ(share(x, y), 0.0) << x << "," << y;
      ++groundSeen;
    }
  if (c.layout != Layout::DenseLines) {
    EXPECT_GT(groundSeen, 8);
  }
}

TEST_P(AmslerGridPicture, DiagonalsRunThroughCornerAndInnerSquares) {
  for (int i : {0, 3, 16, 19}) {
    // The pixels whose centres lie on the diagonals, in square i of each.
    const int p = int(std::floor((i + 0.5) * square));
    const double onMain = share(p, p);
    const double onOther = share(side - 1 - p, p);
    if (c.diagonals) {
      EXPECT_GT(onMain, 0.8) << "square " << i;
      EXPECT_GT(onOther, 0.8) << "square " << i;
    } else {
      EXPECT_EQ(onMain, 0.0) << "square " << i;
      EXPECT_EQ(onOther, 0.0) << "square " << i;
    }
  }
}

TEST_P(AmslerDotField, OneDotPerSquare) {
  for (int j : {0, 4, 15, 19}) {
    const int y = int(std::floor((j + 0.5) * square));
    const auto runs = runsAlong(side, [&](int x) { return share(x, y); });
    ASSERT_EQ(runs.size(), 20u) << "row " << j;
    for (int i = 0; i < 20; ++i) {
      EXPECT_NEAR(runs[i].centre, (i + 0.5) * square, 1.0) << "dot " << i << " of row " << j;
      // Small beside the middle dot, which is ink over at least half a square.
      EXPECT_LT(runs[i].ink, 0.35 * square) << "dot " << i << " of row " << j;
    }
  }
}

TEST_P(AmslerPicture, PaintedAtAnOffsetItTouchesNothingAround) {
  const QRgb sentinel = qRgb(0x3C, 0xB3, 0x71);
  const QPoint at(23, 31);
  QImage canvas(side + 60, side + 50, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(sentinel);
  {
    QPainter painter(&canvas);
    amsler::paint(painter, c.picture, QRectF(at, QSizeF(side, side)));
  }
  const QRect inside(at, QSize(side, side));
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      if (inside.contains(x, y))
        ASSERT_EQ(canvas.pixel(x, y), image.pixel(x - at.x(), y - at.y())) << x << "," << y;
      else
        ASSERT_EQ(canvas.pixel(x, y), sentinel) << x << "," << y;
    }
}

std::string caseName(const testing::TestParamInfo<std::tuple<Case, int>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param));
}

std::vector<Case> casesWhere(bool (*keep)(Layout)) {
  std::vector<Case> kept;
  for (const Case& c : kCases)
    if (keep(c.layout)) kept.push_back(c);
  return kept;
}

INSTANTIATE_TEST_SUITE_P(Amsler, AmslerPicture,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kSides)), caseName);
INSTANTIATE_TEST_SUITE_P(Amsler, AmslerLinedPicture,
                         testing::Combine(testing::ValuesIn(casesWhere([](Layout l) { return l != Layout::Dots; })),
                                          testing::ValuesIn(kSides)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Amsler, AmslerGridPicture,
                         testing::Combine(testing::ValuesIn(casesWhere([](Layout l) { return l == Layout::Grid; })),
                                          testing::ValuesIn(kSides)),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Amsler, AmslerDotField,
                         testing::Combine(testing::ValuesIn(casesWhere([](Layout l) { return l == Layout::Dots; })),
                                          testing::ValuesIn(kSides)),
                         caseName);

TEST(AmslerPictureGuards, NothingForAnEmptyOrUndefinedSquare) {
  EXPECT_TRUE(amsler::render(Picture::GridBlackOnWhite, 0).isNull());
  EXPECT_TRUE(amsler::render(Picture::DotField, -7).isNull());
  EXPECT_TRUE(amsler::renderIcon(Picture::LinesEven, 0).isNull());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const QRectF squares[] = {{10, 10, 0, 0}, {10, 10, -20, 30}, {nan, 0, 40, 40}, {0, 0, inf, inf}};
  for (const QRectF& square : squares) {
    QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    const QImage before = canvas;
    {
      QPainter painter(&canvas);
      amsler::paint(painter, Picture::GridRedOnBlackDiagonals, square);
    }
    EXPECT_EQ(canvas, before);
  }
}

class AmslerIcon : public testing::TestWithParam<Case> {};

TEST_P(AmslerIcon, FramedMiniatureOfItsPicture) {
  const Case& c = GetParam();
  const QImage icon = amsler::renderIcon(c.picture, 64).toImage();
  ASSERT_EQ(icon.size(), QSize(64, 64));

  // A grey frame all round.
  for (int i = 0; i < 64; ++i)
    for (QPoint p : {QPoint(i, 0), QPoint(i, 63), QPoint(0, i), QPoint(63, i)}) {
      const QRgb frame = icon.pixel(p);
      ASSERT_EQ(qAlpha(frame), 255);
      ASSERT_TRUE(qRed(frame) == qGreen(frame) && qGreen(frame) == qBlue(frame)) << p.x() << "," << p.y();
      ASSERT_GT(qRed(frame), 0x40);
      ASSERT_LT(qRed(frame), 0xC0);
    }

  // Inside it the picture's own two colours, mostly on whole pixels: a lattice
  // that beat against the pixels would smear into in-between shades.
  int ground = 0, ink = 0;
  for (int y = 1; y < 63; ++y)
    for (int x = 1; x < 63; ++x) {
      const QRgb p = icon.pixel(x, y);
      ground += p == c.ground;
      ink += p == c.ink;
    }
  const int room = 62 * 62;
  EXPECT_GT(ground, room / 5);
  EXPECT_GT(ink, c.layout == Layout::Dots ? 1 : room / 10);
  if (c.layout == Layout::Grid || c.layout == Layout::Lines) {
    EXPECT_GT(ground + ink, room * 85 / 100);
  }

  // The dot: a short column of solid ink through the middle, where the lines
  // alone are a pixel thick.
  if (c.layout != Layout::Grid) {
    int longest = 0, run = 0;
    for (int y = 26; y < 38; ++y) {
      const bool solid = inkShare(icon.pixel(31, y), c) > 0.9 || inkShare(icon.pixel(32, y), c) > 0.9;
      run = solid ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    EXPECT_GE(longest, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Amsler, AmslerIcon, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
