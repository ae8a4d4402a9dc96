#pragma once
// Pictures drawn in a box of fixed design units, mapped into any rectangle.
#include <QRectF>
#include <QSizeF>

class QPainter;

// A rectangle worth painting into: a positive size and every edge finite.
bool isPaintable(const QRectF& rect);

// Maps a box of `box` design units, scaled alike both ways, onto the largest
// rectangle of its shape centred in `rect`, and turns antialiasing on. Call
// between the painter's save() and restore().
void enterDesignBox(QPainter& painter, const QRectF& rect, QSizeF box);
