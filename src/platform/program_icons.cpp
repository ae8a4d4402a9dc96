#include "platform/program_icons.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <utility>

#include "platform/painting.h"

namespace {

const QColor kNavy(0x1F, 0x3A, 0x68);
const QColor kIris(0x2B, 0x6C, 0xB0);
const QColor kPlate(0xE6, 0xEF, 0xF8);

// The emblem in a square of side s at the origin.
void paintEmblem(QPainter& painter, double s) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);

  // A pale rounded plate, so that the eye reads on dark and light desktops alike.
  const double line = std::max(1.0, s / 28.0);
  painter.setPen(QPen(kNavy, line));
  painter.setBrush(kPlate);
  const double inset = line / 2.0;
  painter.drawRoundedRect(QRectF(inset, inset, s - 2 * inset, s - 2 * inset), s * 0.18, s * 0.18);

  // The eye: two arcs meeting at the corners.
  const double cy = s * 0.5;
  const QPointF left(s * 0.10, cy), right(s * 0.90, cy);
  QPainterPath eye(left);
  eye.cubicTo(QPointF(s * 0.30, s * 0.18), QPointF(s * 0.70, s * 0.18), right);
  eye.cubicTo(QPointF(s * 0.70, s * 0.82), QPointF(s * 0.30, s * 0.82), left);
  painter.setPen(QPen(kNavy, std::max(1.0, s / 16.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  painter.drawPath(eye);

  // The iris, and in it an E of 5 × 5 units; too small to read below 32 px,
  // where a pupil stands in for it.
  const double iris = s * 0.205;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kIris);
  painter.drawEllipse(QPointF(s * 0.5, cy), iris, iris);
  painter.setBrush(Qt::white);
  if (s >= 32) {
    const double e = iris * 1.2;  // the E's side, well inside the circle
    const double u = e / 5.0;
    const double x = s * 0.5 - e / 2.0, y = cy - e / 2.0;
    QPainterPath letter;
    letter.setFillRule(Qt::WindingFill);
    letter.addRect(QRectF(x, y, u, e));
    for (int row : {0, 2, 4}) letter.addRect(QRectF(x, y + row * u, e, u));
    painter.drawPath(letter);
  } else {
    painter.setBrush(kNavy);
    painter.drawEllipse(QPointF(s * 0.5, cy), iris * 0.45, iris * 0.45);
  }
  painter.restore();
}

}  // namespace

const QList<int>& applicationIconSizes() {
  static const QList<int> sizes{16, 24, 32, 48, 64, 128, 256};
  return sizes;
}

void paintApplicationEmblem(QPainter& painter, const QRectF& rect) {
  if (!isPaintable(rect)) return;
  const double side = std::min(rect.width(), rect.height());
  painter.save();
  painter.translate(rect.center() - QPointF(side / 2, side / 2));
  paintEmblem(painter, side);
  painter.restore();
}

QIcon applicationIcon() {
  QIcon icon;
  for (int side : applicationIconSizes())
    icon.addPixmap(QPixmap::fromImage(renderPicture(
        QSize(side, side), [](QPainter& painter, const QRectF& square) { paintEmblem(painter, square.width()); })));
  return icon;
}

void paintHomeSymbol(QPainter& painter, const QRectF& rect) {
  if (!isPaintable(rect)) return;
  const double a = std::min(rect.width(), rect.height());
  const QPointF origin(rect.center().x() - a / 2.0, rect.center().y() - a / 2.0);
  auto at = [&](double x, double y) { return origin + QPointF(x * a, y * a); };

  // Every point lies at least 0.06 of the side from the edges, more than half
  // the pen, so the round caps and joins stay inside the rectangle.
  QPainterPath roof(at(0.08, 0.52));
  roof.lineTo(at(0.50, 0.13));
  roof.lineTo(at(0.92, 0.52));
  QPainterPath body(at(0.22, 0.45));
  for (auto [x, y] : {std::pair{0.22, 0.88}, {0.42, 0.88}, {0.42, 0.64}, {0.58, 0.64},
                      {0.58, 0.88}, {0.78, 0.88}, {0.78, 0.45}})
    body.lineTo(at(x, y));

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kNavy, a / 11.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(roof);
  painter.drawPath(body);
  painter.restore();
}

QPixmap renderHomeSymbol(QSize size) { return QPixmap::fromImage(renderPicture(size, paintHomeSymbol)); }
