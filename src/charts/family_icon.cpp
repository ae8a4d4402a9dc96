#include "charts/family_icon.h"

#include "charts/optotype_pictures.h"

namespace {
constexpr int kIconSide = 64;
}  // namespace

void paintFamilyIcon(QPainter& painter, const QRectF& rect, int picture) {
  const QRectF square(rect.center().x() - kIconSide / 2.0, rect.center().y() - kIconSide / 2.0,
                      kIconSide, kIconSide);
  if (picture >= 0) {
    optotypes::paint(painter, picture, square);
    return;
  }
  const double half = kIconSide / 2.0;
  for (int i = 0; i < 4; ++i)
    optotypes::paint(painter, 41 + i,
                     QRectF(square.left() + (i % 2) * half, square.top() + (i / 2) * half, half, half)
                         .adjusted(-half * 0.25, -half * 0.25, half * 0.25, half * 0.25));
}
