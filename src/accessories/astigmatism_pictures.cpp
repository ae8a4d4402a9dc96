#include "accessories/astigmatism_pictures.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>

#include <cmath>

#include "platform/painting.h"

namespace astigmatism {
namespace {

const QColor kInk(0, 0, 0);
const QColor kRed(0xE0, 0x00, 0x00);
const QColor kGreen(0x00, 0x80, 0x00);
const QColor kBlue(0x00, 0x00, 0xC8);
const QColor kLightGrey(0xE4, 0xE4, 0xE4);

// The round pictures are laid out in a square of this side and scaled to the
// one they fill.
constexpr double kDesignSide = 620;
constexpr double kDesignRadius = kDesignSide / 2;
constexpr QSizeF kDesignSquare(kDesignSide, kDesignSide);

// Within the design box of the round pictures: the origin moved to its
// centre, where they are laid out.
void centreOrigin(QPainter& painter) {
  painter.translate(kDesignRadius, kDesignRadius);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
}

// Puts the origin at the centre of `rect`, turned clockwise by `degrees`.
void enterTurnedFigure(QPainter& painter, const QRectF& rect, double degrees) {
  painter.translate(rect.center());
  painter.rotate(degrees);
  painter.setRenderHint(QPainter::Antialiasing, true);
}

// A point at `radius` from the origin in the direction `degrees`, counted
// anticlockwise from the right as on a protractor.
QPointF polar(double radius, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {radius * std::cos(a), -radius * std::sin(a)};
}

// The red axis number at a direction that is a multiple of 15°: 0 at the left,
// 90 at the top, 180 at the right; the lower half reads like the upper one
// across the centre.
int redAxisAt(int degrees) {
  const int d = ((degrees % 360) + 360) % 360;
  return d <= 180 ? 180 - d : 360 - d;
}

int greenAxisFor(int redAxis) { return (redAxis + 90) % 180; }

QFont numberFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

void drawTextCentred(QPainter& painter, QPointF centre, const QString& text) {
  const QRectF box(centre - QPointF(100, 50), QSizeF(200, 100));
  painter.drawText(box, Qt::AlignCenter, text);
}

// The red number of a direction and, just outside it, the green one.
void drawAxisPair(QPainter& painter, int degrees, double redRadius, double greenRadius) {
  const int red = redAxisAt(degrees);
  painter.setFont(numberFont(17, true));
  painter.setPen(kRed);
  drawTextCentred(painter, polar(redRadius, degrees), QString::number(red));
  painter.setFont(numberFont(14, true));
  painter.setPen(kGreen);
  drawTextCentred(painter, polar(greenRadius, degrees), QString::number(greenAxisFor(red)));
}

void drawSpoke(QPainter& painter, int degrees, double from, double to) {
  painter.drawLine(polar(from, degrees), polar(to, degrees));
}

}  // namespace

void paintAstigmaticDial(QPainter& painter, const QRectF& rect) {
  if (!isPaintable(rect)) return;
  painter.fillRect(rect, Qt::white);
  const DesignBox box(painter, rect, kDesignSquare);
  centreOrigin(painter);

  painter.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::FlatCap));
  for (int d = 0; d < 360; d += 15) drawSpoke(painter, d, 0, 172);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(0, 0), 22, 22);

  for (int d = 0; d < 360; d += 15) drawAxisPair(painter, d, 202, 237);

  // The clock ring, set off from the axis numbers by a thin circle.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 1.5));
  painter.drawEllipse(QPointF(0, 0), 257, 257);
  static const char* const kHours[] = {"I", "II", "III", "IV", "V", "VI",
                                       "VII", "VIII", "IX", "X", "XI", "XII"};
  painter.setFont(numberFont(24, true));
  painter.setPen(kBlue);
  for (int hour = 1; hour <= 12; ++hour)
    drawTextCentred(painter, polar(284, 90 - 30 * hour), QString::fromLatin1(kHours[hour - 1]));
}

void paintMaddoxScale(QPainter& painter, const QRectF& rect) {
  const DesignBox box(painter, rect, kDesignSquare);
  if (!box) return;
  centreOrigin(painter);

  painter.setPen(Qt::NoPen);
  painter.setBrush(kLightGrey);
  painter.drawEllipse(QPointF(0, 0), 175, 175);

  painter.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::FlatCap));
  for (int d = -30; d <= 210; d += 15) drawSpoke(painter, d, 182, 230);
  for (int d = -30; d <= 210; d += 15) drawAxisPair(painter, d, 251, 282);
}

void paintMaddoxFigure(QPainter& painter, const QRectF& rect, double angleDegrees) {
  if (!isPaintable(rect) || !std::isfinite(angleDegrees)) return;
  painter.save();
  enterTurnedFigure(painter, rect, angleDegrees);
  // Laid out on the 290 px square, centre at the origin.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 7, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (double apex : {-128.0, -92.0}) {
    const double foot = 10.0;
    const double spread = (foot - apex) * 0.62;
    painter.drawPolyline(QPolygonF({{-spread, foot}, {0, apex}, {spread, foot}}));
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(0, -30), 7, 7);

  // Two squares of five bars, one standing, one lying.
  const double top = 40, side = 76, bar = 6, step = (side - bar) / 4;
  for (int i = 0; i < 5; ++i) {
    painter.drawRect(QRectF(-120 + i * step, top, bar, side));
    painter.drawRect(QRectF(44, top + i * step, side, bar));
  }
  painter.restore();
}

void paintRaubitscheckScale(QPainter& painter, const QRectF& rect) {
  const DesignBox box(painter, rect, kDesignSquare);
  if (!box) return;
  centreOrigin(painter);

  painter.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::FlatCap));
  for (int d = 0; d < 360; d += 5) drawSpoke(painter, d, 240, d % 15 == 0 ? 262 : 252);
  painter.setFont(numberFont(18, true));
  painter.setPen(kRed);
  for (int d = 0; d < 360; d += 15)
    drawTextCentred(painter, polar(284, d), QString::number(redAxisAt(d)));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  painter.drawEllipse(QPointF(0, 0), 5, 5);
}

void paintRaubitscheckArrow(QPainter& painter, const QRectF& rect, double angleDegrees) {
  if (!isPaintable(rect) || !std::isfinite(angleDegrees)) return;
  painter.save();
  enterTurnedFigure(painter, rect, angleDegrees);
  // Laid out on the 587 px square, centre at the origin.
  constexpr double circle = 228;
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 1.5));
  painter.drawEllipse(QPointF(0, 0), circle, circle);

  // The dotted cross: round dots along both diameters.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  for (double t = -circle + 12; t <= circle - 12; t += 12) {
    painter.drawEllipse(QPointF(t, 0), 1.6, 1.6);
    painter.drawEllipse(QPointF(0, t), 1.6, 1.6);
  }
  painter.drawEllipse(QPointF(0, 0), 5, 5);

  // The arrowhead, and the two curves that run up into its base.
  const double tip = -circle + 6, base = tip + 30, halfBase = 11;
  painter.drawPolygon(QPolygonF({{0, tip}, {halfBase, base}, {-halfBase, base}}));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kInk, 5, Qt::SolidLine, Qt::FlatCap));
  for (double side : {-1.0, 1.0}) {
    const QPointF start = polar(circle, side < 0 ? 235 : 305);
    QPainterPath curve(start);
    curve.cubicTo(QPointF(side * 80, 60), QPointF(side * 6, -60), QPointF(side * 5, base - 2));
    painter.drawPath(curve);
  }
  painter.restore();
}

}  // namespace astigmatism
