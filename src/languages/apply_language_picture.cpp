#include "languages/apply_language_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/painting.h"

void paintApplyLanguage(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, QSizeF(64, 64));
  if (!box) return;

  // The globe: an ocean disc with its meridians and parallels.
  const QPointF centre(28, 28);
  const double radius = 24;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2A, 0x74, 0xC0));
  p.drawEllipse(centre, radius, radius);
  // A lighter cap where the light falls.
  p.setBrush(QColor(0x5C, 0xA4, 0xE4));
  p.drawEllipse(centre - QPointF(6, 6), radius * 0.6, radius * 0.6);

  // Opaque: a translucent pen on curves is many times slower to stroke.
  QPen grid(QColor(0xCF, 0xE6, 0xF8), 1.4);
  p.setPen(grid);
  p.setBrush(Qt::NoBrush);
  for (double rx : {radius * 0.45, radius * 0.85}) p.drawEllipse(centre, rx, radius);
  p.drawLine(QPointF(centre.x(), centre.y() - radius), QPointF(centre.x(), centre.y() + radius));
  for (double dy : {-12.0, 0.0, 12.0}) {
    const double half = std::sqrt(radius * radius - dy * dy);
    p.drawLine(QPointF(centre.x() - half, centre.y() + dy), QPointF(centre.x() + half, centre.y() + dy));
  }
  p.setPen(QPen(QColor(0x12, 0x3E, 0x70), 2));
  p.drawEllipse(centre, radius, radius);

  // The check mark on a white disc at the lower right.
  const QPointF badge(47, 47);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(0x2E, 0x9E, 0x3A));
  p.drawEllipse(badge, 14, 14);
  QPainterPath tick;
  tick.moveTo(badge + QPointF(-7, 0.5));
  tick.lineTo(badge + QPointF(-2, 6));
  tick.lineTo(badge + QPointF(8, -6));
  p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
}
