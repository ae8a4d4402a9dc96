/*
 * Helpers for drawing in fixed design units. isPaintable screens a target rectangle, DesignBox
 * maps a design box onto it for one scope, and renderPicture draws into a new image.
 */
#include "platform/painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

bool isPaintable(const QRectF& rect) {
  return rect.isValid() && std::isfinite(rect.left()) && std::isfinite(rect.top()) &&
         std::isfinite(rect.width()) && std::isfinite(rect.height()) && std::isfinite(rect.right()) &&
         std::isfinite(rect.bottom());
}

DesignBox::DesignBox(QPainter& painter, const QRectF& rect, QSizeF box)
    : painter_(painter), open_(isPaintable(rect) && !box.isEmpty()) {
  if (!open_) return;
  painter_.save();
  // The smaller ratio keeps the whole box inside: a 200×100 rect with a 20×20 box gives scale
  // min(10, 5) = 5.
  const double scale = std::min(rect.width() / box.width(), rect.height() / box.height());
  painter_.translate(rect.center());
  painter_.scale(scale, scale);
  // Applied to points in reverse, these steps put the box's centre on the rect's centre; in that
  // example the box covers x 50 to 150, y 0 to 100.
  painter_.translate(-box.width() / 2, -box.height() / 2);
  painter_.setRenderHint(QPainter::Antialiasing, true);
}

DesignBox::~DesignBox() {
  if (open_) painter_.restore();
}

QImage renderPicture(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint,
                     const QColor& ground) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(ground);
  {
    // The painter has its own scope so that it ends before the image is returned.
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return image;
}
