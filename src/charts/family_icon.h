#pragma once
// The icon of an optotype family on its choice panels: one optotype of the
// family at 64 px in the middle of the icon, or for the colours the four
// colour squares in a 2 × 2 group.
#include <QRectF>

class QPainter;

// `picture` is the family's icon picture of the picture list; −1 gives the
// colour group.
void paintFamilyIcon(QPainter& painter, const QRectF& rect, int picture);
