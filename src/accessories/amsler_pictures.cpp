#include "accessories/amsler_pictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "platform/painting.h"

namespace amsler {
namespace {

constexpr int kSquares = 20;  // squares per side of every lattice

enum class Kind { Grid, LinesEven, LinesDenseMiddle, DotField };

struct Style {
  Kind kind;
  QColor ground;
  QColor ink;
  bool diagonals;
};

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kDarkRed(0xB0, 0, 0);

Style styleOf(Picture picture) {
  switch (picture) {
    case Picture::GridBlackOnWhite: return {Kind::Grid, kWhite, kBlack, false};
    case Picture::GridBlackOnWhiteDiagonals: return {Kind::Grid, kWhite, kBlack, true};
    case Picture::GridWhiteOnBlack: return {Kind::Grid, kBlack, kWhite, false};
    case Picture::GridWhiteOnBlackDiagonals: return {Kind::Grid, kBlack, kWhite, true};
    case Picture::GridRedOnBlack: return {Kind::Grid, kBlack, kDarkRed, false};
    case Picture::GridRedOnBlackDiagonals: return {Kind::Grid, kBlack, kDarkRed, true};
    case Picture::LinesEven: return {Kind::LinesEven, kWhite, kBlack, false};
    case Picture::LinesDenseMiddle: return {Kind::LinesDenseMiddle, kWhite, kBlack, false};
    case Picture::DotField: return {Kind::DotField, kBlack, kWhite, false};
  }
  return {Kind::Grid, kWhite, kBlack, false};
}

// Dot diameters, in squares.
constexpr double kFixationDot = 0.5;
constexpr double kFieldDot = 0.2;
constexpr double kFieldCentreDot = 0.6;

// Lines are spaced so that the outer two lie just inside the edges: the centre
// of line `position` (0 = first edge, kSquares = last edge) along an extent.
double lineCentre(double start, double extent, double width, double position) {
  return start + width / 2.0 + position * (extent - width) / kSquares;
}

void addHorizontalLine(QPainterPath& path, const QRectF& r, double width, double position) {
  const double y = lineCentre(r.top(), r.height(), width, position);
  path.addRect(QRectF(r.left(), y - width / 2.0, r.width(), width));
}

void addVerticalLine(QPainterPath& path, const QRectF& r, double width, double position) {
  const double x = lineCentre(r.left(), r.width(), width, position);
  path.addRect(QRectF(x - width / 2.0, r.top(), width, r.height()));
}

// A diagonal band of the given width, cut by the rectangle's edges so that
// no corner of the stroke sticks out of the picture.
void paintDiagonals(QPainter& painter, const QRectF& r, double width) {
  const double half = width / 2.0;
  const double length = std::hypot(r.width(), r.height());
  const double dx = std::min(half * length / r.height(), r.width());
  const double dy = std::min(half * length / r.width(), r.height());
  const double L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
  painter.drawPolygon(QPolygonF({{L, T}, {L + dx, T}, {R, B - dy}, {R, B}, {R - dx, B}, {L, T + dy}}));
  painter.drawPolygon(QPolygonF({{R, T}, {R, T + dy}, {L + dx, B}, {L, B}, {L, B - dy}, {R - dx, T}}));
}

void addDot(QPainterPath& path, QPointF centre, double diameter) {
  path.addEllipse(centre, diameter / 2.0, diameter / 2.0);
}

// Least sizes, in pixels: the pictures on the screen only need a line of a
// whole pixel; the miniatures also need dots that do not vanish.
struct Minimums {
  double line = 1.0;
  double fixationDot = 0.0;
  double fieldDot = 0.0;
  double fieldCentreDot = 0.0;
};

void paintPicture(QPainter& painter, Picture picture, const QRectF& r, const Minimums& least) {
  if (!isPaintable(r)) return;
  const Style style = styleOf(picture);
  const double side = std::min(r.width(), r.height());
  const double square = side / kSquares;
  // About 1/350 of the side, but the 21 lines never take more than half of it.
  const double width = std::min(std::max(least.line, side / 350.0), side / (2.0 * (kSquares + 1)));

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.fillRect(r, style.ground);
  painter.setBrush(style.ink);

  QPainterPath ink;
  ink.setFillRule(Qt::WindingFill);
  switch (style.kind) {
    case Kind::Grid:
      for (int k = 0; k <= kSquares; ++k) {
        addHorizontalLine(ink, r, width, k);
        addVerticalLine(ink, r, width, k);
      }
      break;
    case Kind::LinesEven:
      for (int k = 0; k <= kSquares; ++k) addHorizontalLine(ink, r, width, k);
      break;
    case Kind::LinesDenseMiddle:
      // Half spacing over the middle six squares (7 to 13), whole spacing elsewhere.
      for (int half = 0; half <= 2 * kSquares; ++half)
        if (half % 2 == 0 || (half > 14 && half < 26)) addHorizontalLine(ink, r, width, half / 2.0);
      break;
    case Kind::DotField:
      for (int i = 0; i < kSquares; ++i)
        for (int j = 0; j < kSquares; ++j)
          addDot(ink, {r.left() + (i + 0.5) * r.width() / kSquares, r.top() + (j + 0.5) * r.height() / kSquares},
                 std::max(least.fieldDot, kFieldDot * square));
      break;
  }
  painter.drawPath(ink);
  if (style.diagonals) paintDiagonals(painter, r, width);

  QPainterPath dot;
  addDot(dot, r.center(),
         style.kind == Kind::DotField ? std::max(least.fieldCentreDot, kFieldCentreDot * square)
                                      : std::max(least.fixationDot, kFixationDot * square));
  painter.drawPath(dot);
  painter.restore();
}

// The miniature's lattice gets a whole number of pixels per square, so that
// its pixel-wide lines fall on whole pixels instead of beating against them:
// n squares of q px and one line more for a grid, n squares for the dot field,
// whose dots then sit on pixel centres.
QRectF miniatureRect(Picture picture, int room, int offset) {
  const int q = (room - 1) / kSquares;
  if (q < 1) return QRectF(offset, offset, room, room);
  const int side = kSquares * q + (styleOf(picture).kind == Kind::DotField ? 0 : 1);
  const int at = offset + (room - side) / 2;
  return QRectF(at, at, side, side);
}

}  // namespace

void paint(QPainter& painter, Picture picture, const QRectF& square) {
  paintPicture(painter, picture, square, Minimums{});
}

QImage render(Picture picture, int side) {
  return renderPicture(QSize(side, side), [picture](QPainter& painter, const QRectF& square) {
    paintPicture(painter, picture, square, Minimums{});
  });
}

QPixmap renderIcon(Picture picture, int side) {
  const int border = side >= 8 ? 1 : 0;
  const int room = side - 2 * border;
  const QImage image = renderPicture(
      QSize(side, side),
      [&](QPainter& painter, const QRectF&) {
        // The ground fills the frame's inside; the lattice may leave a pixel of it.
        painter.fillRect(QRect(border, border, room, room), styleOf(picture).ground);
        paintPicture(painter, picture, miniatureRect(picture, room, border), Minimums{1.0, 5.0, 1.0, 5.0});
      },
      QColor(0x8C, 0x8C, 0x8C));
  return QPixmap::fromImage(image);
}

}  // namespace amsler
