// What the astigmatism figures and the near cards draw in the window, measured
// in pixels of an offscreen rendering on white.
#include <QImage>
#include <QSlider>
#include <gtest/gtest.h>

#include <cmath>

#include "accessories/astigmatism_pages.h"
#include "accessories/chart_letters.h"
#include "accessories/near_cards.h"
#include "platform/controls.h"
#include "platform/rotating_picture.h"
#include "config/configuration.h"
#include "window_fixture.h"

namespace {

// The control and everything on it, over white.
QImage render(QWidget* widget) {
  QImage image(widget->size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

bool isDark(QRgb c) { return qGray(c) < 128; }

using AccessoryPixels = WindowFixture;

// The pixel at `radius` from the centre of a 620 px figure, `degrees`
// anticlockwise from the right.
QPoint onFigure(double radius, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {int(std::floor(310 + radius * std::cos(a))), int(std::floor(310 - radius * std::sin(a)))};
}

TEST_F(AccessoryPixels, DialShowsSpokesEvery15DegreesAndTheRed90AtTheTop) {
  start(savedScreenFile());
  const QImage dial = render(window->astigmatism().IMG_Esfera_Astigmatica);
  ASSERT_EQ(dial.size(), QSize(620, 620));
  for (int spoke = 0; spoke < 360; spoke += 15) {
    EXPECT_TRUE(isDark(dial.pixel(onFigure(120, spoke)))) << "spoke " << spoke;
    EXPECT_EQ(dial.pixel(onFigure(120, spoke + 7.5)), qRgb(255, 255, 255)) << "between " << spoke;
  }
  int red = 0;
  for (int y = 92; y <= 125; ++y)
    for (int x = 285; x <= 335; ++x) {
      const QRgb p = dial.pixel(x, y);
      red += qRed(p) > 170 && qGreen(p) < 90 && qBlue(p) < 90;
    }
  EXPECT_GT(red, 20) << "the red 90 above the centre";
}

// Where the Maddox figure reaches farthest from its centre on one side, and
// the mean place of its ink along that edge.
struct Edge {
  int reach;
  double along;
};

Edge topEdge(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    double sum = 0, count = 0;
    for (int x = 0; x < image.width(); ++x)
      if (isDark(image.pixel(x, y))) sum += x + 0.5, ++count;
    if (count > 0) return {310 - y, sum / count};
  }
  return {0, -1};
}

Edge rightEdge(const QImage& image) {
  for (int x = image.width() - 1; x >= 0; --x) {
    double sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y)
      if (isDark(image.pixel(x, y))) sum += y + 0.5, ++count;
    if (count > 0) return {x - 310, sum / count};
  }
  return {0, -1};
}

TEST_F(AccessoryPixels, MaddoxChevronsPointUpUprightAndRightAtAQuarterTurn) {
  start(savedScreenFile());
  AstigmatismPages& pages = window->astigmatism();
  const Edge up = topEdge(render(pages.IMG_Astigmatismo_Maddox_V_Interno));
  EXPECT_NEAR(up.along, 310, 3.0);
  EXPECT_GT(up.reach, 120);
  EXPECT_LE(up.reach, 145);

  pages.TRACK_Astigmatismo_Maddox_V_Angulo->setValue(210);  // angle 90
  const Edge right = rightEdge(render(pages.IMG_Astigmatismo_Maddox_V_Interno));
  EXPECT_NEAR(right.along, 310, 3.0);
  EXPECT_GT(right.reach, 120);
  EXPECT_LE(right.reach, 145);
}

// The rows of ink inside `area`, as a top and bottom; {-1, -1} if none.
std::pair<int, int> inkRows(const QImage& image, const QRect& area) {
  int top = -1, bottom = -1;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 250) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  return {top, bottom};
}

int darkestIn(const QImage& image, const QRect& area) {
  int darkest = 255;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) darkest = std::min(darkest, qGray(image.pixel(x, y)));
  return darkest;
}

struct Calibration {
  const char* ratio;
  int distance;
};

class NearCardPixels : public WindowFixture, public ::testing::WithParamInterface<Calibration> {};

TEST_P(NearCardPixels, EveryLetterRowHasInkExactlyItsHeight) {
  start(savedScreenFile(GetParam().distance, GetParam().ratio));
  const NearCards& cards = window->nearCards();
  const QImage card = render(cards.PAN_Cerca_Letrado);
  const int heights[14] = {4, 5, 7, 8, 11, 13, 16, 21, 27, 33, 43, 53, 67, 84};
  // Rows L009, L011, L014 and L016 are disabled in the design.
  const bool enabled[14] = {true, true, true, true, true, false, true, false, true, true, false, true, false, true};
  for (int i = 0; i < 14; ++i) {
    const ChartLetters* letters = cards.letterRows[i].content;
    const QWidget* row = cards.letterRows[i].row;
    SCOPED_TRACE(letters->objectName().toStdString());
    const QRect square(letters->mapTo(cards.PAN_Cerca_Letrado, QPoint(0, 0)), letters->size());
    // The whole height of the row, one pixel beyond the letters on each side.
    const QRect search(square.left() - 1, row->y(), square.width() + 2, row->height());
    const auto [top, bottom] = inkRows(card, search);
    EXPECT_EQ(bottom - top + 1, heights[i]);
    EXPECT_EQ(top, square.top());
    // Four letters of h × h, two half-letter blanks between each: ink in every
    // letter's square and none in the gaps.
    const int h = heights[i];
    for (int k = 0; k < 4; ++k) {
      const int left = square.left() + 2 * h * k;
      EXPECT_LT(darkestIn(card, QRect(left, square.top(), h, h)), 250) << "letter " << k;
      if (k < 3) {
        EXPECT_EQ(darkestIn(card, QRect(left + h, square.top(), h, h)), 255) << "gap " << k;
      }
    }
    // Enabled rows are black; disabled ones in the platform's disabled text
    // colour, the light grey #BEBEBE.
    EXPECT_EQ(letters->isEnabled(), enabled[i]);
    EXPECT_NEAR(darkestIn(card, square), enabled[i] ? 0 : 190, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Calibrations, NearCardPixels,
                         ::testing::Values(Calibration{"3.49090909957886", 2500}, Calibration{"5.3", 6000}));

TEST_F(AccessoryPixels, NearCardsLookTheSameAtEveryCalibration) {
  start(savedScreenFile());
  const QImage readingA = render(window->nearCards().PAN_Cerca);
  const QImage lettersA = render(window->nearCards().PAN_Cerca_Letrado);
  start(savedScreenFile(6000, "5.3"));
  EXPECT_TRUE(readingA == render(window->nearCards().PAN_Cerca));
  EXPECT_TRUE(lettersA == render(window->nearCards().PAN_Cerca_Letrado));
  // And the reading card does show its lines.
  EXPECT_LT(darkestIn(readingA, readingA.rect()), 60);
}

}  // namespace
