/*
 * Draws the configuration page's pictures in fixed design coordinates. Each painter first sets up
 * a DesignBox over a 130 × 90 or 100 × 100 box and returns at once when it reports nothing to
 * draw, then paints plain shapes in that box's units. arrow adds the red double-headed arrows of
 * the screen and distance pictures.
 */
#include "config/config_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "platform/painting.h"

namespace configpictures {

namespace {

// Each drawing keeps its shape in its box, centred in the rectangle.
constexpr QSizeF kSquareBox(100, 100);
constexpr QSizeF kWideBox(130, 90);

// Draws the shaft and, at each end, two barbs reaching 6 units back along the line and 4 to either
// side; d is the unit direction and n its normal.
void arrow(QPainter& p, QPointF from, QPointF to) {
  p.drawLine(from, to);
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  for (const QPointF& tip : {to, from}) {
    const QPointF back = tip == to ? -d : d;
    p.drawLine(tip, tip + back * 6 + n * 4);
    p.drawLine(tip, tip + back * 6 - n * 4);
  }
}

}  // namespace

void paintScreen(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kWideBox);
  if (!box) return;
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 3));
  p.setBrush(QColor(0xDD, 0xEE, 0xFF));
  // A 90 × 58 monitor with neck and foot; the arrow spans the screen's width at y 37.
  p.drawRoundedRect(QRectF(20, 8, 90, 58), 4, 4);
  p.setBrush(QColor(0x30, 0x30, 0x40));
  p.drawRect(QRectF(58, 66, 14, 10));
  p.drawRoundedRect(QRectF(45, 76, 40, 5), 2, 2);
  p.setPen(QPen(Qt::red, 2));
  arrow(p, QPointF(26, 37), QPointF(104, 37));
}

void paintDistance(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kWideBox);
  if (!box) return;
  p.setPen(QPen(QColor(0x30, 0x30, 0x40), 3));
  QPainterPath eye;
  // An almond eye made from two quadratic curves meeting at x 6 and 38.
  eye.moveTo(6, 45);
  eye.quadTo(22, 28, 38, 45);
  eye.quadTo(22, 62, 6, 45);
  p.setBrush(Qt::white);
  p.drawPath(eye);
  p.setBrush(QColor(0x20, 0x60, 0xA0));
  p.drawEllipse(QPointF(22, 45), 6, 6);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(98, 14, 26, 62));
  p.setBrush(Qt::black);
  p.setPen(Qt::NoPen);
  // The first four bars make a large E on the chart, with two narrower bars below it.
  p.drawRect(QRectF(104, 22, 14, 4));
  p.drawRect(QRectF(104, 22, 4, 16));
  p.drawRect(QRectF(104, 29, 10, 3));
  p.drawRect(QRectF(104, 35, 14, 3));
  p.drawRect(QRectF(106, 48, 10, 3));
  p.drawRect(QRectF(107, 60, 8, 2));
  p.setPen(QPen(Qt::red, 2));
  // The arrow runs from beside the eye to the chart along y 80.
  arrow(p, QPointF(44, 80), QPointF(94, 80));
}

void paintCalculate(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kSquareBox);
  if (!box) return;
  p.setPen(QPen(QColor(0x20, 0x30, 0x50), 4));
  p.setBrush(QColor(0xE8, 0xEC, 0xF2));
  p.drawRoundedRect(QRectF(18, 6, 64, 88), 8, 8);
  p.setBrush(QColor(0x9F, 0xD8, 0x9F));
  p.drawRect(QRectF(28, 16, 44, 18));
  p.setPen(Qt::NoPen);
  // A 3 × 3 keypad on a 16 × 15 pitch; only the bottom-right key is red.
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      p.setBrush(col == 2 && row == 2 ? QColor(0xE0, 0x40, 0x30) : QColor(0x40, 0x50, 0x70));
      p.drawRoundedRect(QRectF(28 + col * 16, 44 + row * 15, 12, 11), 2, 2);
    }
}

void paintSave(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kSquareBox);
  if (!box) return;
  QPainterPath body;
  // The clipped top-right corner runs from 78, 10 to 90, 22.
  body.moveTo(10, 10);
  body.lineTo(78, 10);
  body.lineTo(90, 22);
  body.lineTo(90, 90);
  body.lineTo(10, 90);
  body.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1F, 0x4E, 0x9A));
  p.drawPath(body);
  p.setBrush(QColor(0xD8, 0xDE, 0xE8));
  p.drawRect(QRectF(26, 10, 44, 26));
  p.setBrush(QColor(0x1F, 0x4E, 0x9A));
  p.drawRect(QRectF(56, 14, 9, 18));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(20, 52, 60, 32));
}

void paintWarning(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kSquareBox);
  if (!box) return;
  QPainterPath triangle;
  triangle.moveTo(50, 8);
  triangle.lineTo(94, 88);
  triangle.lineTo(6, 88);
  triangle.closeSubpath();
  // Round caps and joins soften the triangle's corners under the 4-unit pen.
  p.setPen(QPen(QColor(0x50, 0x30, 0x00), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(0xFF, 0xC8, 0x20));
  p.drawPath(triangle);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x30, 0x20, 0x00));
  p.drawRoundedRect(QRectF(45, 34, 10, 32), 4, 4);
  p.drawEllipse(QPointF(50, 76), 6, 6);
}

}  // namespace configpictures
