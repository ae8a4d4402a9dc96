#include "navigation/bar_picture.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/painting.h"

namespace barpicture {

void paintNavigationBar(QPainter& painter, const QRectF& rect) {
  if (!isPaintable(rect)) return;
  painter.save();
  painter.translate(rect.topLeft());
  painter.scale(rect.width() / kWidth, rect.height() / kHeight);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  for (const SquareColours& row : kSquareColours) {
    QLinearGradient gradient(0, kSquareTop, 0, kSquareTop + kSquareSide);
    gradient.setColorAt(0, QColor::fromRgba(row.top));
    gradient.setColorAt(1, QColor::fromRgba(row.bottom));
    painter.setBrush(gradient);
    const double half = kSquareSide / 2.0;
    for (int n = row.first; n <= row.last; ++n) {
      if (row.span == Span::RightHalf)
        painter.drawRect(QRectF(squareLeft(n) + half, kSquareTop, half, kSquareSide));
      else
        painter.drawRect(QRectF(squareLeft(n), kSquareTop, kSquareSide, kSquareSide));
    }
  }
  painter.restore();
}

}  // namespace barpicture
