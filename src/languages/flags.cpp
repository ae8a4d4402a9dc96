#include "languages/flags.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

#include "languages/text_rows.h"

namespace {

// Every flag is drawn in a 30 × 20 unit field, scaled to the caller's rectangle.
constexpr double kWidth = 30.0;
constexpr double kHeight = 20.0;

const QColor kSpainRed(0xAA, 0x15, 0x1B);
const QColor kSpainYellow(0xF1, 0xBF, 0x00);
const QColor kUnionBlue(0x01, 0x21, 0x69);
const QColor kUnionRed(0xC8, 0x10, 0x2E);
const QColor kFranceBlue(0x00, 0x55, 0xA4);
const QColor kFranceRed(0xEF, 0x41, 0x35);
const QColor kGermanyRed(0xDD, 0x00, 0x00);
const QColor kGermanyGold(0xFF, 0xCE, 0x00);
const QColor kItalyGreen(0x00, 0x92, 0x46);
const QColor kItalyRed(0xCE, 0x2B, 0x37);
const QColor kPortugalGreen(0x00, 0x66, 0x00);
const QColor kPortugalRed(0xFF, 0x00, 0x00);
const QColor kPortugalYellow(0xFF, 0xE9, 0x00);
const QColor kRussiaBlue(0x00, 0x39, 0xA6);
const QColor kRussiaRed(0xD5, 0x2B, 0x1E);
const QColor kChinaRed(0xEE, 0x1C, 0x25);
const QColor kChinaYellow(0xFF, 0xFF, 0x00);
const QColor kBannerRed(0xC0, 0x1A, 0x24);
const QColor kBannerYellow(0xFF, 0xD2, 0x00);

// Stripes of the given weights, across (stacked top to bottom) or upright
// (side by side). Each stripe is painted to the far edge and the next one over
// it, so antialiased edges between stripes leave no see-through seam.
void paintStripes(QPainter& painter, bool across, std::initializer_list<std::pair<QColor, int>> stripes) {
  int total = 0;
  for (const auto& stripe : stripes) total += stripe.second;
  const double length = across ? kHeight : kWidth;
  double at = 0.0;
  for (const auto& [colour, weight] : stripes) {
    painter.fillRect(across ? QRectF(0, at, kWidth, kHeight - at) : QRectF(at, 0, kWidth - at, kHeight), colour);
    at += length * weight / total;
  }
}

// A five-pointed star of outer radius r at `centre`, one point towards `angle`
// (radians, y down).
QPainterPath star(QPointF centre, double r, double angle) {
  const double inner = r * 0.381966;  // the regular star's ratio
  QPainterPath path;
  for (int i = 0; i < 10; ++i) {
    const double a = angle + i * std::numbers::pi / 5.0;
    const double radius = i % 2 == 0 ? r : inner;
    const QPointF p = centre + QPointF(std::cos(a), std::sin(a)) * radius;
    if (i == 0)
      path.moveTo(p);
    else
      path.lineTo(p);
  }
  path.closeSubpath();
  return path;
}

void paintUnion(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, kWidth, kHeight), kUnionBlue);
  const QLineF diagonals[] = {{0, 0, kWidth, kHeight}, {0, kHeight, kWidth, 0}};
  for (auto [colour, width] : {std::pair{QColor(Qt::white), 4.0}, {kUnionRed, 1.4}}) {
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF& line : diagonals) painter.drawLine(line);
  }
  painter.fillRect(QRectF(12, 0, 6, kHeight), Qt::white);
  painter.fillRect(QRectF(0, 7, kWidth, 6), Qt::white);
  painter.fillRect(QRectF(13, 0, 4, kHeight), kUnionRed);
  painter.fillRect(QRectF(0, 8, kWidth, 4), kUnionRed);
}

void paintPortugal(QPainter& painter) {
  paintStripes(painter, false, {{kPortugalGreen, 2}, {kPortugalRed, 3}});
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPortugalYellow);
  painter.drawEllipse(QPointF(12, 10), 3.6, 3.6);
}

void paintChina(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, kWidth, kHeight), kChinaRed);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kChinaYellow);
  const QPointF big(5, 5);
  painter.drawPath(star(big, 3.0, -std::numbers::pi / 2.0));
  // The small stars each point at the large one's centre.
  for (QPointF small : {QPointF(10, 2), QPointF(12, 4), QPointF(12, 7), QPointF(10, 9)}) {
    const QPointF towards = big - small;
    painter.drawPath(star(small, 1.3, std::atan2(towards.y(), towards.x())));
  }
}

// A red banner with a crescent over a line of script-like strokes: our own
// figure, not any flag's lettering.
void paintArabicBanner(QPainter& painter) {
  painter.fillRect(QRectF(0, 0, kWidth, kHeight), kBannerRed);

  QPainterPath outer, inner;
  outer.addEllipse(QPointF(15, 7), 4.6, 4.6);
  inner.addEllipse(QPointF(16.8, 6.1), 3.9, 3.9);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBannerYellow);
  painter.drawPath(outer.subtracted(inner));

  // Read right to left: a rising stroke, a tall letter, a bowl under the
  // line with a dot over it, two short teeth, another tall letter, and a
  // tail that drops below the line at its left end.
  const double line = 15.5;  // on a pixel's middle row at the 32 px size
  QPainterPath script;
  script.moveTo(24.5, line - 1.5);
  script.quadTo(24.5, line, 23, line);
  script.lineTo(7, line);
  script.quadTo(5, line, 4.8, line + 2.5);
  script.moveTo(21, line);
  script.lineTo(21, line - 4.5);
  script.moveTo(19, line);
  script.cubicTo(19, line + 2.6, 15, line + 2.6, 15, line);
  script.moveTo(13, line);
  script.lineTo(13, line - 1.6);
  script.moveTo(11.2, line);
  script.lineTo(11.2, line - 1.6);
  script.moveTo(9, line);
  script.lineTo(9, line - 4.8);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(script);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(QPointF(17, line - 2.4), 0.8, 0.8);
  painter.drawEllipse(QPointF(12.1, line + 1.9), 0.7, 0.7);
}

void paintField(QPainter& painter, int languageIndex) {
  switch (languageIndex) {
    case 1: paintStripes(painter, true, {{kSpainRed, 1}, {kSpainYellow, 2}, {kSpainRed, 1}}); break;
    case 2: paintUnion(painter); break;
    case 3: paintStripes(painter, false, {{kFranceBlue, 1}, {Qt::white, 1}, {kFranceRed, 1}}); break;
    case 4: paintStripes(painter, true, {{Qt::black, 1}, {kGermanyRed, 1}, {kGermanyGold, 1}}); break;
    case 5: paintStripes(painter, false, {{kItalyGreen, 1}, {Qt::white, 1}, {kItalyRed, 1}}); break;
    case 6: paintPortugal(painter); break;
    case 7: paintStripes(painter, true, {{Qt::white, 1}, {kRussiaBlue, 1}, {kRussiaRed, 1}}); break;
    case 8: paintChina(painter); break;
    case 9: paintArabicBanner(painter); break;
  }
}

}  // namespace

void paintLanguageFlag(QPainter& painter, const QRectF& rect, int languageIndex) {
  if (languageIndex < 1 || languageIndex > kLanguageCount) return;
  if (!rect.isValid() || !std::isfinite(rect.left()) || !std::isfinite(rect.top()) ||
      !std::isfinite(rect.width()) || !std::isfinite(rect.height()))
    return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  // The diagonals and strokes may reach past the field; keep them on the flag.
  painter.setClipRect(rect, painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  painter.translate(rect.topLeft());
  painter.scale(rect.width() / kWidth, rect.height() / kHeight);
  paintField(painter, languageIndex);
  painter.restore();

  // A faint edge, so that white stripes still end on a white list.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(0, 0, 0, 60), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
  painter.restore();
}

QPixmap languageFlag(int languageIndex) {
  if (languageIndex < 1 || languageIndex > kLanguageCount) return {};
  QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  paintLanguageFlag(painter, QRectF(1, 6, 30, 20), languageIndex);
  painter.end();
  return QPixmap::fromImage(image);
}
