/*
 * Builds letter and digit optotypes as filled outlines on a square whose coordinates run from 0 to
 * 5. Each builder combines boxes, disks, polygons and stroked centre-lines through Shape's add,
 * cut and keepOnly, and the public functions pick a builder by letter or digit and return its
 * designPath. Sans-serif capitals use one-unit strokes, and the serif set adds half-unit slabs to
 * similar skeletons. Digits are drawn four units wide and shifted to the middle, and nine is six
 * turned.
 */
#include "charts/art/glyphs.h"

#include <QTransform>

#include <cmath>

#include "charts/art/shape.h"

namespace optotypes::art {
namespace {

using P = QPointF;

constexpr double kSerif = 0.5;  // thickness of a serif slab, in units

QPainterPath translated(const QPainterPath& path, double dx, double dy) {
  return QTransform::fromTranslate(dx, dy).map(path);
}

// The right half of an ellipse, as an exact curve.
QPainterPath rightHalfOval(double cx, double cy, double rx, double ry) {
  QPainterPath path;
  path.moveTo(cx, cy - ry);
  // From 90° (the top), a −180° sweep runs clockwise through the rightmost point to the bottom;
  // closing the subpath adds the vertical diameter as the flat left side.
  path.arcTo(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry), 90, -180);
  path.closeSubpath();
  path.setFillRule(Qt::WindingFill);
  return path;
}

// A sector reaching far beyond the square, between two angles (Qt convention).
QPainterPath wedge(double cx, double cy, double fromDeg, double toDeg) {
  QPainterPath path;
  path.moveTo(cx, cy);
  // Eight chords suffice: at radius 20 every chord lies far outside the square, so inside it only
  // the two straight sides count.
  const int steps = 8;
  for (int i = 0; i <= steps; ++i) {
    const double a = (fromDeg + (toDeg - fromDeg) * i / steps) * M_PI / 180.0;
    // y is subtracted because y grows downwards, so positive angles turn anticlockwise, as in Qt's
    // arc calls.
    path.lineTo(cx + 20 * std::cos(a), cy - 20 * std::sin(a));
  }
  path.closeSubpath();
  path.setFillRule(Qt::WindingFill);
  return path;
}

Shape ring(double cx, double cy, double outer, double inner) {
  Shape s;
  s.add(disk(cx, cy, outer)).cut(disk(cx, cy, inner));
  return s;
}

// A bowl open on the left: bars one unit thick along y0 and y1 from x0, joined
// on the right by a half ellipse that reaches xr. The ink and the counter come
// apart so that a letter with two bowls can cut both counters last: a counter
// edge lying on another part's outer edge can make the union drop the counter.
struct Bowl {
  double x0, y0, y1, xr, rx;
  // With the default, the counter starts a unit left of x0, past the bowl's own ink, so bowl()
  // alone is open on the left until a stem is added.
  double counterLeft = x0 - 1;  // where the counter begins: the stem's inner edge
  double ry() const { return (y1 - y0) / 2; }
  double yc() const { return (y0 + y1) / 2; }
  // Centring the half ellipse rx left of xr puts its rightmost point on xr; D's bowl (0.5, 0, 5,
  // 5, 2.3) gives xc 2.7, yc 2.5 and ry 2.5.
  double xc() const { return xr - rx; }
  Shape ink() const {
    Shape s;
    s.add(box(x0, y0, xc(), y1)).add(rightHalfOval(xc(), yc(), rx, ry()));
    return s;
  }
  Shape counter() const {
    Shape s;
    // Shrinking the bars and the half ellipse by one unit leaves ink one unit thick; for D the
    // counter ellipse has radii 1.3 and 1.5.
    s.add(box(counterLeft, y0 + 1, xc(), y1 - 1)).add(rightHalfOval(xc(), yc(), rx - 1, ry() - 1));
    return s;
  }
};

Shape bowl(double x0, double y0, double y1, double xr, double rx) {
  const Bowl b{x0, y0, y1, xr, rx};
  Shape s = b.ink();
  s.cut(b.counter());
  return s;
}

// A stem with two bowls on its right, the lower one reaching the full width.
Shape stemWithTwoBowls(double stemLeft, double upperRight, double upperRx, double lowerRx) {
  // The upper bowl spans y 0 to 3 and the lower 2 to 5, so their inner bars coincide between y 2
  // and 3 as the middle bar; x0 is the stem's centre.
  const Bowl upper{stemLeft + 0.5, 0, 3, upperRight, upperRx, stemLeft + 1};
  const Bowl lower{stemLeft + 0.5, 2, 5, 5, lowerRx, stemLeft + 1};
  Shape s;
  s.add(box(stemLeft, 0, stemLeft + 1, 5)).add(upper.ink()).add(lower.ink());
  // Counters are cut after all the ink so that neither bowl's bars refill the other's counter.
  s.cut(upper.counter()).cut(lower.counter());
  return s;
}

// The two-bowl centre-line of S: an upper ellipse turning anticlockwise into
// a lower one turning clockwise, meeting at the middle bar.
QPainterPath sCentreLine(double upperStart, double lowerEnd) {
  QPainterPath path;
  const QRectF upper(0.5, 0.5, 4, 2), lower(0.5, 2.5, 4, 2);
  // Both ellipses (radii 2 and 1) are inset half a unit so a one-unit stroke reaches 0 and 5; they
  // touch at (2.5, 2.5).
  path.arcMoveTo(upper, upperStart);
  path.arcTo(upper, upperStart, 270 - upperStart);
  // Subtracting 450 (90 + 360) turns the end angle into a clockwise sweep from the lower top: S's
  // 208 gives −242, mirroring the upper sweep of 242 through the centre.
  path.arcTo(lower, 90, lowerEnd - 450);
  return path;
}

// ---- sans-serif capitals: strokes of one unit, no serifs ----

Shape sansA() {
  // Legs along lines of slope 0.4 (dx per dy); a leg one unit thick is
  // 1.077 units wide measured across.
  const double w = std::sqrt(1 + 0.4 * 0.4);
  // The inner leg edges start w in from the base corners and rise at slope 0.4 to x 2.5: apex = 5
  // − (2.5 − 1.077) / 0.4 ≈ 1.44.
  const double apex = 5 - (2.5 - w) / 0.4;
  Shape s;
  s.add(polygon({P(2, 0), P(3, 0), P(5, 5), P(0, 5)}));
  s.cut(polygon({P(2.5, apex), P(5 - w, 5), P(w, 5)}));
  // The crossbar is wider than the counter and is clipped back to the outer outline.
  s.add(box(0.9, 3, 4.1, 4)).keepOnly(polygon({P(2, 0), P(3, 0), P(5, 5), P(0, 5)}));
  return s;
}

Shape sansB() {
  return stemWithTwoBowls(0, 4.6, 1.5, 1.5);
}

Shape sansC() {
  Shape s = ring(2.5, 2.5, 2.5, 1.5);
  s.cut(wedge(2.5, 2.5, -38, 38));
  return s;
}

Shape sansD() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(bowl(0.5, 0, 5, 5, 2.3));
  return s;
}

Shape sansE() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(box(0, 0, 5, 1)).add(box(0, 2, 4.6, 3)).add(box(0, 4, 5, 5));
  return s;
}

Shape sansF() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(box(0, 0, 5, 1)).add(box(0, 2, 4.4, 3));
  return s;
}

Shape sansG() {
  // C opened above the middle; the bar runs in along the middle to the curve.
  Shape s = ring(2.5, 2.5, 2.5, 1.5);
  // 0° to 45° opens only the upper right; the lower right arc stays to carry the bar, which is
  // clipped to the outer disk.
  s.cut(wedge(2.5, 2.5, 0, 45));
  Shape bar;
  bar.add(box(2.7, 2.5, 5, 3.5)).keepOnly(disk(2.5, 2.5, 2.5));
  s.add(bar);
  return s;
}

Shape sansH() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(box(4, 0, 5, 5)).add(box(0, 2, 5, 3));
  return s;
}

Shape sansI() {
  Shape s;
  s.add(box(2, 0, 3, 5));
  return s;
}

Shape sansJ() {
  Shape s = ring(2.5, 2.5, 2.5, 1.5);
  // Keeps the ring below y 3 plus its right side from y 2.5, so the hook's left end stops at y 3.
  s.keepOnly(unionOf({box(0, 3, 5, 5), box(2.5, 2.5, 5, 3)}));
  s.add(box(4, 0, 5, 2.6));
  return s;
}

Shape sansK() {
  Shape s;
  s.add(box(0, 0, 1, 5));
  s.add(stroke(polyline({P(0.5, 3.55), P(5.3, -0.15)}), 1.0));
  s.add(stroke(polyline({P(1.9, 2.15), P(5.45, 5.65)}), 1.05));
  return s;
}

Shape sansL() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(box(0, 4, 5, 5));
  return s;
}

Shape sansM() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(box(4, 0, 5, 5));
  s.add(stroke(polyline({P(0.45, -0.6), P(2.5, 3.55), P(4.55, -0.6)}), 1.0));
  return s;
}

Shape sansN() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(box(4, 0, 5, 5));
  s.add(polygon({P(0, 0), P(1.25, 0), P(5, 5), P(3.75, 5)}));
  return s;
}

Shape sansO() { return ring(2.5, 2.5, 2.5, 1.5); }

Shape sansP() {
  Shape s;
  s.add(box(0, 0, 1, 5)).add(bowl(0.5, 0, 3.1, 5, 1.6));
  return s;
}

Shape sansQ() {
  Shape s = ring(2.5, 2.5, 2.5, 1.5);
  s.add(stroke(polyline({P(2.75, 3.15), P(5.4, 5.5)}), 1.0));
  return s;
}

// R is P with a leg.
Shape sansR() {
  Shape s = sansP();
  s.add(polygon({P(2.25, 2.6), P(3.45, 2.6), P(5, 5), P(3.8, 5)}));
  return s;
}

Shape sansS() {
  Shape s;
  s.add(stroke(sCentreLine(28, 208), 1.0));
  return s;
}

Shape sansT() {
  Shape s;
  s.add(box(0, 0, 5, 1)).add(box(2, 0, 3, 5));
  return s;
}

Shape uShape(double left, double right, double top) {
  // Two posts one unit thick joined by a half ring at the bottom.
  const double cx = (left + right) / 2, r = (right - left) / 2, cy = 5 - r;
  Shape outer;
  outer.add(box(left, top, right, cy)).add(disk(cx, cy, r));
  Shape inner;
  inner.add(box(left + 1, top - 1, right - 1, cy)).add(disk(cx, cy, r - 1));
  outer.cut(inner).keepOnly(box(left, top, right, 5));
  return outer;
}

Shape sansU() { return uShape(0, 5, 0); }

Shape vShape(double left, double right, double bottomHalf) {
  // Two legs from the top corners to a flat foot bottomHalf either side of the middle.
  const double slope = (2.5 - bottomHalf - left) / 5;  // dx per dy
  const double w = std::sqrt(1 + slope * slope);
  const double meet = (2.5 - left - w) / slope;
  Shape s;
  s.add(polygon({P(left, 0), P(left + w, 0), P(2.5, meet), P(right - w, 0), P(right, 0),
                 P(2.5 + bottomHalf, 5), P(2.5 - bottomHalf, 5)}));
  return s;
}

Shape sansV() { return vShape(0, 5, 0.5); }

Shape sansX() {
  Shape s;
  s.add(polygon({P(0, 0), P(1.25, 0), P(5, 5), P(3.75, 5)}));
  s.add(polygon({P(5, 0), P(3.75, 0), P(0, 5), P(1.25, 5)}));
  return s;
}

Shape yShape(double left, double right, double join) {
  // Arms from the top corners to the top of a one-unit stem at `join`.
  const double slope = (2 - left) / join;
  const double w = std::sqrt(1 + slope * slope);
  const double meet = (2.5 - left - w) / slope;
  Shape s;
  s.add(polygon({P(left, 0), P(left + w, 0), P(2.5, meet), P(right - w, 0), P(right, 0),
                 P(3, join), P(3, 5), P(2, 5), P(2, join)}));
  return s;
}

Shape sansY() { return yShape(0, 5, 2.9); }

Shape sansZ() {
  Shape s;
  s.add(box(0, 0, 5, 1)).add(box(0, 4, 5, 5));
  s.add(polygon({P(3.75, 0), P(5, 0), P(1.25, 5), P(0, 5)}));
  return s;
}

Shape sansW() {
  Shape s;
  s.add(stroke(polyline({P(0.3, -0.8), P(1.35, 5.0), P(2.5, 1.2), P(3.65, 5.0), P(4.7, -0.8)}),
               0.85));
  // The diagonals start above the top, so this clip cuts their upper ends flat.
  s.keepOnly(box(0, 0, 5, 5));
  return s;
}

// ---- serif capitals: the same skeletons with small slab serifs ----

QPainterPath slab(double x0, double x1, bool top) {
  return top ? box(x0, 0, x1, kSerif) : box(x0, 5 - kSerif, x1, 5);
}

Shape serifA() {
  const double slope = 0.3, w = std::sqrt(1 + slope * slope);
  // As in sansA, but with slope 0.3 and feet at 0.5 and 4.5: w ≈ 1.044 and apex ≈ 1.81.
  const double apex = 5 - (2.5 - 0.5 - w) / slope;
  const QPainterPath outer = polygon({P(2, 0), P(3, 0), P(4.5, 5), P(0.5, 5)});
  Shape s;
  s.add(outer).cut(polygon({P(2.5, apex), P(4.5 - w, 5), P(0.5 + w, 5)}));
  Shape bar;
  bar.add(box(0, 3.0, 5, 3.8)).keepOnly(outer);
  s.add(bar).add(slab(0, 2.05, false)).add(slab(2.95, 5, false)).add(box(1.2, 0, 3, kSerif));
  return s;
}

Shape serifB() {
  Shape s = stemWithTwoBowls(0.5, 4.5, 1.45, 1.55);
  s.add(slab(0, 1.5, true)).add(slab(0, 1.5, false));
  return s;
}

// A ring whose ends on the right are cut upright at tipX and carry beaks half a
// unit wide, reaching to `reach` from the middle line (the C of a serif face).
constexpr double kBeakTip = 4.4, kBeakWidth = 0.55, kBeakReach = 0.6;

Shape beakedRing(bool lowerBeak) {
  Shape s = ring(2.5, 2.5, 2.5, 1.5);
  Shape beaks;
  // The beak boxes run from x 3.85 to 4.4, above y 1.9 and, for C, below y 3.1; clipped to the
  // outer disk, they thicken the ring's ends.
  beaks.add(box(kBeakTip - kBeakWidth, 0, kBeakTip, 2.5 - kBeakReach));
  if (lowerBeak) beaks.add(box(kBeakTip - kBeakWidth, 2.5 + kBeakReach, kBeakTip, 5));
  beaks.keepOnly(disk(2.5, 2.5, 2.5));
  s.add(beaks);
  // Opens the mouth right of x 3.85 between the beaks, or down to the middle only when there is no
  // lower beak.
  s.cut(box(kBeakTip - kBeakWidth, 2.5 - kBeakReach, 6, lowerBeak ? 2.5 + kBeakReach : 2.5));
  // Cuts the ends upright at kBeakTip; without a lower beak, the lower right arc stays whole for
  // G's bar.
  s.cut(box(kBeakTip, -1, 6, lowerBeak ? 6 : 2.5));
  return s;
}

Shape serifC() { return beakedRing(true); }

Shape serifD() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(bowl(1, 0, 5, 5, 2.2));
  s.add(slab(0, 1.5, true)).add(slab(0, 1.5, false));
  return s;
}

Shape serifE() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(box(0.5, 0, 5, 1)).add(box(0.5, 2, 4, 3)).add(box(0.5, 4, 5, 5));
  s.add(slab(0, 1.5, true)).add(slab(0, 1.5, false));
  s.add(box(4.5, 1, 5, 1.6)).add(box(4.5, 3.4, 5, 4)).add(box(3.5, 1.65, 4, 3.35));
  return s;
}

Shape serifF() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(box(0.5, 0, 5, 1)).add(box(0.5, 2, 4, 3));
  s.add(slab(0, 1.5, true)).add(slab(0, 2.5, false));
  s.add(box(4.5, 1, 5, 1.6)).add(box(3.5, 1.65, 4, 3.35));
  return s;
}

Shape serifG() {
  Shape s = beakedRing(false);
  Shape bar;
  bar.add(box(2.6, 2.5, 5, 3.2)).add(box(3.9, 2.5, 4.6, 4.5)).keepOnly(disk(2.5, 2.5, 2.5));
  s.add(bar);
  return s;
}

Shape serifH() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(box(3.5, 0, 4.5, 5)).add(box(0.5, 2, 4.5, 3));
  for (bool top : {true, false}) s.add(slab(0, 2, top)).add(slab(3, 5, top));
  return s;
}

Shape serifI() {
  Shape s;
  s.add(box(2, 0, 3, 5)).add(slab(1, 4, true)).add(slab(1, 4, false));
  return s;
}

Shape serifJ() {
  // Radii 1.75 and 0.75 around (2.25, 3.25) span x 0.5 to 4 and reach the baseline; the right
  // side, x 3 to 4, matches the post.
  Shape s = ring(2.25, 3.25, 1.75, 0.75);
  s.keepOnly(box(0, 3.25, 5, 5));
  s.add(box(3, 0, 4, 3.3)).add(slab(2, 5, true));
  return s;
}

Shape serifK() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(slab(0, 2, true)).add(slab(0, 2, false));
  Shape arms;
  arms.add(stroke(polyline({P(1.0, 3.45), P(4.75, -0.1)}), 0.95));
  arms.add(stroke(polyline({P(2.3, 2.1), P(4.55, 5.1)}), 1.0));
  arms.keepOnly(box(0, 0, 5, 5));
  s.add(arms).add(slab(3.1, 5, true)).add(slab(3.2, 5, false));
  return s;
}

Shape serifL() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(slab(0, 2, true)).add(box(0, 4, 5, 5)).add(box(4.5, 3.4, 5, 4));
  return s;
}

Shape serifM() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(box(3.5, 0, 4.5, 5));
  s.add(stroke(polyline({P(0.95, -0.6), P(2.5, 3.5), P(4.05, -0.6)}), 0.9));
  s.keepOnly(box(0, 0, 5, 5));
  s.add(slab(0, 1.5, true)).add(slab(3.5, 5, true)).add(slab(0, 2, false)).add(slab(3, 5, false));
  return s;
}

Shape serifN() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(box(3.5, 0, 4.5, 5));
  s.add(polygon({P(0.5, 0), P(1.65, 0), P(4.5, 5), P(3.35, 5)}));
  s.add(slab(0, 1.6, true)).add(slab(3, 5, true)).add(slab(0, 2, false));
  return s;
}

Shape serifO() { return ring(2.5, 2.5, 2.5, 1.5); }

Shape serifP() {
  Shape s;
  s.add(box(0.5, 0, 1.5, 5)).add(bowl(1, 0, 3.1, 5, 1.6));
  s.add(slab(0, 1.5, true)).add(slab(0, 2.5, false));
  return s;
}

Shape serifQ() {
  Shape s = ring(2.5, 2.5, 2.5, 1.5);
  s.add(stroke(polyline({P(2.9, 3.5), P(5.3, 5.0)}), 0.9));
  return s;
}

Shape serifR() {
  Shape s = serifP();
  s.add(polygon({P(2.35, 2.6), P(3.5, 2.6), P(4.65, 5), P(3.5, 5)}));
  s.add(slab(3.5, 5, false));
  return s;
}

Shape serifS() {
  // The ends are cut upright and carry beaks, as on the C.
  Shape s;
  s.add(stroke(sCentreLine(8, 188), 1.0));
  // Upright cuts on the upper terminal at x 4.5 and on the lower one at x 0.5, clear of the middle
  // bar.
  s.cut(box(4.5, -1, 6, 2.2)).cut(box(-1, 2.8, 0.5, 6));
  Shape upper;
  // The clipping ovals are the stroked ellipses' outer edges, so each beak follows the outside of
  // the curve.
  upper.add(box(3.95, 0, 4.5, 1.75)).keepOnly(oval(2.5, 1.5, 2.5, 1.5));
  Shape lower;
  lower.add(box(0.5, 3.25, 1.05, 5)).keepOnly(oval(2.5, 3.5, 2.5, 1.5));
  s.add(upper).add(lower);
  return s;
}

Shape serifT() {
  Shape s;
  s.add(box(0, 0, 5, 1)).add(box(2, 0, 3, 5)).add(slab(1.25, 3.75, false));
  s.add(box(0, 1, 0.5, 1.6)).add(box(4.5, 1, 5, 1.6));
  return s;
}

Shape serifU() {
  Shape s = uShape(0.5, 4.5, 0);
  s.add(slab(0, 2, true)).add(slab(3, 5, true));
  return s;
}

Shape serifV() {
  Shape s = vShape(0.5, 4.5, 0.5);
  s.add(slab(0, 2.05, true)).add(slab(2.95, 5, true));
  return s;
}

Shape serifW() {
  Shape s;
  s.add(stroke(polyline({P(0.65, -0.8), P(1.5, 5.0), P(2.5, 1.3), P(3.5, 5.0), P(4.35, -0.8)}),
               0.8));
  s.keepOnly(box(0, 0, 5, 5));
  s.add(slab(0, 1.6, true)).add(slab(3.4, 5, true));
  return s;
}

Shape serifX() {
  Shape s;
  s.add(polygon({P(0.5, 0), P(1.7, 0), P(4.5, 5), P(3.3, 5)}));
  s.add(polygon({P(4.5, 0), P(3.3, 0), P(0.5, 5), P(1.7, 5)}));
  for (bool top : {true, false}) s.add(slab(0, 2.1, top)).add(slab(2.9, 5, top));
  return s;
}

Shape serifY() {
  Shape s = yShape(0.5, 4.5, 2.9);
  s.add(slab(0, 2.1, true)).add(slab(2.9, 5, true)).add(slab(1.25, 3.75, false));
  return s;
}

Shape serifZ() {
  Shape s;
  s.add(box(0, 0, 5, 1)).add(box(0, 4, 5, 5));
  s.add(polygon({P(3.75, 0), P(5, 0), P(1.25, 5), P(0, 5)}));
  s.add(box(0, 1, 0.5, 1.6)).add(box(4.5, 3.4, 5, 4));
  return s;
}

using Builder = Shape (*)();

// Indexed by letter − 'A', so the entries stay alphabetical although sansW is defined after sansZ.
constexpr Builder kSans[26] = {sansA, sansB, sansC, sansD, sansE, sansF, sansG, sansH, sansI,
                               sansJ, sansK, sansL, sansM, sansN, sansO, sansP, sansQ, sansR,
                               sansS, sansT, sansU, sansV, sansW, sansX, sansY, sansZ};
constexpr Builder kSerifs[26] = {serifA, serifB, serifC, serifD, serifE, serifF, serifG,
                                 serifH, serifI, serifJ, serifK, serifL, serifM, serifN,
                                 serifO, serifP, serifQ, serifR, serifS, serifT, serifU,
                                 serifV, serifW, serifX, serifY, serifZ};

// ---- digits: four units wide, centred ----

QPainterPath sixCentreLine() {
  QPainterPath path;
  path.addEllipse(QRectF(0.5, 2.5, 3, 2));
  // The stem rises from the bowl's leftmost point to (0.5, 2), the 180° point of the arc below, so
  // arcTo adds no connecting segment.
  path.moveTo(0.5, 3.5);
  path.lineTo(0.5, 2.0);
  // A −138° sweep runs clockwise over the top and ends at 42°.
  path.arcTo(QRectF(0.5, 0.5, 3, 3), 180, -138);
  return path;
}

Shape digitShape(int digit) {
  Shape s;
  switch (digit) {
    case 0: {
      // A stadium: the middle box and the radius-2 disks at y 2 and 3 fill y 0 to 5; the same
      // shapes with radius 1 make the hole.
      s.add(box(0, 2, 4, 3)).add(disk(2, 2, 2)).add(disk(2, 3, 2));
      Shape hole;
      hole.add(box(1, 2, 3, 3)).add(disk(2, 2, 1)).add(disk(2, 3, 1));
      s.cut(hole);
      break;
    }
    case 1:
      s.add(box(1.7, 0, 2.7, 5)).add(box(0.5, 4.1, 3.9, 5));
      s.add(stroke(polyline({P(2.2, 0.45), P(0.35, 1.75)}), 0.95));
      s.keepOnly(box(0, 0, 4, 5));
      break;
    case 2: {
      QPainterPath line;
      const QRectF bowl(0.5, 0.5, 3, 2.3);
      line.arcMoveTo(bowl, 172);
      // Runs clockwise from 172° by 205° to −33°, the bowl's lower right, then straight to the
      // bottom-left of the centre-line.
      line.arcTo(bowl, 172, -205);
      line.lineTo(0.5, 4.5);
      s.add(stroke(line, 1.0)).keepOnly(box(0, 0, 4, 4.5)).add(box(0, 4, 4, 5));
      break;
    }
    case 3: {
      QPainterPath line;
      const QRectF upper(0.55, 0.5, 2.9, 2), lower(0.5, 2.5, 3, 2);
      line.arcMoveTo(upper, 155);
      // Ends at −90°, the upper ellipse's bottom (2, 2.5), which is also the lower ellipse's top.
      line.arcTo(upper, 155, -245);
      line.lineTo(1.3, 2.5);
      // A new subpath at x 1.3 strokes the two halves separately, each carrying the short middle
      // bar.
      line.moveTo(1.3, 2.5);
      line.lineTo(2, 2.5);
      line.arcTo(lower, 90, -245);
      s.add(stroke(line, 1.0));
      break;
    }
    case 4:
      s.add(box(2.6, 0, 3.6, 5)).add(box(0, 3.1, 4, 4.1));
      s.add(polygon({P(2.6, 0), P(3.6, 0), P(3.6, 0.3), P(1.3, 3.1), P(0, 3.1)}));
      break;
    case 5: {
      QPainterPath line;
      const QRectF lower(0.5, 2.3, 3, 2.2);
      line.moveTo(0.5, 2.3);
      line.lineTo(2, 2.3);
      line.arcTo(lower, 90, -240);
      s.add(box(0, 0, 4, 1)).add(box(0, 0, 1, 2.8)).add(stroke(line, 1.0));
      break;
    }
    case 6:
      s.add(stroke(sixCentreLine(), 1.0));
      break;
    case 7:
      s.add(box(0, 0, 4, 1)).add(polygon({P(2.93, 0), P(4, 0), P(2.07, 5), P(1, 5)}));
      s.keepOnly(box(0, 0, 4, 5));
      break;
    case 8:
      // The lower oval is wider (1.5 against 1.3); stroked one unit thick, it spans y 2 to 5 and
      // the upper one y 0 to 3.
      s.add(stroke(oval(2, 1.5, 1.3, 1.0), 1.0)).add(stroke(oval(2, 3.5, 1.5, 1.0), 1.0));
      break;
    default:
      break;
  }
  return s;
}

}  // namespace

QPainterPath sansLetter(char letter) {
  // Anything outside 'A' to 'Z', lowercase included, gives an empty path.
  if (letter < 'A' || letter > 'Z') return {};
  return kSans[letter - 'A']().designPath();
}

QPainterPath serifLetter(char letter) {
  if (letter < 'A' || letter > 'Z') return {};
  return kSerifs[letter - 'A']().designPath();
}

QPainterPath digitGlyph(int digit) {
  if (digit < 0 || digit > 9) return {};
  // Nine is six turned upside down, as on printed charts.
  if (digit == 9) return turned(digitGlyph(6), 2);
  // Drawn on a 4 × 5 field, then centred in the square.
  return translated(digitShape(digit).designPath(), 0.5 * kUnit, 0);
}

}  // namespace optotypes::art
