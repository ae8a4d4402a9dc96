// What the pages draw, measured in pixels of an offscreen rendering: every
// optotype covers exactly its square, the Amsler grid exactly 100 mm, the
// about page's emblem is framed to its edges.
#include <QImage>
#include <gtest/gtest.h>

#include <string>

#include "accessories/amsler_pages.h"
#include "accessories/duochrome_page.h"
#include "charts/line_pages.h"
#include "languages/about_page.h"
#include "platform/controls.h"
#include "platform/image_list_picture.h"
#include "platform/page_control.h"
#include "window_fixture.h"

namespace {

QRect inPage(const QWidget* widget, const QWidget* page) {
  return QRect(widget->mapTo(page, QPoint(0, 0)), widget->size());
}

struct Calibration {
  const char* ratio;  // pixels per millimetre, as the file holds it
  int amslerSide;     // 100 mm in whole pixels
};

class PixelTest : public WindowFixture, public ::testing::WithParamInterface<Calibration> {
 protected:
  // Family 2, the E, saved as default with the screen data.
  void startAt(const char* ratio) { start(savedScreenFile(2500, ratio) + defaultFamilySection(2)); }
  QImage render(QWidget* page) { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_P(PixelTest, EachOptotypeCoversItsSquareExactly) {
  startAt(GetParam().ratio);
  for (int number = 1; number <= kLineCount; ++number) {
    const LinePage& line = window->linePages().page(number);
    const QImage image = render(line.page);
    for (ImageListPicture* picture : line.grid->findChildren<ImageListPicture*>()) {
      const QRect square = inPage(picture, line.page);
      if (square.isEmpty()) continue;
      // One pixel of margin all round: nothing may be drawn there.
      EXPECT_EQ(inkBox(image, square.adjusted(-1, -1, 1, 1)), square)
          << "line " << number << " " << picture->objectName().toStdString();
    }
  }
}

TEST_P(PixelTest, DuochromeOptotypesAndHalves) {
  startAt(GetParam().ratio);
  QWidget* page = window->PAGE_Miravanta->page(18);
  const QImage image = render(page);
  for (ImageListPicture* picture : page->findChildren<ImageListPicture*>()) {
    const QRect square = inPage(picture, page).intersected(inPage(picture->parentWidget()->parentWidget(), page));
    const QRect drawn = inkBox(image, square.adjusted(-1, -1, 1, 1));
    EXPECT_FALSE(drawn.isEmpty()) << picture->objectName().toStdString();
    EXPECT_TRUE(square.contains(drawn)) << picture->objectName().toStdString();
  }
  const int green = window->duochrome().green()->width();
  const int y = 10;  // above the lines
  EXPECT_EQ(QColor(image.pixel(green - 1, y)), QColor(0, 0x80, 0));
  EXPECT_EQ(QColor(image.pixel(green, y)), QColor(0xFF, 0, 0));
  EXPECT_EQ(QColor(image.pixel(page->width() - 1, y)), QColor(0xFF, 0, 0));
}

TEST_P(PixelTest, AmslerGridIsTheSizeOfItsControl) {
  startAt(GetParam().ratio);
  for (const AmslerPage* amsler : {&window->amsler().grid(), &window->amsler().scotoma()}) {
    QWidget* page = amsler->panel->parentWidget();
    const QImage image = render(page);
    const QRect picture = inPage(amsler->pictures[0], page);
    EXPECT_EQ(picture.size(), QSize(GetParam().amslerSide, GetParam().amslerSide));
    // The icon strip starts right under the picture, so no margin below it.
    EXPECT_EQ(inkBox(image, picture.adjusted(-2, -2, 2, 0)), picture);
    EXPECT_EQ(picture.top() + picture.height(), inPage(amsler->iconStrip, page).top());
  }
}

using AboutPixelTest = WindowFixture;

TEST_F(AboutPixelTest, EmblemFrameRunsToThePictureEdges) {
  start();
  const AboutPage& about = window->about();
  const QImage image = about.GRP_Ayuda->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect picture = inPage(about.IMG_Autor, about.GRP_Ayuda);
  ASSERT_EQ(picture.size(), QSize(154, 209));
  const std::string navy = "#1f3a68", card = "#f4f7fb";
  const auto at = [&](int x, int y) {
    return image.pixelColor(picture.topLeft() + QPoint(x, y)).name().toStdString();
  };
  // Along the straight sides, past the corners (rounded 11 px from the
  // picture's edges): the two outer rings are the border, the third the card.
  for (int x = 11; x < 143; ++x) {
    for (int y : {0, 1, 207, 208}) ASSERT_EQ(at(x, y), navy) << x << "," << y;
    for (int y : {2, 206}) ASSERT_EQ(at(x, y), card) << x << "," << y;
  }
  for (int y = 11; y < 198; ++y) {
    for (int x : {0, 1, 152, 153}) ASSERT_EQ(at(x, y), navy) << x << "," << y;
    for (int x : {2, 151}) ASSERT_EQ(at(x, y), card) << x << "," << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Calibrations, PixelTest,
                         ::testing::Values(Calibration{"3.49090909957886", 349}, Calibration{"4", 400},
                                           Calibration{"5.3", 530}));

}  // namespace
