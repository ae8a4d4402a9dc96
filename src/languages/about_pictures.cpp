#include "languages/about_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <iterator>

#include "charts/optotype_pictures.h"
#include "charts/art/shape.h"
#include "platform/painting.h"
#include "platform/program_icons.h"

namespace aboutpictures {

namespace {

const QColor kNavy(0x1F, 0x3A, 0x68);
const QColor kCard(0xF4, 0xF7, 0xFB);
const QColor kGold(0xE8, 0xB8, 0x30);
const QColor kGoldDark(0x9A, 0x6E, 0x10);

// An E of `side` at `topLeft`, turned a quarter clockwise `quarterTurns` times.
void drawE(QPainter& p, QPointF topLeft, double side, int quarterTurns) {
  namespace art = optotypes::art;
  const double k = side / art::kSide;
  QTransform t;
  t.translate(topLeft.x(), topLeft.y());
  t.scale(k, k);
  p.drawPath(t.map(art::turned(optotypes::outline(optotypes::sansLetterPicture('E')), quarterTurns)));
}

}  // namespace

void paintAboutEmblem(QPainter& p, const QRectF& rect) {
  constexpr double kWidth = 154, kHeight = 209;
  const DesignBox box(p, rect, QSizeF(kWidth, kHeight));
  if (!box) return;

  // The card's border, 2 wide, runs to the picture's edges. It is filled, not
  // stroked: a stroke's outer edge round the corners overshoots its line by a
  // fraction of a pixel, which would ink outside the picture.
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  p.drawRoundedRect(QRectF(0, 0, kWidth, kHeight), 11, 11);
  p.setBrush(kCard);
  p.drawRoundedRect(QRectF(2, 2, kWidth - 4, kHeight - 4), 9, 9);
  paintApplicationEmblem(p, QRectF(17, 10, 120, 120));

  // Three rows of E's, each row smaller and with one more, turned every way.
  struct Row {
    double top, side, gap;
    int count;
  };
  const Row rows[] = {{138, 18, 10, 3}, {166, 12, 8, 4}, {186, 8, 6.5, 5}};
  const int turns[] = {1, 3, 0, 2, 3, 1, 2, 0, 1, 3, 2, 0};
  int next = 0;
  p.setPen(Qt::NoPen);
  p.setBrush(kNavy);
  for (const Row& row : rows) {
    const double width = row.count * row.side + (row.count - 1) * row.gap;
    for (int i = 0; i < row.count; ++i)
      drawE(p, QPointF((kWidth - width) / 2 + i * (row.side + row.gap), row.top), row.side,
            turns[next++ % std::size(turns)]);
  }
}

void paintAboutBadge(QPainter& p, const QRectF& rect) {
  const DesignBox box(p, rect, QSizeF(64, 64));
  if (!box) return;
  const QPointF centre(32, 27);

  // Two ribbon tails hanging from behind the rosette, cut in a swallowtail.
  p.setPen(QPen(QColor(0x12, 0x26, 0x48), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(QColor(0x2B, 0x6C, 0xB0));
  for (double side : {-1.0, 1.0}) {
    QPainterPath tail(QPointF(32 + side * 4, 36));
    tail.lineTo(32 + side * 14, 36);
    tail.lineTo(32 + side * 19, 61);
    tail.lineTo(32 + side * 13, 56);
    tail.lineTo(32 + side * 9, 62);
    tail.closeSubpath();
    p.drawPath(tail);
  }

  // The rosette: a scalloped golden rim round a navy disc with a white ring.
  QPainterPath rim;
  const int scallops = 18;
  for (int i = 0; i <= 2 * scallops; ++i) {
    const double a = i * M_PI / scallops;
    const double r = i % 2 == 0 ? 25 : 22.5;
    const QPointF at = centre + QPointF(r * std::cos(a), r * std::sin(a));
    if (i == 0)
      rim.moveTo(at);
    else
      rim.lineTo(at);
  }
  rim.closeSubpath();
  QLinearGradient shine(QPointF(10, 2), QPointF(54, 52));
  shine.setColorAt(0, QColor(0xFF, 0xE0, 0x70));
  shine.setColorAt(1, kGold);
  p.setPen(QPen(kGoldDark, 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
  p.setBrush(shine);
  p.drawPath(rim);
  p.setPen(QPen(Qt::white, 1.6));
  p.setBrush(kNavy);
  p.drawEllipse(centre, 17, 17);

  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const double e = 15;
  drawE(p, centre - QPointF(e / 2, e / 2), e, 0);
}

}  // namespace aboutpictures
