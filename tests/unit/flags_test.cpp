// The language flags drawn by code.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>

#include "languages/flags.h"

namespace {

// Where the 30 × 20 flag stands in its 32 × 32 picture.
const QRect kFlagArea(1, 6, 30, 20);

TEST(LanguageFlags, FlagCentredOnTransparentMargins) {
  for (int language = 1; language <= 9; ++language) {
    const QImage image = languageFlag(language).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32)) << language;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const int alpha = qAlpha(image.pixel(x, y));
        if (kFlagArea.contains(x, y))
          ASSERT_EQ(alpha, 255) << language << " at " << x << "," << y;
        else
          ASSERT_EQ(alpha, 0) << language << " at " << x << "," << y;
      }
  }
}

TEST(LanguageFlags, SampleColours) {
  struct Case {
    int language;
    int x, y;
    QRgb colour;
  };
  const Case cases[] = {
      {1, 16, 16, qRgb(0xF1, 0xBF, 0x00)},  // Spain: the yellow middle band
      {1, 16, 8, qRgb(0xAA, 0x15, 0x1B)},   // and the red one above it
      {2, 16, 16, qRgb(0xC8, 0x10, 0x2E)},  // United Kingdom: the red cross
      {2, 8, 7, qRgb(0x01, 0x21, 0x69)},    // and the blue between diagonals
      {3, 5, 16, qRgb(0x00, 0x55, 0xA4)},   // France: blue, white, red
      {3, 16, 16, qRgb(0xFF, 0xFF, 0xFF)},
      {3, 27, 16, qRgb(0xEF, 0x41, 0x35)},
      {4, 16, 8, qRgb(0x00, 0x00, 0x00)},   // Germany: black, red, gold
      {4, 16, 16, qRgb(0xDD, 0x00, 0x00)},
      {4, 16, 23, qRgb(0xFF, 0xCE, 0x00)},
      {5, 5, 16, qRgb(0x00, 0x92, 0x46)},   // Italy: green, white, red
      {5, 16, 16, qRgb(0xFF, 0xFF, 0xFF)},
      {5, 27, 16, qRgb(0xCE, 0x2B, 0x37)},
      {6, 4, 16, qRgb(0x00, 0x66, 0x00)},   // Portugal: green, red, the disc on the border
      {6, 27, 16, qRgb(0xFF, 0x00, 0x00)},
      {6, 13, 16, qRgb(0xFF, 0xE9, 0x00)},
      {7, 16, 8, qRgb(0xFF, 0xFF, 0xFF)},   // Russia: white, blue, red
      {7, 16, 16, qRgb(0x00, 0x39, 0xA6)},
      {7, 16, 23, qRgb(0xD5, 0x2B, 0x1E)},
      {8, 25, 22, qRgb(0xEE, 0x1C, 0x25)},  // China: red field, the large star
      {8, 6, 11, qRgb(0xFF, 0xFF, 0x00)},
      {9, 3, 8, qRgb(0xC0, 0x1A, 0x24)},    // the Arabic banner's red
  };
  for (const Case& c : cases) {
    const QImage image = languageFlag(c.language).toImage();
    EXPECT_EQ(image.pixel(c.x, c.y), c.colour) << c.language << " at " << c.x << "," << c.y;
  }
}

TEST(LanguageFlags, ArabicBannerHasCrescentAndScript) {
  const QImage image = languageFlag(9).toImage();
  int red = 0, yellow = 0, black = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb p = image.pixel(x, y);
      red += p == qRgb(0xC0, 0x1A, 0x24);
      yellow += p == qRgb(0xFF, 0xD2, 0x00);
      black += p == qRgb(0x00, 0x00, 0x00);
    }
  EXPECT_GT(red, 300);  // mostly banner
  EXPECT_GT(yellow, 0);
  EXPECT_GT(black, 0);
}

TEST(LanguageFlags, NothingOutsideTheLanguages) {
  for (int language : {0, 10}) {
    EXPECT_TRUE(languageFlag(language).isNull()) << language;
    QImage canvas(32, 32, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
      QPainter painter(&canvas);
      paintLanguageFlag(painter, QRectF(kFlagArea), language);
    }
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(qAlpha(canvas.pixel(x, y)), 0) << language;
  }
}

}  // namespace
