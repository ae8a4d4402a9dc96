// The bottom bar's picture, read back pixel by pixel: each square in its place
// and of its group's colour, the ground between them clear.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>

#include <limits>

#include "navigation/bar_picture.h"

namespace {

// Colour families by hue (degrees), wide enough for a gradient's middle.
enum class Family { PinkViolet, BlueViolet, TealGreen, DarkGreen, Red, OrangeRedToRed, Ochre, GoldenYellow };

struct HueRange {
  int from, to;  // inclusive; from > to wraps through 0
};

// Red's window {350, 8} has from > to, so it wraps through 0: hue 355 and hue 3 both match, but
// 180 does not. The other families are plain closed intervals.
HueRange hues(Family family) {
  switch (family) {
    case Family::PinkViolet: return {290, 340};
    case Family::BlueViolet: return {235, 280};
    case Family::TealGreen: return {150, 190};
    case Family::DarkGreen: return {95, 145};
    case Family::Red: return {350, 8};
    case Family::OrangeRedToRed: return {0, 25};
    case Family::Ochre: return {30, 44};
    case Family::GoldenYellow: return {45, 60};
  }
  return {0, -1};
}

// QColor::hsvHue returns −1 for achromatic colours, so a grey, black, white or fully clear pixel
// belongs to no family. Example: hue 3 tested against Red {350, 8} takes the wrapped branch, and 3
// ≤ 8 matches.
bool inFamily(QRgb pixel, Family family) {
  const int hue = QColor::fromRgba(pixel).hsvHue();
  const HueRange range = hues(family);
  if (hue < 0) return false;  // grey
  return range.from <= range.to ? hue >= range.from && hue <= range.to
                                : hue >= range.from || hue <= range.to;
}

// Square n at x = 4 + 23 × (n − 1), y = 5, 15 × 15, and its group's colour.
struct Square {
  int n;
  int left;
  Family family;
};

// Lefts follow 4 + 23 × (n − 1). Square 26 sits at 4 + 575 = 579, so its last column is 593,
// inside the 600-wide bar. Each 23-pixel step is a 15-pixel square plus an 8-pixel gap.
const Square kSquares[] = {
    {1, 4, Family::PinkViolet},        {2, 27, Family::BlueViolet},       {3, 50, Family::BlueViolet},
    {4, 73, Family::BlueViolet},       {5, 96, Family::TealGreen},        {6, 119, Family::TealGreen},
    {7, 142, Family::TealGreen},       {8, 165, Family::TealGreen},       {9, 188, Family::TealGreen},
    {10, 211, Family::TealGreen},      {11, 234, Family::TealGreen},      {12, 257, Family::TealGreen},
    {13, 280, Family::TealGreen},      {14, 303, Family::TealGreen},      {15, 326, Family::TealGreen},
    {16, 349, Family::TealGreen},      {17, 372, Family::TealGreen},      {18, 395, Family::TealGreen},
    {19, 418, Family::DarkGreen},      {20, 441, Family::OrangeRedToRed}, {21, 464, Family::OrangeRedToRed},
    {22, 487, Family::OrangeRedToRed}, {23, 510, Family::Ochre},          {24, 533, Family::Ochre},
    {25, 556, Family::GoldenYellow},   {26, 579, Family::GoldenYellow},
};

// The image is filled transparent before painting, so any pixel the bar leaves alone reads alpha
// 0. That makes alpha alone enough to find squares and gaps.
QImage bar(QSize size, const QRectF& rect) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  barpicture::paintNavigationBar(painter, rect);
  return image;
}

int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// Rows 5 and 19 are a square's first and last rows, and rows 4 and 20 lie just outside it, so
// every square is exactly 15 rows high. Columns left − 1 and left + 15 bound it sideways. Column
// left + 19 lies inside the 8-pixel gap, which runs from left + 15 to left + 22.
TEST(BarPicture, EverySquareInItsPlaceAndOfItsGroupsColour) {
  const QImage image = bar({600, 25}, {0, 0, 600, 25});
  for (const Square& s : kSquares) {
    // Solid from edge to edge, clear one pixel beyond each edge.
    for (int x = s.left; x < s.left + 15; ++x) {
      EXPECT_EQ(alphaAt(image, x, 5), 255) << s.n << " x " << x;
      EXPECT_EQ(alphaAt(image, x, 19), 255) << s.n << " x " << x;
      EXPECT_EQ(alphaAt(image, x, 4), 0) << s.n << " x " << x;
      EXPECT_EQ(alphaAt(image, x, 20), 0) << s.n << " x " << x;
    }
    EXPECT_EQ(alphaAt(image, s.left - 1, 12), 0) << s.n;
    EXPECT_EQ(alphaAt(image, s.left + 15, 12), 0) << s.n;

    // Square 19's centre column is where its halves meet; read its left half.
    const int probe = s.n == 19 ? s.left + 3 : s.left + 7;
    // The hue is printed on failure, so a square that falls outside its family shows how far off
    // it is.
    EXPECT_TRUE(inFamily(image.pixel(probe, 12), s.family))
        << s.n << " hue " << QColor(image.pixel(probe, 12)).hsvHue();
    // The ground between this square and the next.
    EXPECT_EQ(alphaAt(image, s.left + 19, 12), 0) << s.n;
  }
}

// Square 19 starts at x 418, so 418–424 is its left half and 426–432 its right half. Column 425,
// the centre, is left out because the two halves meet there.
TEST(BarPicture, DuochromeSquareIsGreenOnTheLeftRedOnTheRight) {
  const QImage image = bar({600, 25}, {0, 0, 600, 25});
  for (int x = 418; x <= 424; ++x)
    EXPECT_TRUE(inFamily(image.pixel(x, 12), Family::DarkGreen)) << x;
  for (int x = 426; x <= 432; ++x)
    EXPECT_TRUE(inFamily(image.pixel(x, 12), Family::Red)) << x;
}

// All three squares are TealGreen, so they are told apart by the HSV value at their centre column.
// Square 6, at 119, must be more than 30 below both square 5, at 96, and square 7, at 142.
TEST(BarPicture, SecondLineSquareIsDarkerThanItsNeighbours) {
  const QImage image = bar({600, 25}, {0, 0, 600, 25});
  auto value = [&](int left) { return QColor(image.pixel(left + 7, 12)).value(); };
  EXPECT_LT(value(119), value(96) - 30);
  EXPECT_LT(value(119), value(142) - 30);
}

// The 600 × 25 layout is scaled by 2 and shifted by (7, 5). A layout point (x, y) lands at (7 +
// 2x, 5 + 2y), so layout row 12 becomes row 29.
TEST(BarPicture, StretchesOntoItsRectangle) {
  // Twice the size, moved: square 26 from x = 2 × 579 + 7 to 2 × 594 + 7.
  const QImage image = bar({1220, 60}, {7, 5, 1200, 50});
  // Layout column 586 is square 26's centre, 579 + 7, which lands at x 1179.
  EXPECT_TRUE(inFamily(image.pixel(7 + 2 * 586, 5 + 2 * 12), Family::GoldenYellow));
  // Square 26's left edge, layout column 579, lands at 1165, so 1164 must be clear and 1165 solid.
  EXPECT_EQ(alphaAt(image, 7 + 2 * 579 - 1, 5 + 24), 0);
  EXPECT_EQ(alphaAt(image, 7 + 2 * 579, 5 + 24), 255);
  // Layout column 594 is the first column past square 26 and lands at 1195, which must be clear.
  EXPECT_EQ(alphaAt(image, 7 + 2 * 594, 5 + 24), 0);
  // Layout row 5, the squares' top, lands at row 15, so row 14 above it must be clear.
  EXPECT_EQ(alphaAt(image, 7 + 2 * 590, 5 + 2 * 5 - 1), 0);
  EXPECT_EQ(alphaAt(image, 7 + 2 * 590, 5 + 2 * 5), 255);
}

// A zero width, a negative height and a NaN origin must each leave the image equal to a fully
// transparent one of the same size and format.
TEST(BarPicture, NothingForARectangleThatCannotHoldIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  QImage clear(600, 25, QImage::Format_ARGB32);
  clear.fill(Qt::transparent);
  for (const QRectF& rect : {QRectF(0, 0, 0, 25), QRectF(0, 0, 600, -1), QRectF(nan, 0, 600, 25)})
    EXPECT_EQ(bar({600, 25}, rect), clear);
}

}  // namespace
