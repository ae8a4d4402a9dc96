// The icons and small pictures of the pages: ink inside their rectangle, none
// outside, none for a rectangle that cannot hold a picture, and the painter
// left as it was.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>

#include "config/config_pictures.h"
#include "home/home_icons.h"
#include "languages/about_pictures.h"
#include "languages/apply_language_picture.h"

namespace {

// Pairs a printable name with a paint function taking a painter and the target rectangle, so every
// picture goes through the same checks.
struct Icon {
  const char* name;
  void (*paint)(QPainter&, const QRectF&);
};

// The pictures under test. Every test below loops over all entries, so a picture added here is
// covered by each check.
const Icon kIcons[] = {
    {"Duochrome", homeicons::paintDuochrome},
    {"AstigmaticDial", homeicons::paintAstigmaticDial},
    {"MaddoxV", homeicons::paintMaddoxV},
    {"RaubitscheckArrow", homeicons::paintRaubitscheckArrow},
    {"ReadingCard", homeicons::paintReadingCard},
    {"LetterCard", homeicons::paintLetterCard},
    {"AmslerGrid", homeicons::paintAmslerGrid},
    {"AmslerScotoma", homeicons::paintAmslerScotoma},
    {"Help", homeicons::paintHelp},
    {"About", homeicons::paintAbout},
    {"Configuration", homeicons::paintConfiguration},
    {"Exit", homeicons::paintExit},
    {"Screen", configpictures::paintScreen},
    {"Distance", configpictures::paintDistance},
    {"Calculate", configpictures::paintCalculate},
    {"Save", configpictures::paintSave},
    {"Warning", configpictures::paintWarning},
    {"ApplyLanguage", paintApplyLanguage},
    {"AboutEmblem", aboutpictures::paintAboutEmblem},
    {"AboutBadge", aboutpictures::paintAboutBadge},
};

// A 100 × 100 image left fully transparent, so any pixel with non-zero alpha was drawn by the
// icon.
QImage canvas() {
  QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  return image;
}

// The painter is destroyed as the function returns, which ends painting on the copy being
// returned.
QImage painted(const Icon& icon, const QRectF& rect) {
  QImage image = canvas();
  QPainter painter(&image);
  icon.paint(painter, rect);
  return image;
}

TEST(IconPictures, InkInsideTheirRectangleAndNoneOutside) {
  // The 64 × 64 picture, and a rectangle far from square, off the pixel grid.
  const QRectF rects[] = {{18, 18, 64, 64}, {18.5, 30.25, 64, 37.5}};
  for (const Icon& icon : kIcons)
    for (const QRectF& rect : rects) {
      const QImage image = painted(icon, rect);
      // toAlignedRect rounds outward to whole pixels, so antialiased edges on fractional
      // coordinates still count as inside. For example, 18.5, 30.25, 64 × 37.5 becomes x 18..82
      // and y 30..67.
      const QRect inside = rect.toAlignedRect();
      int ink = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const int alpha = qAlpha(image.pixel(x, y));
          // Ink outside stops this picture's check at the first stray pixel. Inside, only fully
          // opaque pixels count as ink.
          if (!inside.contains(x, y))
            ASSERT_EQ(alpha, 0) << icon.name << " at " << x << "," << y;
          else if (alpha == 255)
            ++ink;
        }
      // A picture, not a speck: at least a tenth of its square is solid ink.
      const double side = std::min(rect.width(), rect.height());
      // For the 64 × 37.5 rectangle the side is 37.5, so more than 140.625 opaque pixels are
      // needed.
      EXPECT_GT(ink, side * side / 10) << icon.name << " in " << rect.width() << "x" << rect.height();
    }
}

// Compares each unordered pair once: skipping &a >= &b avoids comparing an icon with itself and
// repeating pairs in reverse.
TEST(IconPictures, EachIconIsItsOwnPicture) {
  for (const Icon& a : kIcons)
    for (const Icon& b : kIcons) {
      if (&a >= &b) continue;
      EXPECT_NE(painted(a, {18, 18, 64, 64}), painted(b, {18, 18, 64, 64})) << a.name << " " << b.name;
    }
}

// Zero or negative sizes and NaN or infinite coordinates must leave the canvas identical to a
// fresh, fully transparent one.
TEST(IconPictures, NothingForARectangleThatCannotHoldAPicture) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const QRectF rects[] = {{18, 18, 0, 64}, {18, 18, 64, -5}, {18, 18, nan, 64},
                          {18, 18, 64, inf}, {nan, 18, 64, 64}, {18, -inf, 64, 64}};
  for (const Icon& icon : kIcons)
    for (const QRectF& rect : rects) EXPECT_EQ(painted(icon, rect), canvas()) << icon.name;
}

// Sets a distinctive pen and brush with antialiasing off. After each paint, the transform, pen,
// brush and antialiasing hint must be back as they were.
TEST(IconPictures, LeaveThePainterAsTheyFoundIt) {
  const QPen pen(Qt::magenta, 3);
  for (const Icon& icon : kIcons) {
    QImage image = canvas();
    QPainter painter(&image);
    painter.setPen(pen);
    painter.setBrush(Qt::cyan);
    icon.paint(painter, {18, 18, 64, 64});
    EXPECT_TRUE(painter.worldTransform().isIdentity()) << icon.name;
    EXPECT_EQ(painter.pen(), pen) << icon.name;
    EXPECT_EQ(painter.brush(), QBrush(Qt::cyan)) << icon.name;
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing)) << icon.name;
  }
}

}  // namespace
