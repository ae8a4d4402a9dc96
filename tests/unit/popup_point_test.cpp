// Where the popup notifier goes: half the window's client size, as a screen
// point, kept on the screen.
#include <gtest/gtest.h>

#include "platform/popup_notifier.h"

namespace {

TEST(PopupPoint, HalfTheClientSizeHalvesToEven) {
  struct Case {
    QSize client;
    QPoint point;
  } cases[] = {{{1280, 800}, {640, 400}}, {{1281, 801}, {640, 400}}, {{1283, 803}, {642, 402}},
               {{0, 0}, {0, 0}},          {{1, 3}, {0, 2}}};
  for (const Case& c : cases) EXPECT_EQ(popupPoint(c.client), c.point) << c.client.width();
}

TEST(PopupPoint, KeptOnTheScreen) {
  const QSize popup(325, 110);
  struct Case {
    QPoint point;
    QSize screen;
    QPoint topLeft;
  } cases[] = {
      {{640, 400}, {1920, 1080}, {640, 400}},
      {{640, 400}, {1024, 768}, {640, 400}},
      {{640, 400}, {800, 600}, {315, 400}},
      // Just fitting is no passing.
      {{640, 400}, {965, 510}, {640, 400}},
      {{640, 400}, {964, 509}, {315, 290}},
      {{100, 50}, {300, 100}, {0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(popupTopLeft(c.point, popup, c.screen), c.topLeft) << c.screen.width() << " x " << c.screen.height();
}

TEST(PopupPoint, NeverWiderThanTheScreenLessTen) {
  EXPECT_EQ(popupSize(1920), QSize(325, 110));
  EXPECT_EQ(popupSize(335), QSize(325, 110));
  EXPECT_EQ(popupSize(300), QSize(290, 110));
}

}  // namespace
