#pragma once
// The pictures of the three astigmatism pages, drawn by geometry so that they
// stay sharp at any size and, for the two figures, at any angle.
#include <QRectF>

class QPainter;

namespace astigmatism {

// The figures keep their own size, centred in whatever rectangle they get.
constexpr double kMaddoxFigureSide = 290;
constexpr double kRaubitscheckArrowSide = 587;

// Each painter below draws nothing for an empty or non-finite rectangle and
// restores the painter's state. The dial and the two scales are round and fill
// the largest square centred in `rect`; the dial alone paints a white ground
// over the whole rectangle, the rest draw on whatever ground is there.

// The astigmatic dial: 24 black spokes every 15° round a black disc, red axis
// numbers on the inner ring with the green axis at right angles beside each,
// and the clock hours in blue Roman numerals on the outer ring.
void paintAstigmaticDial(QPainter& painter, const QRectF& rect);

// The Maddox V scale: 17 spokes every 15° over the upper 240° with the dial's
// red and green numbers, round a light grey disc that the figure turns on.
void paintMaddoxScale(QPainter& painter, const QRectF& rect);

// The Maddox V figure, kMaddoxFigureSide square, turned clockwise by
// `angleDegrees` about the centre of `rect`: two nested chevrons pointing up,
// a dot under their apex, vertical lines in a square at the lower left and
// horizontal lines in one at the lower right. A non-finite angle draws nothing.
void paintMaddoxFigure(QPainter& painter, const QRectF& rect, double angleDegrees);

// The Raubitscheck scale: a tick every 5°, the dial's red numbers every 15°,
// a central dot.
void paintRaubitscheckScale(QPainter& painter, const QRectF& rect);

// The Raubitscheck arrow, kRaubitscheckArrowSide square, turned clockwise by
// `angleDegrees` about the centre of `rect`: a thin circle, two curves rising
// from its lower left and lower right to a small arrowhead at the top, a
// dotted cross and a central dot. A non-finite angle draws nothing.
void paintRaubitscheckArrow(QPainter& painter, const QRectF& rect, double angleDegrees);

}  // namespace astigmatism
