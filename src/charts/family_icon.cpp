/*
 * Draws a family icon: a non-negative picture fills the square. Otherwise the colour squares fill
 * its quadrants two per row, each grown on every edge by a quarter of its side, so they overlap.
 */
#include "charts/family_icon.h"

#include "charts/optotype_pictures.h"

void paintFamilyIcon(QPainter& painter, const QRectF& square, int picture) {
  if (picture >= 0) {
    optotypes::paint(painter, picture, square);
    return;
  }
  const double half = square.width() / 2.0;
  for (int i = 0; i < optotypes::kOrientations; ++i)
    optotypes::paint(painter, optotypes::kColourSquares + i,
                     QRectF(square.left() + (i % 2) * half, square.top() + (i / 2) * half, half, half)
                         .adjusted(-half * 0.25, -half * 0.25, half * 0.25, half * 0.25));
}
