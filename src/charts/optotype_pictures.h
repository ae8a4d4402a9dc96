#pragma once
// The optotype picture list: 96 figures drawn from geometry at the exact size of
// the square they fill, on a transparent ground.
#include <QImage>
#include <QRectF>

class QPainter;

namespace optotypes {

constexpr int kPictureCount = 96;

// Paints picture `index` (0..95) so that it fills `square`; an index outside the
// list paints nothing. The painter's state is restored on return.
void paint(QPainter& painter, int index, const QRectF& square);

// The picture alone, side × side pixels, premultiplied ARGB on transparent.
QImage render(int index, int side);

}  // namespace optotypes
