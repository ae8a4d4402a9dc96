#include "home/home_icons.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/optotype_pictures.h"
#include "charts/art/shape.h"
#include "platform/painting.h"

namespace homeicons {

namespace {

// Every icon is drawn in a 64 × 64 box; its ink keeps at least one unit from
// the edges, so antialiased edges stay inside as well.
constexpr double kBox = 64;
constexpr double kMid = kBox / 2;
constexpr QSizeF kIconBox(kBox, kBox);

const QColor kInk(0x1E, 0x22, 0x2A);
const QColor kCardEdge(0x7A, 0x86, 0x98);
const QColor kShadow(0, 0, 0, 0x38);
const QColor kGreen(0x2E, 0x9A, 0x3C);
const QColor kRed(0xD4, 0x2A, 0x2A);

QPointF onCircle(double radius, double degrees) {
  const double a = degrees * M_PI / 180.0;
  return {kMid + radius * std::cos(a), kMid - radius * std::sin(a)};
}

// One of our own capitals filling the square of `side` at `topLeft`.
void drawLetter(QPainter& p, char letter, QPointF topLeft, double side) {
  const double k = side / optotypes::art::kSide;
  QTransform t;
  t.translate(topLeft.x(), topLeft.y());
  t.scale(k, k);
  p.drawPath(t.map(optotypes::outline(optotypes::sansLetterPicture(letter))));
}

// A row of letters of `side`, `gap` apart, centred on x = centreX.
void drawLetterRow(QPainter& p, std::string_view letters, double centreX, double top, double side,
                   double gap) {
  const double width = letters.size() * side + (letters.size() - 1) * gap;
  double x = centreX - width / 2;
  for (char letter : letters) {
    drawLetter(p, letter, QPointF(x, top), side);
    x += side + gap;
  }
}

// A sheet of white card with a soft shadow below and to the right.
void drawCard(QPainter& p, const QRectF& card) {
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawRoundedRect(card.translated(1.2, 1.2), 3, 3);
  p.setPen(QPen(kCardEdge, 1));
  p.setBrush(Qt::white);
  p.drawRoundedRect(card, 3, 3);
}

// A round plate: the common ground of the dial, the figures and the signs.
void drawPlate(QPainter& p, const QBrush& fill, const QColor& rim, double rimWidth) {
  p.setPen(QPen(rim, rimWidth));
  p.setBrush(fill);
  const double r = kMid - 1 - rimWidth / 2;
  p.drawEllipse(QPointF(kMid, kMid), r, r);
}

// A sign's blue or teal disc, lit from the top left.
QBrush signFill(const QColor& light, const QColor& dark) {
  QLinearGradient g(QPointF(14, 6), QPointF(50, 58));
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  return g;
}

// The Amsler square: 8 × 8 squares on white, line centres on half units so
// that at 64 px they fall in the middle of pixels.
constexpr double kGridLeft = 8.5, kGridCell = 6, kGridCells = 8;

void drawAmslerGrid(QPainter& p) {
  const double side = kGridCell * kGridCells;
  const QRectF square(kGridLeft, kGridLeft, side, side);
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawRect(square.translated(1.5, 1.5));
  p.setBrush(Qt::white);
  p.setPen(QPen(kInk, 1));
  p.drawRect(square);
  p.setPen(QPen(kInk, 0.7));
  for (int i = 1; i < kGridCells; ++i) {
    const double at = kGridLeft + i * kGridCell;
    p.drawLine(QPointF(at, square.top()), QPointF(at, square.bottom()));
    p.drawLine(QPointF(square.left(), at), QPointF(square.right(), at));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawEllipse(square.center(), 2.2, 2.2);
}

}  // namespace

void paintDuochrome(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  const QRectF panel(4, 9, 56, 46);
  QPainterPath outline;
  outline.addRoundedRect(panel, 5, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawPath(outline.translated(1.2, 1.2));
  p.save();
  p.setClipPath(outline);
  p.fillRect(QRectF(panel.left(), panel.top(), panel.width() / 2, panel.height()), kGreen);
  p.fillRect(QRectF(kMid, panel.top(), panel.width() / 2, panel.height()), kRed);
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1.2));
  p.drawPath(outline);

  // The same letters on both halves, as on the test itself.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (double centreX : {kMid - 14, kMid + 14}) {
    drawLetterRow(p, "EZ", centreX, 17, 10, 3);
    drawLetterRow(p, "HON", centreX, 35, 6.5, 2);
  }
}

void paintAstigmaticDial(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawPlate(p, Qt::white, QColor(0x2A, 0x55, 0xB0), 2);

  // Hour marks on the rim, red at the horizontal and the vertical.
  for (int hour = 0; hour < 12; ++hour) {
    const double a = hour * 30;
    p.setPen(QPen(hour % 3 == 0 ? kRed : QColor(0x2A, 0x55, 0xB0), 1.4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(onCircle(24.5, a), onCircle(27.5, a));
  }

  // 24 spokes every 15°, each a thin wedge widening outwards.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  for (int spoke = 0; spoke < 24; ++spoke) {
    const double a = spoke * 15;
    QPainterPath wedge(onCircle(7.5, a - 2.6));
    wedge.lineTo(onCircle(22.5, a - 3.0));
    wedge.lineTo(onCircle(22.5, a + 3.0));
    wedge.lineTo(onCircle(7.5, a + 2.6));
    wedge.closeSubpath();
    p.drawPath(wedge);
  }
  p.drawEllipse(QPointF(kMid, kMid), 4, 4);
}

void paintMaddoxV(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawPlate(p, QColor(0xEC, 0xEE, 0xF1), kCardEdge, 1.2);

  // Two chevrons with parallel arms, one inside the other, pointing up.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::black, 3.6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  const double slope = 0.56;  // horizontal run of an arm per unit of height
  for (double apex : {12.5, 24.5}) {
    const double bottom = 44, run = (bottom - apex) * slope;
    QPainterPath chevron(QPointF(kMid - run, bottom));
    chevron.lineTo(kMid, apex);
    chevron.lineTo(kMid + run, bottom);
    p.drawPath(chevron);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(kMid, 38), 2.6, 2.6);

  // The two line squares below: vertical lines on the left, horizontal on the right.
  p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::FlatCap));
  const QRectF left(17, 47, 9, 9), right(38, 47, 9, 9);
  for (double at : {1.5, 4.5, 7.5}) {
    p.drawLine(QPointF(left.left() + at, left.top()), QPointF(left.left() + at, left.bottom()));
    p.drawLine(QPointF(right.left(), right.top() + at), QPointF(right.right(), right.top() + at));
  }
}

void paintRaubitscheckArrow(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawPlate(p, Qt::white, kCardEdge, 1.2);

  // The dotted cross and the centre dot.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x90, 0x96, 0xA0));
  for (double d = -24; d <= 24; d += 4) {
    if (d == 0) continue;
    p.drawEllipse(QPointF(kMid + d, kMid), 0.7, 0.7);
    p.drawEllipse(QPointF(kMid, kMid + d), 0.7, 0.7);
  }
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(kMid, kMid), 1.8, 1.8);

  // The thin circle, and the two curves rising from its lower sides to run
  // close together up to the arrowhead.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInk, 1));
  p.drawEllipse(QPointF(kMid, kMid), 22, 22);
  p.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::FlatCap));
  for (double side : {-1.0, 1.0}) {
    const QPointF foot = onCircle(22, side < 0 ? 232 : 308);
    QPainterPath curve(foot);
    curve.cubicTo(QPointF(kMid + side * 10, 40), QPointF(kMid + side * 1.8, 30),
                  QPointF(kMid + side * 1.8, 17));
    p.drawPath(curve);
  }
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  QPainterPath head(QPointF(kMid, 8));
  head.lineTo(kMid + 5, 18);
  head.lineTo(kMid - 5, 18);
  head.closeSubpath();
  p.drawPath(head);
}

void paintReadingCard(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  const QRectF card(5, 8, 53, 47);
  drawCard(p, card);

  // Lines of words, small at the top and large at the bottom, as on the card.
  struct Line {
    double thickness;
    double gap;                 // space above the line
    std::vector<double> words;  // lengths
  };
  const Line lines[] = {
      {1.2, 4.5, {5, 8, 3, 9, 6, 7}}, {1.5, 2.8, {9, 4, 7, 6, 10}}, {1.9, 3.0, {6, 10, 5, 11}},
      {2.5, 3.4, {11, 7, 13}},        {3.2, 3.8, {8, 14, 10}},      {4.0, 4.2, {15, 12}},
  };
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x33, 0x38, 0x42));
  double y = card.top();
  for (const Line& line : lines) {
    y += line.gap;
    double width = -2.2;
    for (double w : line.words) width += w + 2.2;
    double x = kMid - 0.5 - width / 2;
    for (double w : line.words) {
      p.drawRoundedRect(QRectF(x, y, w, line.thickness), line.thickness / 3, line.thickness / 3);
      x += w + 2.2;
    }
    y += line.thickness;
  }
}

void paintLetterCard(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  const QRectF card(5, 4, 53, 55);
  drawCard(p, card);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  struct Row {
    const char* letters;
    double top, side, gap;
  };
  const Row rows[] = {
      {"ZCDH", 9, 9, 3.5}, {"NSOK", 23, 7, 3.5}, {"DRZO", 34.5, 5.5, 3},
      {"SHNC", 44, 4, 2.5}, {"VKOH", 51, 3, 2},
  };
  for (const Row& row : rows) drawLetterRow(p, row.letters, kMid - 0.5, row.top, row.side, row.gap);
}

void paintAmslerGrid(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawAmslerGrid(p);
}

void paintAmslerScotoma(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawAmslerGrid(p);

  // A soft grey blot up and to the right of the centre, where the grid is lost.
  const QPointF centre(39, 25);
  QPainterPath blot;
  const int points = 10;
  const double radii[points] = {11, 9, 12, 10, 8.5, 11.5, 9.5, 12, 9, 10.5};
  auto at = [&](int i) {
    const double a = i * 2 * M_PI / points;
    return centre + QPointF(radii[i % points] * std::cos(a), -radii[i % points] * std::sin(a));
  };
  blot.moveTo((at(0) + at(1)) / 2);
  for (int i = 1; i <= points; ++i) blot.quadTo(at(i), (at(i) + at(i + 1)) / 2);
  blot.closeSubpath();
  QRadialGradient fade(centre, 12.5);
  fade.setColorAt(0, QColor(0x5A, 0x5E, 0x66));
  fade.setColorAt(0.6, QColor(0x6E, 0x72, 0x7A, 0xF0));
  fade.setColorAt(1, QColor(0x90, 0x94, 0x9C, 0x70));
  p.setPen(Qt::NoPen);
  p.setBrush(fade);
  p.drawPath(blot);
}

void paintHelp(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawPlate(p, signFill(QColor(0x5A, 0x9A, 0xF0), QColor(0x1C, 0x4F, 0xA8)), QColor(0x14, 0x3A, 0x7C), 1.2);

  // The hook of the question mark, curling in to a short stem, and its dot.
  QPainterPath hook;
  hook.arcMoveTo(QRectF(23, 14, 18, 18), 160);
  hook.arcTo(QRectF(23, 14, 18, 18), 160, -220);
  hook.cubicTo(QPointF(33.5, 33.5), QPointF(32, 35), QPointF(32, 40));
  p.setPen(QPen(Qt::white, 5.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(32, 48.5), 3.5, 3.5);
}

void paintAbout(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;
  drawPlate(p, signFill(QColor(0x4C, 0xC0, 0xA8), QColor(0x12, 0x76, 0x68)), QColor(0x0C, 0x56, 0x4C), 1.2);

  // A serif "i": its dot, and a stem with a flag at the top and a foot.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(32.5, 18), 4.2, 4.2);
  QPainterPath letter;
  letter.setFillRule(Qt::WindingFill);
  letter.addRoundedRect(QRectF(29, 26, 7.5, 21), 1, 1);
  letter.addRoundedRect(QRectF(25, 26, 8, 3.5), 1, 1);
  letter.addRoundedRect(QRectF(24.5, 44, 16.5, 4.5), 1.2, 1.2);
  p.drawPath(letter);
}

void paintConfiguration(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;

  // A wheel of eight teeth with a hole through its hub, written as one
  // outline: the rim runs along the hub between the teeth.
  static const QPainterPath gear = [] {
    constexpr int kTeeth = 8;
    constexpr double kStep = 360.0 / kTeeth, kFoot = 11.5, kTip = 8;
    const QRectF hub(kMid - 20, kMid - 20, 40, 40);
    QPainterPath outline(onCircle(20, -kFoot));
    for (int i = 0; i < kTeeth; ++i) {
      const double a = i * kStep;
      outline.lineTo(onCircle(28, a - kTip));
      outline.lineTo(onCircle(28, a + kTip));
      outline.lineTo(onCircle(20, a + kFoot));
      outline.arcTo(hub, a + kFoot, kStep - 2 * kFoot);
    }
    outline.closeSubpath();
    outline.addEllipse(QPointF(kMid, kMid), 8, 8);  // odd-even: the hole
    return outline;
  }();

  p.setPen(Qt::NoPen);
  p.setBrush(kShadow);
  p.drawPath(gear.translated(1.2, 1.2));
  QLinearGradient steel(QPointF(10, 6), QPointF(54, 58));
  steel.setColorAt(0, QColor(0xB4, 0xBE, 0xCC));
  steel.setColorAt(1, QColor(0x55, 0x62, 0x76));
  p.setBrush(steel);
  p.setPen(QPen(QColor(0x2E, 0x36, 0x44), 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(gear);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x2E, 0x36, 0x44, 0x90), 1));
  p.drawEllipse(QPointF(kMid, kMid), 13, 13);
}

void paintExit(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, kIconBox);
  if (!box) return;

  // The doorway, bright beyond, in its frame.
  const QRectF frame(10, 6, 30, 52);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xFF, 0xF1, 0xC2));
  p.drawRect(frame);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x22), 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  QPainterPath jambs(QPointF(frame.left(), frame.bottom() + 1.2));
  jambs.lineTo(frame.topLeft());
  jambs.lineTo(frame.topRight());
  jambs.lineTo(frame.right(), frame.bottom() + 1.2);
  p.drawPath(jambs);

  // The leaf, swung open towards us on its left hinges, with its knob.
  QPainterPath leaf(QPointF(frame.left(), frame.top()));
  leaf.lineTo(24, 11);
  leaf.lineTo(24, 61);
  leaf.lineTo(frame.left(), frame.bottom());
  leaf.closeSubpath();
  QLinearGradient wood(QPointF(10, 0), QPointF(24, 0));
  wood.setColorAt(0, QColor(0x8A, 0x52, 0x2C));
  wood.setColorAt(1, QColor(0xB8, 0x78, 0x44));
  p.setBrush(wood);
  p.setPen(QPen(QColor(0x5A, 0x3A, 0x22), 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(leaf);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF2, 0xC8, 0x4A));
  p.drawEllipse(QPointF(21, 35), 1.6, 1.6);

  // The arrow, leaving through the doorway.
  QPainterPath arrow(QPointF(29, 31));
  for (auto [x, y] : {std::pair{46.0, 31.0}, {46.0, 24.0}, {61.0, 35.5}, {46.0, 47.0}, {46.0, 40.0},
                      {29.0, 40.0}})
    arrow.lineTo(x, y);
  arrow.closeSubpath();
  p.setBrush(QColor(0x2E, 0xA0, 0x44));
  p.setPen(QPen(QColor(0x1A, 0x5E, 0x28), 1.2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.drawPath(arrow);
}

}  // namespace homeicons
