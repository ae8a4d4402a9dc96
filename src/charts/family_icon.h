#pragma once
// The icon of an optotype family on its choice panels: one optotype of the
// family, or for the colours the four colour squares in a 2 × 2 group.
#include <QRectF>

class QPainter;

// Fills `square`. `picture` is the family's icon picture of the picture list;
// −1 gives the colour group.
void paintFamilyIcon(QPainter& painter, const QRectF& square, int picture);
