// The optotype pictures, rendered offscreen and measured in pixels.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "charts/optotype_pictures.h"

namespace {

const std::vector<int> kSides = {10, 13, 25, 100, 500};

int alphaAt(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)); }

// The pixel under a point given in grid units (the square is 5 × 5 units).
int alphaAtUnits(const QImage& image, double ux, double uy) {
  const double unit = image.width() / 5.0;
  return alphaAt(image, int(std::floor(ux * unit)), int(std::floor(uy * unit)));
}

// Bounding box of every pixel that is not fully transparent.
QRect inkBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (alphaAt(image, x, y) > 0) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

enum Side { Right, Down, Left, Up };

// A point of the figure drawn open to the right, moved to where it lies once
// the figure is turned to `side` (quarter turns clockwise).
QPointF turnedPoint(QPointF p, int side) {
  for (int i = 0; i < side; ++i) p = QPointF(5 - p.y(), p.x());
  return p;
}

struct Probe {
  const char* name;
  int first;                   // the picture open to the right; +1 down, +2 left, +3 up
  std::vector<QPointF> open;   // middles of units that must be empty, drawn open right
  std::vector<QPointF> inked;  // middles of units that must be full of ink
};

const std::vector<Probe> kTumblingFigures = {
    {"square C", 0, {{4.5, 2.5}, {4.5, 1.5}, {4.5, 3.5}}, {{0.5, 2.5}, {2.5, 0.5}, {2.5, 4.5}}},
    {"E", 4, {{4.5, 1.5}, {4.5, 3.5}, {2.5, 1.5}}, {{0.5, 1.5}, {0.5, 3.5}, {4.5, 2.5}, {2.5, 0.5}}},
    {"slotted square", 8, {{4.5, 2.5}, {2.5, 2.5}}, {{0.5, 2.5}, {2.5, 0.5}, {2.5, 4.5}, {4.5, 1.5}}},
    {"ring", 12, {{4.5, 2.5}, {2.5, 2.5}}, {{0.5, 2.5}, {2.5, 0.5}, {2.5, 4.5}}},
};

TEST(OptotypePictureTumbling, OpeningLiesOnTheSideTheOrientationNames) {
  for (const Probe& probe : kTumblingFigures)
    for (int side = Right; side <= Up; ++side)
      for (int px : kSides) {
        const QImage image = optotypes::render(probe.first + side, px);
        SCOPED_TRACE(std::string(probe.name) + " turned " + std::to_string(side) + " at " +
                     std::to_string(px) + " px");
        for (QPointF p : probe.open) {
          const QPointF q = turnedPoint(p, side);
          EXPECT_EQ(alphaAtUnits(image, q.x(), q.y()), 0) << "at " << q.x() << ", " << q.y();
        }
        for (QPointF p : probe.inked) {
          const QPointF q = turnedPoint(p, side);
          // Curved edges pass close by, so "full" leaves room for antialiasing.
          EXPECT_GE(alphaAtUnits(image, q.x(), q.y()), 192) << "at " << q.x() << ", " << q.y();
        }
      }
}

TEST(OptotypePictureTumbling, SquareFiguresReachAllFourEdges) {
  for (int index = 0; index < 12; ++index)
    for (int px : kSides)
      EXPECT_EQ(inkBounds(optotypes::render(index, px)), QRect(0, 0, px, px))
          << "picture " << index << " at " << px << " px";
}

TEST(OptotypePictureTumbling, RingTouchesTheThreeSidesAwayFromItsGap) {
  for (int side = Right; side <= Up; ++side)
    for (int px : kSides) {
      const QRect ink = inkBounds(optotypes::render(12 + side, px));
      SCOPED_TRACE("gap " + std::to_string(side) + " at " + std::to_string(px) + " px");
      if (side != Left) {
        EXPECT_EQ(ink.left(), 0);
      }
      if (side != Up) {
        EXPECT_EQ(ink.top(), 0);
      }
      if (side != Right) {
        EXPECT_EQ(ink.right(), px - 1);
      }
      if (side != Down) {
        EXPECT_EQ(ink.bottom(), px - 1);
      }
    }
}

TEST(OptotypePictureTumbling, InnerEdgesKeepTheirFractionalPlaces) {
  // A 13 px E has units of 2.6 px: the edges inside fall within pixels and
  // show as partial coverage, never snapped to a whole pixel.
  const QImage e = optotypes::render(4, 13);
  struct Case { int x, y; double coverage; };
  const Case cases[] = {
      {8, 2, 0.6},   // first bar ends at 2.6
      {8, 5, 0.8},   // second bar starts at 5.2
      {8, 7, 0.8},   // and ends at 7.8
      {8, 10, 0.6},  // third bar starts at 10.4
      {2, 3, 0.6},   // the spine ends at 2.6
      {8, 12, 1.0},  // the outer edge lies on the pixel edge
      {12, 8, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(alphaAt(e, c.x, c.y), c.coverage * 255, 4) << "pixel " << c.x << ", " << c.y;
}

TEST(OptotypePictureColours, SquaresCoverExactlyTheMiddleThreeFifths) {
  const struct { int index; QRgb colour; } squares[] = {
      {41, qRgb(255, 255, 0)}, {42, qRgb(0, 0, 255)}, {43, qRgb(255, 0, 0)}, {44, qRgb(0, 128, 0)}};
  for (const auto& square : squares)
    for (int px : kSides) {
      const QImage image = optotypes::render(square.index, px);
      const double lo = px / 5.0, hi = px * 4 / 5.0;
      int wrong = 0;
      for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) {
          const bool inside = x >= lo && x + 1 <= hi && y >= lo && y + 1 <= hi;
          const bool outside = x + 1 <= lo || x >= hi || y + 1 <= lo || y >= hi;
          const QRgb pixel = image.pixel(x, y);
          if (inside && pixel != square.colour) ++wrong;
          if (outside && qAlpha(pixel) != 0) ++wrong;
        }
      EXPECT_EQ(wrong, 0) << "picture " << square.index << " at " << px << " px";
    }
}

TEST(OptotypePictureLetters, ChartLettersHaveInkInEveryRowAndColumnOfTheGrid) {
  struct Set { const char* name; int first; const char* alphabet; const char* shown; };
  const Set sets[] = {
      {"sans", 45, "ABCDEFGHIJKLMNOPQRSTUVXYZ", "CDEFHKNPRUVZ"},
      {"serif", 70, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "BCDEFHKNPRUVZ"},
  };
  for (const Set& set : sets)
    for (const char* letter = set.shown; *letter; ++letter) {
      const int index = set.first + int(std::string(set.alphabet).find(*letter));
      for (int px : {25, 100, 500}) {
        const QImage image = optotypes::render(index, px);
        bool row[5] = {}, column[5] = {};
        for (int y = 0; y < px; ++y)
          for (int x = 0; x < px; ++x)
            if (alphaAt(image, x, y) >= 128) row[y * 5 / px] = column[x * 5 / px] = true;
        for (int k = 0; k < 5; ++k) {
          EXPECT_TRUE(row[k]) << set.name << " " << *letter << " row " << k << " at " << px;
          EXPECT_TRUE(column[k]) << set.name << " " << *letter << " column " << k << " at " << px;
        }
      }
    }
}

TEST(OptotypePictureAll, EveryPictureHasInkAndIsBlackUnlessAColourSquare) {
  for (int index = 0; index < optotypes::kPictureCount; ++index) {
    const QImage image = optotypes::render(index, 100);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(image.size(), QSize(100, 100));
    int ink = 0, coloured = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) > 0) ++ink;
        if (qRed(p) || qGreen(p) || qBlue(p)) ++coloured;
      }
    // Every figure covers a good part of its square, none all of it.
    EXPECT_GT(ink, 1000) << "picture " << index;
    EXPECT_LT(ink, 10000) << "picture " << index;
    if (index < 41 || index > 44) {
      EXPECT_EQ(coloured, 0) << "picture " << index;
    }
  }
}

TEST(OptotypePictureAll, OffsetSquareGetsThePictureAndNothingElse) {
  const QRect square(17, 23, 61, 61);
  for (int index = 0; index < optotypes::kPictureCount; ++index) {
    QImage canvas(100, 110, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setBrush(Qt::red);
    optotypes::paint(painter, index, QRectF(square));
    // The painter comes back as it was given.
    EXPECT_EQ(painter.brush().color(), QColor(Qt::red));
    EXPECT_TRUE(painter.transform().isIdentity());
    painter.end();

    int outside = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x)
        if (!square.contains(x, y) && qAlpha(canvas.pixel(x, y)) != 0) ++outside;
    EXPECT_EQ(outside, 0) << "picture " << index;
    // A whole-pixel offset moves the picture and changes nothing else.
    EXPECT_EQ(canvas.copy(square), optotypes::render(index, square.width())) << "picture " << index;
  }
}

TEST(OptotypePictureAll, IndexOutsideTheListPaintsNothing) {
  for (int index : {-1, 96, 1000, INT_MIN, INT_MAX}) {
    QImage canvas(40, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(10, 20, 30));
    const QImage before = canvas;
    QPainter painter(&canvas);
    optotypes::paint(painter, index, QRectF(0, 0, 40, 40));
    painter.end();
    EXPECT_EQ(canvas, before) << "index " << index;

    const QImage alone = optotypes::render(index, 40);
    ASSERT_EQ(alone.size(), QSize(40, 40)) << "index " << index;
    EXPECT_TRUE(inkBounds(alone).isNull()) << "index " << index;
  }
}

TEST(OptotypePictureAll, DegenerateSizesGiveNoPicture) {
  for (int side : {0, -1, INT_MIN}) EXPECT_TRUE(optotypes::render(4, side).isNull()) << side;
  // An empty or non-finite square paints nothing and does not crash.
  QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  QPainter painter(&canvas);
  const double inf = std::numeric_limits<double>::infinity();
  for (const QRectF& square : {QRectF(5, 5, 0, 0), QRectF(5, 5, -10, 10), QRectF(0, 0, inf, inf),
                               QRectF(std::nan(""), 0, 10, 10)})
    optotypes::paint(painter, 4, square);
  painter.end();
  EXPECT_TRUE(inkBounds(canvas).isNull());
}

}  // namespace
