// A group's frame is drawn from rectangles and four clipped corners; every
// pixel must be the one that the whole antialiased rounded rectangle gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/controls.h"

namespace {

// The frame as a path: a grey line on the half-pixel inside `frame`, corners
// of radius 4.
void referenceFrame(QPainter& painter, const QRect& frame, const QColor& fill) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(0x80, 0x80, 0x80));
  painter.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
  painter.drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

QImage drawn(QSize size, const QColor& ground, const QRegion& clip,
             const std::function<void(QPainter&)>& paint) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(ground);
  QPainter painter(&image);
  if (!clip.isEmpty()) painter.setClipRegion(clip);
  paint(painter);
  return image;
}

TEST(GroupFrame, EveryPixelAsTheAntialiasedPath) {
  struct Case {
    QSize image;
    QRect frame;
    QColor fill;
    QColor ground;
    QRegion clip;  // a repaint of part of the group; empty: the whole
  } cases[] = {
      {{1232, 130}, {0, 12, 1232, 118}, {}, Qt::white, {}},                               // home page group
      {{1242, 169}, {0, 12, 1242, 157}, QColor(0xC0, 0xC0, 0xC0), Qt::white, {}},         // screen group
      {{1113, 105}, {0, 12, 1113, 93}, QColor(0xF0, 0xF0, 0xF0), QColor(255, 244, 210), {}},  // chooser
      {{300, 130}, {0, 12, 300, 118}, QColor(255, 244, 210), Qt::white, {290, 100, 40, 40}},  // a corner's repaint
      {{300, 130}, {0, 12, 300, 118}, QColor(255, 244, 210), Qt::white, {3, 10, 120, 20}},    // across the top run
      {{300, 130}, {0, 12, 300, 118}, QColor(0xC0, 0xC0, 0xC0), Qt::white,                    // labels changing texts
       QRegion(2, 8, 60, 17) + QRegion(250, 20, 70, 30) + QRegion(100, 60, 68, 17) + QRegion(0, 110, 40, 20)},
      {{40, 40}, {5, 9, 13, 12}, Qt::yellow, Qt::white, {}},                               // just room for the corners
      {{40, 40}, {5, 9, 11, 30}, Qt::yellow, Qt::white, {}},                               // too narrow for them
      {{40, 40}, {2, 2, 30, 3}, {}, Qt::white, {}},                                        // too low for them
  };
  for (const Case& c : cases) {
    const QImage expected =
        drawn(c.image, c.ground, c.clip, [&](QPainter& p) { referenceFrame(p, c.frame, c.fill); });
    const QImage actual = drawn(c.image, c.ground, c.clip, [&](QPainter& p) {
      p.setRenderHint(QPainter::Antialiasing);
      paintGroupFrame(p, c.frame, c.fill);
    });
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y)
      for (int x = 0; x < expected.width(); ++x) differing += expected.pixel(x, y) != actual.pixel(x, y);
    EXPECT_EQ(differing, 0) << c.frame.width() << " x " << c.frame.height() << " at " << c.frame.x() << ", "
                            << c.frame.y();
  }
}

}  // namespace
