#pragma once
// The about page's pictures, our own: the program's eye emblem on a chart
// card in the portrait's place, and a rosette badge. Each keeps its shape,
// centred in `rect`, draws nothing outside it and nothing at all for an empty
// or non-finite rectangle. The painter's state is restored.
#include <QRectF>

class QPainter;

namespace aboutpictures {

// Designed for 154 × 209: the eye emblem above three rows of turning E's.
void paintAboutEmblem(QPainter& painter, const QRectF& rect);

// Designed for 64 × 64: a rosette with an E at its heart and two ribbon tails.
void paintAboutBadge(QPainter& painter, const QRectF& rect);

}  // namespace aboutpictures
