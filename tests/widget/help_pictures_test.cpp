// The committed help pictures are what the picture tool draws from the
// program as it is now: a page that changed without its help being drawn
// again fails here. Regenerate with build/tools/help_pictures.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "help_pictures/help_picture_render.h"
#include "test_support.h"

namespace {

// Antialiasing may differ by a few levels; a changed page differs by far more.
constexpr int kChannelTolerance = 24;
constexpr double kDifferingShare = 0.0005;

struct Difference {
  int pixels = 0;
  QRect box;
};

Difference compare(const QImage& a, const QImage& b) {
  Difference d;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      const int most =
          std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
      if (most <= kChannelTolerance) continue;
      ++d.pixels;
      d.box |= QRect(x, y, 1, 1);
    }
  return d;
}

TEST(HelpPictures, CommittedPicturesAreWhatTheToolDrawsNow) {
  ScopedWorkingDirectory dir;
  const HelpPictures drawn = renderHelpPictures();
  for (int i = 0; i < kHelpSheetCount; ++i) {
    const QImage committed = QImage(QString::fromLatin1(kHelpSheets[i].asset)).convertToFormat(QImage::Format_RGB32);
    const QImage now = drawn.images[i].convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(committed.size(), QSize(945, 529)) << kHelpSheets[i].asset;
    ASSERT_EQ(now.size(), QSize(945, 529)) << kHelpSheets[i].asset;
    const Difference d = compare(committed, now);
    EXPECT_LE(d.pixels, kDifferingShare * 945 * 529)
        << kHelpSheets[i].asset << ": " << d.pixels << " pixels differ within (" << d.box.x() << ", " << d.box.y()
        << ", " << d.box.width() << " x " << d.box.height() << "); run build/tools/help_pictures";
  }
}

}  // namespace
