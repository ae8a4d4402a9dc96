/*
 * Paints a label's text as filled outlines of the chart's capitals rather than typeface glyphs.
 * sizeHint and paintEvent walk the text with the same advance rule, so the painted row fits the
 * reported size. Each outline is built once per letter and then scaled from design units to the
 * letter height.
 */
#include "accessories/chart_letters.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <mutex>

#include "charts/art/glyphs.h"
#include "charts/art/shape.h"

namespace {

// The letter's outline in design units, built on first use.
const QPainterPath& letterPath(char letter) {
  static std::array<QPainterPath, 26> paths;
  static std::array<std::once_flag, 26> built;
  // Only 'A'..'Z' may reach here, since paintEvent checks isLetter first; any other char would
  // index outside the 26 slots.
  const int i = letter - 'A';
  std::call_once(built[i], [letter, i] { paths[i] = optotypes::art::sansLetter(letter); });
  return paths[i];
}

bool isLetter(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

// A blank is half a letter wide; a letter, or any other character (drawn
// as nothing), a whole one.
double advanceOf(QChar c, int height) { return c == QLatin1Char(' ') ? height / 2.0 : height; }

}  // namespace

ChartLetters::ChartLetters(QWidget* parent, const QString& name) : Label(parent, name) {}

int ChartLetters::letterHeight() const { return std::max(0, font().pixelSize()); }

QSize ChartLetters::sizeHint() const {
  const int h = letterHeight();
  double width = 0;
  // For example "N  O  V  C" at h = 4: four letters of 4 plus six blanks of 2 give 28 × 4.
  for (QChar c : text()) width += advanceOf(c, h);
  return {static_cast<int>(std::ceil(width)), h};
}

void ChartLetters::paintEvent(QPaintEvent*) {
  const int h = letterHeight();
  if (h == 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
  const double scale = h / optotypes::art::kSide;
  double x = 0;
  for (QChar c : text()) {
    if (isLetter(c)) {
      painter.save();
      painter.translate(x, 0);
      painter.scale(scale, scale);
      painter.fillPath(letterPath(c.toLatin1()), ink);
      painter.restore();
    }
    x += advanceOf(c, h);
  }
}
