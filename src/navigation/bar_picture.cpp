/*
 * Paints the navigation bar: a gradient square over each page indicator, coloured by the page's
 * group.
 */
#include "navigation/bar_picture.h"

#include <QLinearGradient>
#include <QPainter>

#include "platform/painting.h"

namespace barpicture {

void paintNavigationBar(QPainter& painter, const QRectF& rect) {
  if (!isPaintable(rect)) return;
  painter.save();
  painter.translate(rect.topLeft());
  // Everything below is drawn in 600 × 25 design units. For example, a 1200 × 50 rectangle scales
  // by 2 on each axis.
  painter.scale(rect.width() / kWidth, rect.height() / kHeight);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  const auto paintSquare = [&painter](int pageIndex, const SquareColours& colours) {
    // The gradient runs top to bottom across the square only, in design units.
    QLinearGradient gradient(0, kSquareTop, 0, kSquareTop + kSquareSide);
    gradient.setColorAt(0, QColor::fromRgba(colours.top));
    gradient.setColorAt(1, QColor::fromRgba(colours.bottom));
    painter.setBrush(gradient);
    const double left = squareLeft(indicatorOfPage(pageIndex));
    const double half = kSquareSide / 2.0;
    if (colours.span == Span::RightHalf)
      painter.drawRect(QRectF(left + half, kSquareTop, half, kSquareSide));
    else
      painter.drawRect(QRectF(left, kSquareTop, kSquareSide, kSquareSide));
  };
  // Duochrome pages are painted twice: whole in green, then red on the right half.
  for (const SquareColours& row : kSquareColours)
    for (int p = firstPageOf(row.group); p <= lastPageOf(row.group); ++p) paintSquare(p, row);
  // This square is painted last, so it covers the teal that the Lines row gave the second line
  // page.
  paintSquare(kDarkerSquarePage, kDarkerSquareColours);
  painter.restore();
}

}  // namespace barpicture
