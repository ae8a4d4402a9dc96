#include "platform/painting.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

bool isPaintable(const QRectF& rect) {
  return rect.isValid() && std::isfinite(rect.left()) && std::isfinite(rect.top()) &&
         std::isfinite(rect.width()) && std::isfinite(rect.height()) && std::isfinite(rect.right()) &&
         std::isfinite(rect.bottom());
}

void enterDesignBox(QPainter& painter, const QRectF& rect, QSizeF box) {
  const double scale = std::min(rect.width() / box.width(), rect.height() / box.height());
  painter.translate(rect.center());
  painter.scale(scale, scale);
  painter.translate(-box.width() / 2, -box.height() / 2);
  painter.setRenderHint(QPainter::Antialiasing, true);
}

QImage renderPicture(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint,
                     const QColor& ground) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(ground);
  {
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return image;
}
