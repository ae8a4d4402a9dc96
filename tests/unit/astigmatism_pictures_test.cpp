// The astigmatism pictures, read back pixel by pixel on a 620 × 620 white image
// whose centre (310, 310) is the centre of every picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <functional>
#include <limits>

#include "accessories/astigmatism_pictures.h"

namespace {

using Paint = std::function<void(QPainter&, const QRectF&)>;

constexpr int kSide = 620;
constexpr double kCentre = 310;

QImage render(const Paint& paint, const QRectF& rect = QRectF(0, 0, kSide, kSide)) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  paint(painter, rect);
  painter.end();
  return image;
}

// The pixel holding the point at `radius` from the centre in the direction
// `degrees`, anticlockwise from the right.
QPoint pixelAt(double radius, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {int(std::floor(kCentre + radius * std::cos(a))), int(std::floor(kCentre - radius * std::sin(a)))};
}

// The darkest and the lightest grey in the 3 × 3 pixels round `p`, so that a
// thin line sampled across a pixel edge still reads as ink.
int darkestAround(const QImage& image, QPoint p) {
  int darkest = 255;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) darkest = std::min(darkest, qGray(image.pixel(p + QPoint(dx, dy))));
  return darkest;
}
int lightestAround(const QImage& image, QPoint p) {
  int lightest = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) lightest = std::max(lightest, qGray(image.pixel(p + QPoint(dx, dy))));
  return lightest;
}
bool isWhite(const QImage& image, QPoint p) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixel(p + QPoint(dx, dy)) != qRgb(255, 255, 255)) return false;
  return true;
}

TEST(AstigmatismPictures, RaysAndTheGapsBetweenThem) {
  struct Case {
    const char* picture;
    Paint paint;
    double radius;
    int first, step, count;  // the directions of the rays, in degrees
    double gap;              // from each ray to the white between it and the next
  } cases[] = {
      {"dial", astigmatism::paintAstigmaticDial, 60, 0, 15, 24, 7.5},
      {"dial", astigmatism::paintAstigmaticDial, 100, 0, 15, 24, 7.5},
      {"dial", astigmatism::paintAstigmaticDial, 150, 0, 15, 24, 7.5},
      {"Maddox scale", astigmatism::paintMaddoxScale, 205, -30, 15, 17, 7.5},
      {"Raubitscheck scale", astigmatism::paintRaubitscheckScale, 246, 0, 5, 72, 2.5},
  };
  for (const Case& c : cases) {
    const QImage image = render(c.paint);
    for (int k = 0; k < c.count; ++k) {
      const double ray = c.first + k * c.step;
      EXPECT_LT(darkestAround(image, pixelAt(c.radius, ray)), 60)
          << c.picture << " ray " << ray << " at " << c.radius;
      EXPECT_GT(lightestAround(image, pixelAt(c.radius, ray + c.gap)), 235)
          << c.picture << " gap " << ray + c.gap << " at " << c.radius;
    }
  }
}

TEST(AstigmatismPictures, MaddoxFanLeavesTheBottomOpen) {
  // The fan runs from 30° below the left to 30° below the right, over the top.
  const QImage image = render(astigmatism::paintMaddoxScale);
  for (int ray : {225, 240, 255, 270, 285, 300, 315})
    EXPECT_TRUE(isWhite(image, pixelAt(205, ray))) << "ray " << ray;
  EXPECT_EQ(image.pixel(310, 310), qRgb(0xE4, 0xE4, 0xE4)) << "the light grey disc";
}

struct Inks {
  int red = 0, green = 0, blue = 0;
};

Inks inksIn(const QImage& image, const QRect& box) {
  Inks inks;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int r = qRed(p), g = qGreen(p), b = qBlue(p);
      if (r > 170 && g < 90 && b < 90) ++inks.red;
      if (g > 90 && r < 60 && b < 60) ++inks.green;
      if (b > 150 && r < 90 && g < 90) ++inks.blue;
    }
  return inks;
}

TEST(AstigmaticDial, NumbersOfEachRingAtTheTop) {
  // Above the centre, from the spokes' ends outwards: the red 90, the green 0
  // beside it, the blue XII on the outer ring.
  const QImage image = render(astigmatism::paintAstigmaticDial);
  struct Case {
    const char* ring;
    QRect box;
    bool red, green, blue;
  } cases[] = {
      {"inner red", QRect(QPoint(285, 92), QPoint(335, 125)), true, false, false},
      {"green beside", QRect(QPoint(295, 62), QPoint(325, 86)), false, true, false},
      {"outer blue", QRect(QPoint(280, 10), QPoint(340, 44)), false, false, true},
  };
  for (const Case& c : cases) {
    const Inks inks = inksIn(image, c.box);
    EXPECT_EQ(inks.red > 20, c.red) << c.ring << ": " << inks.red << " red";
    EXPECT_EQ(inks.green > 20, c.green) << c.ring << ": " << inks.green << " green";
    EXPECT_EQ(inks.blue > 20, c.blue) << c.ring << ": " << inks.blue << " blue";
  }
}

TEST(AstigmaticDial, FillsItsRectangleWithWhite) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  astigmatism::paintAstigmaticDial(painter, QRectF(0, 0, kSide, kSide));
  painter.end();
  for (QPoint corner : {QPoint(0, 0), QPoint(619, 0), QPoint(0, 619), QPoint(619, 619)})
    EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
}

struct Extent {
  int left = kSide, top = kSide, right = -1, bottom = -1;
};

Extent inkExtent(const QImage& image) {
  Extent e;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        e.left = std::min(e.left, x), e.right = std::max(e.right, x);
        e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
      }
  return e;
}

// The mean place of the ink on one row or column of pixels.
double meanInkAlong(const QImage& image, int line, bool row) {
  double sum = 0, count = 0;
  for (int i = 0; i < kSide; ++i) {
    const int x = row ? i : line, y = row ? line : i;
    if (qGray(image.pixel(x, y)) < 128) sum += i + 0.5, ++count;
  }
  return count > 0 ? sum / count : -1;
}

TEST(MaddoxFigure, ChevronApexPointsWhereTheFigureIsTurned) {
  // The apex is the figure's farthest point on the side it points to, on the
  // line through the centre.
  enum Side { Top, Right, Bottom, Left };
  struct Case {
    double angle;
    Side side;
  } cases[] = {{0, Top}, {90, Right}, {180, Bottom}, {270, Left}, {360, Top}};
  for (const Case& c : cases) {
    const QImage image = render([&](QPainter& p, const QRectF& r) { astigmatism::paintMaddoxFigure(p, r, c.angle); });
    const Extent e = inkExtent(image);
    const int edge = c.side == Top ? e.top : c.side == Right ? e.right : c.side == Bottom ? e.bottom : e.left;
    const bool row = c.side == Top || c.side == Bottom;
    EXPECT_NEAR(meanInkAlong(image, edge, row), kCentre, 3.0) << "angle " << c.angle;
    EXPECT_GT(std::abs(edge - kCentre), 120) << "angle " << c.angle;
    // Turned or not, the figure keeps inside its 290 px square's circle.
    EXPECT_LE(std::abs(edge - kCentre), 145) << "angle " << c.angle;
  }
}

TEST(MaddoxFigure, KeepsItsSizeCentredInTheRectangle) {
  // A 400 × 300 rectangle centred on (300, 250): the figure stays 290 px wide
  // at most and is centred there, its apex straight above the centre.
  const QImage image = render([](QPainter& p, const QRectF& r) { astigmatism::paintMaddoxFigure(p, r, 0); },
                              QRectF(100, 100, 400, 300));
  const Extent e = inkExtent(image);
  EXPECT_GE(e.left, 300 - 145);
  EXPECT_LE(e.right, 300 + 145);
  EXPECT_GE(e.top, 250 - 145);
  EXPECT_LE(e.bottom, 250 + 145);
  EXPECT_NEAR(meanInkAlong(image, e.top, true), 300, 3.0);
  EXPECT_NEAR((e.left + e.right + 1) / 2.0, 300, 2.0);
}

int darkPixelsIn(const QImage& image, const QRect& box) {
  int dark = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

TEST(RaubitscheckArrow, ArrowheadOnTheSideItIsTurnedTo) {
  // The arrowhead is a filled triangle just inside the top of the circle;
  // boxes of 17 × 17 px 208 px from the centre on each side.
  const QRect boxes[] = {QRect(302, 94, 17, 17), QRect(510, 302, 17, 17), QRect(302, 510, 17, 17),
                         QRect(94, 302, 17, 17)};
  struct Case {
    double angle;
    int arrowhead;  // index of the box that holds it
  } cases[] = {{0, 0}, {90, 1}, {180, 2}, {270, 3}};
  for (const Case& c : cases) {
    const QImage image =
        render([&](QPainter& p, const QRectF& r) { astigmatism::paintRaubitscheckArrow(p, r, c.angle); });
    for (int b = 0; b < 4; ++b) {
      const int dark = darkPixelsIn(image, boxes[b]);
      if (b == c.arrowhead)
        EXPECT_GT(dark, 120) << "angle " << c.angle << " box " << b;
      else
        EXPECT_LT(dark, 40) << "angle " << c.angle << " box " << b;
    }
  }
}

TEST(AstigmatismPictures, UnusableRectangleOrAngleDrawsNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const QRectF rects[] = {QRectF(), QRectF(0, 0, -10, 100), QRectF(0, 0, 620, 0), QRectF(0, 0, nan, 620),
                          QRectF(inf, 0, 620, 620), QRectF(0, 0, 620, inf)};
  const Paint painters[] = {
      astigmatism::paintAstigmaticDial,
      astigmatism::paintMaddoxScale,
      astigmatism::paintRaubitscheckScale,
      [](QPainter& p, const QRectF& r) { astigmatism::paintMaddoxFigure(p, r, 30); },
      [](QPainter& p, const QRectF& r) { astigmatism::paintRaubitscheckArrow(p, r, 30); },
  };
  QImage blank(kSide, kSide, QImage::Format_RGB32);
  blank.fill(Qt::white);
  for (int i = 0; i < 5; ++i)
    for (const QRectF& rect : rects) EXPECT_EQ(render(painters[i], rect), blank) << "picture " << i;

  const QRectF whole(0, 0, kSide, kSide);
  for (double angle : {nan, inf}) {
    EXPECT_EQ(render([&](QPainter& p, const QRectF& r) { astigmatism::paintMaddoxFigure(p, r, angle); }, whole),
              blank);
    EXPECT_EQ(render([&](QPainter& p, const QRectF& r) { astigmatism::paintRaubitscheckArrow(p, r, angle); }, whole),
              blank);
  }
}

TEST(AstigmatismPictures, PainterStateIsRestored) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  QPainter painter(&image);
  const QTransform before = painter.transform();
  astigmatism::paintAstigmaticDial(painter, QRectF(0, 0, 300, 300));
  astigmatism::paintMaddoxFigure(painter, QRectF(0, 0, 300, 300), 45);
  EXPECT_EQ(painter.transform(), before);
  EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));
  painter.end();
}

}  // namespace
