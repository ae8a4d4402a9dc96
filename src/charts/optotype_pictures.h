#pragma once
// The optotype picture list: 96 figures drawn from geometry at the exact size of
// the square they fill, on a transparent ground.
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <thread>
#include <vector>

#include "charts/picture_list.h"

class QPainter;

namespace optotypes {

// Paints picture `index` (0..95) so that it fills `square`; an index outside the
// list paints nothing. The painter's state is restored on return.
void paint(QPainter& painter, int index, const QRectF& square);

// The outline of picture `index` in design units (a square of art::kSide),
// built the first time it is asked for; empty for the colour squares.
const QPainterPath& outline(int index);
// The picture of a sans-serif capital A–Z (W has none: that of V).
int sansLetterPicture(char letter);

// Builds the outlines of `pictures` on a thread of its own, so that they are
// ready when they are first painted instead of costing that paint their
// time; an outline asked for meanwhile waits for its building. The
// destructor waits for the thread.
class OutlineBuilder {
 public:
  explicit OutlineBuilder(std::vector<int> pictures);
  ~OutlineBuilder();
  OutlineBuilder(const OutlineBuilder&) = delete;
  OutlineBuilder& operator=(const OutlineBuilder&) = delete;

 private:
  std::thread thread_;
};

// The picture alone, side × side pixels, premultiplied ARGB on transparent.
QImage render(int index, int side);

}  // namespace optotypes
