#pragma once
// A small toolkit for building the optotype artwork: filled outlines on the
// picture's 5 × 5 unit grid, combined by union and cut.
#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

#include <initializer_list>

namespace optotypes::art {

// Boolean operations flatten curves with a fixed tolerance in path coordinates,
// so shapes are combined in a fine design space: one grid unit is kUnit design
// units and the whole square spans kSide. Primitives below are in grid units.
inline constexpr double kUnit = 500.0;
inline constexpr double kSide = 5 * kUnit;

QPainterPath box(double x0, double y0, double x1, double y1);
// The closed outline through `points`, filled by the winding rule.
QPainterPath polygon(const QPolygonF& points);
QPainterPath disk(double cx, double cy, double r);
QPainterPath oval(double cx, double cy, double rx, double ry, double degrees = 0);
// The filled outline of a centre-line drawn with a pen of `width` units.
QPainterPath stroke(const QPainterPath& centre, double width, Qt::PenCapStyle cap = Qt::FlatCap,
                    Qt::PenJoinStyle join = Qt::MiterJoin);
// A centre-line through `points`, for stroke().
QPainterPath polyline(std::initializer_list<QPointF> points);

// A region built step by step. Each step unites or cuts against everything so
// far, so the order of add() and cut() matters.
class Shape {
 public:
  Shape& add(const QPainterPath& unitPath);
  Shape& add(const Shape& other);
  Shape& cut(const QPainterPath& unitPath);
  Shape& cut(const Shape& other);
  Shape& keepOnly(const QPainterPath& unitPath);  // intersection
  Shape& keepOnly(const Shape& other);

  // The region in design units, clipped to the picture's square.
  QPainterPath designPath() const;

 private:
  QPainterPath path_;  // design units
};

// The union of several primitives, as a Shape.
Shape unionOf(std::initializer_list<QPainterPath> unitPaths);

// Turns a design-space figure a quarter turn clockwise `quarterTurns` times
// about the square's centre; exact, so grid edges stay on grid edges.
QPainterPath turned(const QPainterPath& designPath, int quarterTurns);

}  // namespace optotypes::art
