// The application icon and the back-to-home symbol.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>

#include <algorithm>

#include "platform/program_icons.h"

namespace {

// The icon must hold exactly these seven square sizes. Their order does not matter, hence the
// sort, but applicationIconSizes() must list them in this ascending order.
TEST(IconApplication, CarriesEverySizeWithInk) {
  const QIcon icon = applicationIcon();
  ASSERT_FALSE(icon.isNull());
  QList<int> carried;
  for (QSize size : icon.availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    carried.append(size.width());
  }
  std::sort(carried.begin(), carried.end());
  const QList<int> sides{16, 24, 32, 48, 64, 128, 256};
  EXPECT_EQ(carried, sides);
  EXPECT_EQ(applicationIconSizes(), sides);

  for (int side : sides) {
    // Each size is rendered and checked. More than half of it must be opaque, but not all of it.
    // The top-left corner must be transparent, and there must be at least three distinct opaque
    // colours.
    const QImage image = icon.pixmap(side, side).toImage();
    ASSERT_EQ(image.size(), QSize(side, side)) << side;
    int opaque = 0;
    QSet<QRgb> colours;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        const QRgb p = image.pixel(x, y);
        if (qAlpha(p) == 255) {
          ++opaque;
          colours.insert(p);
        }
      }
    // Mostly ink, with its corners rounded off, in more than one colour.
    EXPECT_GT(opaque, side * side / 2) << side;
    EXPECT_LT(opaque, side * side) << side;
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << side;
    EXPECT_GE(colours.size(), 3) << side;
  }
}

TEST(IconHome, StaysInsideItsRectangle) {
  // The footer's 68 × 64, the stored 128 × 128, and shapes far from square.
  const QRect rects[] = {{11, 7, 68, 64}, {3, 5, 128, 128}, {20, 9, 30, 90}, {6, 40, 200, 50}, {1, 2, 16, 16}};
  for (const QRect& rect : rects) {
    // The canvas reaches past the rectangle's right and bottom edges, so ink straying there is
    // caught as well as ink above or to the left.
    QImage canvas(rect.right() + 15, rect.bottom() + 12, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
      QPainter painter(&canvas);
      paintHomeSymbol(painter, QRectF(rect));
    }
    int ink = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        const QRgb p = canvas.pixel(x, y);
        if (!rect.contains(x, y)) {
          ASSERT_EQ(qAlpha(p), 0) << x << "," << y << " outside " << rect.width() << "x" << rect.height();
          continue;
        }
        // Only pixels at least half opaque count as ink, and each one must be dark in red and
        // green.
        if (qAlpha(p) < 128) continue;
        ++ink;
        EXPECT_LT(qRed(p), 0x80);
        EXPECT_LT(qGreen(p), 0x80);
      }
    // An outline: clearly there, but far from filling its square.
    const int a = std::min(rect.width(), rect.height());
    // Example: for 68 × 64, a is 64, so with integer division the ink must be more than 341 and
    // fewer than 2048 pixels.
    EXPECT_GT(ink, a * a / 12) << rect.width() << "x" << rect.height();
    EXPECT_LT(ink, a * a / 2) << rect.width() << "x" << rect.height();
  }
}

// A valid size yields a pixmap of exactly that size with a transparent corner, while a zero or
// negative size yields a null pixmap.
TEST(IconHome, RenderedAloneOrNotAtAll) {
  const QPixmap pixmap = renderHomeSymbol(QSize(68, 64));
  EXPECT_EQ(pixmap.size(), QSize(68, 64));
  EXPECT_EQ(qAlpha(pixmap.toImage().pixel(0, 0)), 0);
  EXPECT_TRUE(renderHomeSymbol(QSize(0, 64)).isNull());
  EXPECT_TRUE(renderHomeSymbol(QSize(-3, -3)).isNull());
}

}  // namespace
