#include "charts/art/figures.h"

#include <QPolygonF>

#include <cmath>

#include "charts/art/shape.h"

namespace optotypes::art {
namespace {

using P = QPointF;

// Outline strokes are one unit: a fifth of the picture's height.
constexpr double kOutline = 1.0;

// Moves every edge of a convex polygon inwards by d and returns the corners of
// the smaller polygon, so that an outline has the same thickness on every side.
QPolygonF insetConvex(const QPolygonF& outer, double d) {
  const int n = outer.size();
  double area = 0;
  for (int i = 0; i < n; ++i) {
    const QPointF a = outer[i], b = outer[(i + 1) % n];
    area += a.x() * b.y() - b.x() * a.y();
  }
  const double side = area > 0 ? 1.0 : -1.0;
  struct Line { QPointF p, dir; };
  QList<Line> lines;
  for (int i = 0; i < n; ++i) {
    const QPointF a = outer[i], b = outer[(i + 1) % n];
    const QPointF dir = b - a;
    const double len = std::hypot(dir.x(), dir.y());
    // Inward normal: to the left of the edge for a positive (y-down) area.
    const QPointF normal(-dir.y() / len * side, dir.x() / len * side);
    lines.push_back({a + normal * d, dir});
  }
  QPolygonF inner;
  for (int i = 0; i < n; ++i) {
    const Line& l0 = lines[(i + n - 1) % n];
    const Line& l1 = lines[i];
    const double det = l0.dir.x() * l1.dir.y() - l0.dir.y() * l1.dir.x();
    const QPointF diff = l1.p - l0.p;
    const double t = (diff.x() * l1.dir.y() - diff.y() * l1.dir.x()) / det;
    inner << l0.p + l0.dir * t;
  }
  return inner;
}

Shape outlinedPolygon(const QPolygonF& outer) {
  Shape s;
  s.add(polygon(outer)).cut(polygon(insetConvex(outer, kOutline)));
  return s;
}

QPainterPath roundedBox(double x0, double y0, double x1, double y1, double r) {
  QPainterPath path;
  path.addRoundedRect(QRectF(QPointF(x0, y0), QPointF(x1, y1)), r, r);
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath curve(P from, P c1, P c2, P to) {
  QPainterPath path;
  path.moveTo(from);
  path.cubicTo(c1, c2, to);
  return path;
}

QPainterPath line(P from, P to) { return polyline({from, to}); }

QPainterPath roundStroke(const QPainterPath& centre, double width) {
  return stroke(centre, width, Qt::RoundCap, Qt::RoundJoin);
}

Shape house() {
  // Roof band with eaves cut square to the slope, walls and floor below; one
  // counter, as on the picture charts for children.
  const double half = kOutline / 2, rise = kOutline / std::sqrt(2.0);
  Shape s;
  // The roof's centre-line runs at 45° from an apex `rise` below the top, so
  // its outer edge meets the top; the ends are cut square to the slope.
  s.add(stroke(polyline({P(0.35, rise + 2.15), P(2.5, rise), P(4.65, rise + 2.15)}), kOutline));
  s.add(stroke(polyline({P(0.5 + half, 2.3), P(0.5 + half, 5 - half), P(4.5 - half, 5 - half),
                         P(4.5 - half, 2.3)}),
               kOutline));
  return s;
}

Shape handShape() {
  Shape s;
  const double f = 0.8;  // finger thickness
  struct Finger { double top, tip; };
  const Finger fingers[] = {{1.1, 4.7}, {2.1, 5.0}, {3.1, 4.82}, {4.12, 4.3}};
  for (const Finger& finger : fingers) {
    const double y = finger.top + f / 2;
    s.add(roundStroke(line(P(2.0, y), P(finger.tip - f / 2, y)), f));
  }
  s.add(roundedBox(0.35, 1.1, 2.6, 4.95, 0.75));  // palm
  s.add(box(0, 1.85, 0.8, 4.35));                 // wrist
  // The thumb rises from the top of the palm, apart from the index finger.
  s.add(roundStroke(curve(P(0.95, 2.05), P(1.3, 1.45), P(1.9, 0.9), P(2.8, 0.45)), 0.86));
  return s;
}

Shape rabbit() {
  Shape s;
  s.add(oval(2.15, 3.65, 1.85, 1.3));             // body
  s.add(oval(3.55, 2.2, 1.05, 0.88, -10));        // head
  s.add(oval(2.95, 0.95, 0.3, 0.98, -22));        // far ear
  s.add(oval(3.55, 0.92, 0.32, 1.0, 8));          // near ear
  s.add(disk(0.42, 3.35, 0.42));                  // tail
  s.add(oval(3.75, 4.72, 0.62, 0.28));            // front paw
  s.add(oval(1.9, 4.75, 0.9, 0.25));              // hind foot
  s.cut(disk(3.88, 2.02, 0.13));                  // eye
  s.cut(roundStroke(curve(P(2.2, 3.2), P(2.6, 3.6), P(2.7, 4.2), P(2.4, 4.55)), 0.09));  // haunch
  return s;
}

Shape elephant() {
  Shape s;
  s.add(oval(2.05, 2.55, 1.85, 1.35));                       // body
  for (double x : {0.55, 1.35, 2.45, 3.2}) s.add(roundedBox(x, 2.8, x + 0.62, 4.95, 0.12));
  s.add(disk(3.75, 1.95, 0.95));                             // head
  s.add(stroke(curve(P(4.3, 2.0), P(4.85, 2.6), P(4.75, 3.7), P(4.55, 4.55)), 0.55,
               Qt::RoundCap, Qt::RoundJoin));                // trunk
  s.add(stroke(curve(P(0.35, 2.3), P(0.15, 2.8), P(0.1, 3.2), P(0.12, 3.55)), 0.14,
               Qt::RoundCap));                               // tail
  // The ear, drawn as a thin parting line on the head.
  s.cut(roundStroke(curve(P(3.25, 1.35), P(2.6, 1.5), P(2.55, 2.7), P(3.3, 3.05)), 0.1));
  s.cut(disk(4.05, 1.7, 0.12));                              // eye
  return s;
}

Shape cat() {
  Shape s;
  s.add(oval(2.35, 3.6, 1.45, 1.45));                        // body
  s.add(disk(2.35, 1.65, 1.05));                             // head
  s.add(polygon({P(1.35, 1.45), P(1.45, 0.0), P(2.3, 0.75)}));   // ears
  s.add(polygon({P(3.35, 1.45), P(3.25, 0.0), P(2.4, 0.75)}));
  s.add(oval(2.35, 4.85, 1.2, 0.15));                        // base
  s.add(roundStroke(curve(P(3.4, 4.6), P(4.5, 4.8), P(4.9, 3.8), P(4.55, 2.7)), 0.42));  // tail
  s.cut(oval(1.95, 1.6, 0.14, 0.2));                         // eyes
  s.cut(oval(2.75, 1.6, 0.14, 0.2));
  s.cut(roundStroke(line(P(2.35, 3.3), P(2.35, 4.7)), 0.09)); // the front legs' parting
  return s;
}

Shape butterfly() {
  Shape s;
  for (int side : {-1, 1}) {
    const double x = 2.5 + side * 1.2;
    s.add(oval(x, 1.55, 1.28, 1.05, side * 28));              // fore wing
    s.add(oval(2.5 + side * 1.0, 3.55, 0.88, 1.05, -side * 22));  // hind wing
    s.add(roundStroke(curve(P(2.5 + side * 0.08, 1.1), P(2.5 + side * 0.2, 0.6),
                            P(2.5 + side * 0.5, 0.3), P(2.5 + side * 0.85, 0.15)),
                      0.12));                                  // antenna
    s.add(disk(2.5 + side * 0.88, 0.15, 0.14));
  }
  // A thin gap keeps the body apart from the wings.
  s.cut(oval(2.5, 2.75, 0.36, 1.85));
  s.add(oval(2.5, 2.8, 0.22, 1.6));
  s.add(disk(2.5, 1.15, 0.26));
  for (int side : {-1, 1}) s.cut(disk(2.5 + side * 1.45, 1.45, 0.32));  // wing spots
  s.keepOnly(box(0, 0, 5, 5));
  return s;
}

Shape bird() {
  Shape s;
  s.add(oval(2.3, 2.95, 1.65, 1.08, -18));                   // body
  s.add(disk(3.65, 1.75, 0.78));                             // head
  s.add(polygon({P(4.25, 1.48), P(5.0, 1.82), P(4.28, 2.12)}));  // beak
  s.add(polygon({P(1.1, 3.05), P(0.0, 3.75), P(0.25, 4.15), P(1.45, 3.75)}));  // tail
  for (double x : {2.2, 2.75}) {
    s.add(stroke(line(P(x, 3.6), P(x - 0.1, 4.85)), 0.14));  // legs
    s.add(stroke(line(P(x - 0.1, 4.85), P(x + 0.3, 4.85)), 0.14, Qt::RoundCap));
  }
  s.cut(disk(3.85, 1.6, 0.13));                              // eye
  // The wing, drawn as a parting line.
  s.cut(roundStroke(curve(P(3.0, 2.35), P(2.3, 2.2), P(1.6, 2.6), P(1.2, 3.25)), 0.1));
  s.keepOnly(box(0, 0, 5, 5));
  return s;
}

Shape dog() {
  Shape s;
  s.add(roundedBox(0.75, 2.0, 3.75, 3.35, 0.6));             // body
  for (double x : {0.85, 1.5, 2.95, 3.55}) s.add(roundedBox(x, 2.9, x + 0.48, 4.98, 0.15));
  s.add(polygon({P(3.05, 2.3), P(3.45, 1.15), P(4.25, 1.35), P(3.95, 2.7)}));  // neck
  s.add(oval(3.95, 1.35, 0.72, 0.62));                       // head
  s.add(roundedBox(4.1, 1.2, 5.0, 1.95, 0.3));               // muzzle
  s.add(roundStroke(curve(P(0.95, 2.3), P(0.5, 2.0), P(0.3, 1.5), P(0.3, 1.0)), 0.32));  // tail
  // A drooping ear, set off by a thin gap.
  const QPainterPath ear = oval(3.55, 1.55, 0.26, 0.55, 18);
  s.cut(oval(3.55, 1.55, 0.36, 0.65, 18)).add(ear);
  s.cut(disk(4.15, 1.15, 0.11));                             // eye
  return s;
}

Shape turtle() {
  Shape s;
  // A domed shell over a rim, head and legs reaching out below.
  QPainterPath dome;
  dome.moveTo(0.3, 3.3);
  dome.cubicTo(P(0.4, 0.9), P(4.1, 0.9), P(4.2, 3.3));
  dome.closeSubpath();
  s.add(dome);
  s.add(roundedBox(0.1, 3.05, 4.45, 3.6, 0.27));             // rim
  s.add(roundStroke(curve(P(3.8, 3.2), P(4.2, 2.7), P(4.5, 2.6), P(4.6, 2.65)), 0.6));  // neck
  s.add(oval(4.55, 2.65, 0.45, 0.38));                       // head
  s.add(roundedBox(0.7, 3.3, 1.45, 4.6, 0.3));               // legs
  s.add(roundedBox(2.95, 3.3, 3.7, 4.6, 0.3));
  s.add(polygon({P(0.35, 3.2), P(0.0, 3.65), P(0.45, 3.5)}));  // tail
  s.cut(disk(4.7, 2.55, 0.09));                              // eye
  // The plates of the shell.
  const double w = 0.1;
  s.cut(stroke(polyline({P(1.55, 3.05), P(1.85, 2.2), P(2.65, 2.2), P(2.95, 3.05)}), w));
  s.cut(stroke(line(P(1.85, 2.2), P(1.55, 1.55)), w));
  s.cut(stroke(line(P(2.65, 2.2), P(2.95, 1.55)), w));
  s.cut(stroke(line(P(0.3, 3.05), P(4.2, 3.05)), w));
  s.keepOnly(box(0, 0, 5, 5));
  return s;
}

}  // namespace

QPainterPath outlineFigure(Outline figure) {
  switch (figure) {
    case Outline::House:
      return house().designPath();
    case Outline::Circle: {
      Shape s;
      s.add(disk(2.5, 2.5, 2.5)).cut(disk(2.5, 2.5, 2.5 - kOutline));
      return s.designPath();
    }
    case Outline::Square:
      return outlinedPolygon(QPolygonF({P(0.3, 0.3), P(4.7, 0.3), P(4.7, 4.7), P(0.3, 4.7)}))
          .designPath();
    case Outline::Triangle:
      return outlinedPolygon(QPolygonF({P(2.5, 0.05), P(5, 4.75), P(0, 4.75)})).designPath();
  }
  return {};
}

QPainterPath handPointingRight() { return handShape().designPath(); }

QPainterPath animalSilhouette(Animal animal) {
  switch (animal) {
    case Animal::Rabbit: return rabbit().designPath();
    case Animal::Elephant: return elephant().designPath();
    case Animal::Cat: return cat().designPath();
    case Animal::Butterfly: return butterfly().designPath();
    case Animal::Bird: return bird().designPath();
    case Animal::Dog: return dog().designPath();
    case Animal::Turtle: return turtle().designPath();
  }
  return {};
}

}  // namespace optotypes::art
