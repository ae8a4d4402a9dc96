// The measure of where two images differ, which the pixel tests compare
// screenshots and pictures with: a difference of size is a difference too,
// never a compare of the part the two have in common.
#include <gtest/gtest.h>

#include <QImage>

#include "test_support.h"

namespace {

QImage filled(QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

TEST(ImageDifference, CountsThePixelsThatDifferBeyondTheTolerance) {
  const QImage grey = filled({6, 4}, qRgb(100, 100, 100));
  QImage marked = grey;
  marked.setPixel(1, 2, qRgb(130, 100, 100));
  marked.setPixel(4, 3, qRgb(100, 100, 90));
  struct Case {
    int tolerance;
    int pixels;
    QRect box;
  } cases[] = {{0, 2, QRect(1, 2, 4, 2)}, {10, 1, QRect(1, 2, 1, 1)}, {30, 0, QRect()}};
  for (const Case& c : cases) {
    const ImageDifference d = imageDifference(grey, marked, c.tolerance);
    EXPECT_EQ(d.pixels, c.pixels) << "tolerance " << c.tolerance;
    EXPECT_EQ(d.box, c.box) << "tolerance " << c.tolerance;
  }
  EXPECT_EQ(imageDifference(grey, grey).pixels, 0);
}

TEST(ImageDifference, ImagesOfTwoSizesDifferEverywhere) {
  const QRgb grey = qRgb(100, 100, 100);
  // The same colour all over, so only the sizes tell the images apart.
  struct Case {
    QSize a, b;
    int pixels;
    QRect box;
  } cases[] = {
      {{6, 4}, {7, 4}, 28, QRect(0, 0, 7, 4)},   // one column more
      {{6, 4}, {6, 3}, 24, QRect(0, 0, 6, 4)},   // one row less
      {{6, 4}, {4, 6}, 36, QRect(0, 0, 6, 6)},   // turned
      {{6, 4}, {0, 0}, 24, QRect(0, 0, 6, 4)},   // against an image that is missing
  };
  for (const Case& c : cases) {
    const QImage a = filled(c.a, grey);
    const QImage b = c.b.isEmpty() ? QImage() : filled(c.b, grey);
    for (const bool swapped : {false, true}) {
      const ImageDifference d = swapped ? imageDifference(b, a, 255) : imageDifference(a, b, 255);
      EXPECT_EQ(d.pixels, c.pixels) << c.b.width() << " x " << c.b.height() << (swapped ? " first" : " second");
      EXPECT_EQ(d.box, c.box) << c.b.width() << " x " << c.b.height() << (swapped ? " first" : " second");
    }
  }
}

}  // namespace
