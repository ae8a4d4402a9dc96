#pragma once
// The illustrations and button pictures of the configuration page. Each keeps
// its shape, centred in `rect`, draws nothing for an empty or non-finite
// rectangle, and restores the painter's state.
#include <QRectF>

class QPainter;

namespace configpictures {
void paintScreen(QPainter& painter, const QRectF& rect);    // a monitor with its width arrow
void paintDistance(QPainter& painter, const QRectF& rect);  // an eye looking at a chart
void paintCalculate(QPainter& painter, const QRectF& rect); // a calculator
void paintSave(QPainter& painter, const QRectF& rect);      // a floppy disk
void paintWarning(QPainter& painter, const QRectF& rect);   // a warning triangle
}  // namespace configpictures
