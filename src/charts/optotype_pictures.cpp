/*
 * Builds the 96 optotype outlines from geometry and paints them into any square. buildPicture maps
 * an index to its run in the picture list and makes that figure in design units. outline caches
 * each result behind its own once flag, so OutlineBuilder's thread and a painting thread can ask
 * for the same index and it is built only once. paint scales the cached outline to the target
 * square, or fills a colour square directly, and render wraps paint to produce a standalone image.
 */
#include "charts/optotype_pictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <array>
#include <cmath>
#include <mutex>

#include "charts/art/figures.h"
#include "charts/art/glyphs.h"
#include "charts/art/shape.h"
#include "platform/painting.h"

namespace optotypes {
namespace {

using art::kSide;
using art::kUnit;

QPainterPath inDesignUnits(const QPainterPath& unitPath) {
  return QTransform::fromScale(kUnit, kUnit).map(unitPath);
}

// The four tumbling figures, open to the right; each is one simple outline, so
// no overlap can leave a seam or a hole.
QPainterPath squareC() {
  // Five units square with one-unit walls, the right side open over its middle three units.
  return inDesignUnits(art::polygon({{0, 0}, {5, 0}, {5, 1}, {1, 1}, {1, 4}, {5, 4}, {5, 5}, {0, 5}}));
}

QPainterPath tumblingE() {
  return inDesignUnits(art::polygon({{0, 0}, {5, 0}, {5, 1}, {1, 1}, {1, 2}, {5, 2}, {5, 3}, {1, 3},
                                     {1, 4}, {5, 4}, {5, 5}, {0, 5}}));
}

QPainterPath slottedSquare() {
  // The hollow inside reaches the right wall through a one-unit slot between y 2 and 3.
  return inDesignUnits(art::polygon({{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {1, 1}, {1, 4}, {4, 4},
                                     {4, 3}, {5, 3}, {5, 5}, {0, 5}}));
}

QPainterPath landoltRing() {
  // Outer diameter five units, stroke one, the gap one unit high with parallel
  // edges, as in the standard ring.
  const double c = 2.5 * kUnit, outer = 2.5 * kUnit, inner = 1.5 * kUnit, half = 0.5 * kUnit;
  // Half-angles of the gap on each circle: about 11.5° on the outer and 19.5° on the inner, so
  // both gap edges lie half a unit from the centre line.
  const double outerAngle = std::asin(half / outer) * 180 / M_PI;
  const double innerAngle = std::asin(half / inner) * 180 / M_PI;
  const QRectF outerFrame(c - outer, c - outer, 2 * outer, 2 * outer);
  const QRectF innerFrame(c - inner, c - inner, 2 * inner, 2 * inner);
  QPainterPath path;
  path.arcMoveTo(outerFrame, outerAngle);
  path.arcTo(outerFrame, outerAngle, 360 - 2 * outerAngle);
  // The inner arc runs back clockwise, and the joining line and closeSubpath form the gap's two
  // straight edges.
  path.arcTo(innerFrame, -innerAngle, -(360 - 2 * innerAngle));
  path.closeSubpath();
  return path;
}

const QColor kColours[kOrientations] = {QColor(255, 255, 0), QColor(0, 0, 255), QColor(255, 0, 0),
                                        QColor(0, 128, 0)};

// The tests run in ascending order of run starts, so each branch sees only indices at or past the
// previous run; anything past kSerifLetters falls to the serif alphabet.
QPainterPath buildPicture(int index) {
  if (index < kTumblingE) return art::turned(squareC(), index - kSquareC);
  if (index < kSlottedSquare) return art::turned(tumblingE(), index - kTumblingE);
  if (index < kRing) return art::turned(slottedSquare(), index - kSlottedSquare);
  if (index < kDigits) return art::turned(landoltRing(), index - kRing);
  if (index < kOutlines) return art::digitGlyph(index - kDigits);
  if (index < kHands) return art::outlineFigure(static_cast<art::Outline>(index - kOutlines));
  if (index < kAnimals) return art::turned(art::handPointingRight(), index - kHands);
  if (index < kColourSquares) return art::animalSilhouette(static_cast<Animal>(index - kAnimals));
  if (index < kSansLetters) return {};  // the colour squares are not outlines
  if (index < kSerifLetters) return art::sansLetter(kSansLetterOrder[index - kSansLetters]);
  return art::serifLetter(kSerifLetterOrder[index - kSerifLetters]);
}

}  // namespace

// Outlines are built once, in design units, and scaled to each cell as it is painted.
const QPainterPath& outline(int index) {
  static std::array<QPainterPath, kPictureCount> paths;
  static std::array<std::once_flag, kPictureCount> built;
  static const QPainterPath none;
  if (index < 0 || index >= kPictureCount) return none;
  // Out-of-range indices never reach the flags, and the static paths outlive every caller, so the
  // returned reference stays valid.
  std::call_once(built[index], [index] { paths[index] = buildPicture(index); });
  return paths[index];
}

OutlineBuilder::OutlineBuilder(std::vector<int> pictures)
    : thread_([pictures = std::move(pictures)] {
        for (int index : pictures) outline(index);
      }) {}

OutlineBuilder::~OutlineBuilder() { thread_.join(); }

// 'W' gives V's picture, 66; a letter outside the order, lower case included, gives -1.
int sansLetterPicture(char letter) { return sansLetter(letter == 'W' ? 'V' : letter); }

void paint(QPainter& painter, int index, const QRectF& square) {
  if (index < 0 || index >= kPictureCount || !isPaintable(square)) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  // Colour squares are filled rather than outlined; in a 100-pixel square the fill is the 60 × 60
  // rectangle at 20, 20.
  if (index >= kColourSquares && index < kColourSquares + kOrientations) {
    // The middle three fifths of the square.
    const QRectF middle(square.x() + square.width() / 5, square.y() + square.height() / 5,
                        square.width() * 3 / 5, square.height() * 3 / 5);
    painter.fillRect(middle, kColours[index - kColourSquares]);
  } else {
    painter.translate(square.topLeft());
    // Maps the kSide design square onto the target, so a non-square target stretches the figure.
    painter.scale(square.width() / kSide, square.height() / kSide);
    painter.fillPath(outline(index), Qt::black);
  }
  painter.restore();
}

QImage render(int index, int side) {
  return renderPicture(QSize(side, side), [index](QPainter& painter, const QRectF& square) {
    paint(painter, index, square);
  });
}

}  // namespace optotypes
