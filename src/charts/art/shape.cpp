/*
 * Builds filled outlines for the optotype artwork. Primitives are made in grid units, and Shape
 * maps each one into design units (×kUnit) before uniting, cutting or intersecting it with what it
 * already holds. designPath() clips the result to the 5 × 5 square, and turned() rotates a
 * finished design path in quarter turns.
 */
#include "charts/art/shape.h"

#include <QPainterPathStroker>
#include <QTransform>

namespace optotypes::art {
namespace {

// One grid unit becomes 500 design units, so grid (5, 5) maps to (kSide, kSide) = (2500, 2500).
QTransform toDesign() { return QTransform::fromScale(kUnit, kUnit); }

// Every path is given the winding rule, so overlapping subpaths of one path fill rather than
// cancel as they would under odd-even fill.
QPainterPath winding(QPainterPath path) {
  path.setFillRule(Qt::WindingFill);
  return path;
}

}  // namespace

QPainterPath box(double x0, double y0, double x1, double y1) {
  QPainterPath path;
  // normalized() makes the corner order irrelevant: box(3, 1, 1, 2) covers x 1..3 and y 1..2.
  path.addRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized());
  return winding(path);
}

QPainterPath polygon(const QPolygonF& points) {
  QPainterPath path;
  path.addPolygon(points);
  path.closeSubpath();
  return winding(path);
}

QPainterPath disk(double cx, double cy, double r) { return oval(cx, cy, r, r); }

QPainterPath oval(double cx, double cy, double rx, double ry, double degrees) {
  QPainterPath path;
  // The ellipse is built about the origin so the rotation turns it about its own centre; the
  // translation then moves it to (cx, cy).
  path.addEllipse(QPointF(0, 0), rx, ry);
  QTransform place;
  place.translate(cx, cy);
  place.rotate(degrees);
  return winding(place.map(path));
}

QPainterPath stroke(const QPainterPath& centre, double width, Qt::PenCapStyle cap,
                    Qt::PenJoinStyle join) {
  // Stroked in design units: the stroker's curve tolerance is in path units.
  QPainterPathStroker stroker;
  stroker.setWidth(width * kUnit);
  stroker.setCapStyle(cap);
  stroker.setJoinStyle(join);
  stroker.setMiterLimit(8);
  // The centre-line is scaled up before stroking and the outline is scaled back down, so stroke()
  // returns grid units like the other primitives.
  const QPainterPath outline = stroker.createStroke(toDesign().map(centre));
  return winding(toDesign().inverted().map(outline));
}

QPainterPath polyline(std::initializer_list<QPointF> points) {
  QPainterPath path;
  // Left open with no closeSubpath, unlike polygon(), because it is a centre-line to be stroked.
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  return path;
}

Shape& Shape::add(const QPainterPath& unitPath) {
  const QPainterPath design = winding(toDesign().map(unitPath));
  // The first add takes the path as it is instead of uniting it with an empty path.
  path_ = path_.isEmpty() ? design : path_.united(design);
  return *this;
}

Shape& Shape::add(const Shape& other) {
  path_ = path_.isEmpty() ? other.path_ : path_.united(other.path_);
  return *this;
}

Shape& Shape::cut(const QPainterPath& unitPath) {
  path_ = path_.subtracted(winding(toDesign().map(unitPath)));
  return *this;
}

Shape& Shape::cut(const Shape& other) {
  path_ = path_.subtracted(other.path_);
  return *this;
}

Shape& Shape::keepOnly(const QPainterPath& unitPath) {
  path_ = path_.intersected(winding(toDesign().map(unitPath)));
  return *this;
}

Shape& Shape::keepOnly(const Shape& other) {
  path_ = path_.intersected(other.path_);
  return *this;
}

QPainterPath Shape::designPath() const {
  QPainterPath square;
  square.addRect(0, 0, kSide, kSide);
  // Anything outside 0..kSide on either axis is dropped.
  return path_.intersected(square);
}

Shape unionOf(std::initializer_list<QPainterPath> unitPaths) {
  Shape s;
  for (const QPainterPath& p : unitPaths) s.add(p);
  return s;
}

QPainterPath turned(const QPainterPath& designPath, int quarterTurns) {
  // (x, y) → (side − y, x): a quarter turn clockwise on screen.
  const QTransform quarter(0, 1, -1, 0, kSide, 0);
  QTransform turn;
  // The double modulo maps negative counts onto 0..3: −1 gives ((−1 % 4) + 4) % 4 = 3 clockwise
  // turns, and 4 gives none.
  for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) turn = turn * quarter;
  return turn.map(designPath);
}

}  // namespace optotypes::art
