/*
 * Lays out one rectangle per page in a row and marks the showing page with a yellow brush. light
 * does not clear the others, so callers clear all first.
 */
#include "navigation/page_indicators.h"

#include "platform/controls.h"

namespace {
constexpr int kWidth = 23;
constexpr int kHeight = 10;
}

PageIndicators::PageIndicators(QWidget* row) {
  for (int n = 1; n <= kPageCount; ++n) {
    // The number is zero-padded to three digits: indicator 7 is named …_007 and stands at 23 × 6 =
    // 138 pixels.
    const QString name = QStringLiteral("PAN_Barra_Navegacion_Senaladores_%1").arg(n, 3, 10, QLatin1Char('0'));
    shapes_[n - 1] = makeControl<RectShape>(row, name, kWidth * (n - 1), 0, kWidth, kHeight);
    setAlign(shapes_[n - 1], Align::Left);
  }
  light(1);  // the home page shows at start
}

void PageIndicators::clearAll() {
  for (RectShape* shape : shapes_) shape->setBrushColor(QColor());
}

void PageIndicators::light(int n) { shapes_[n - 1]->setBrushColor(Qt::yellow); }

void PageIndicators::lightPage(int pageIndex) {
  if (pageIndex >= 0 && pageIndex < kPageCount) light(indicatorOfPage(pageIndex));
}
