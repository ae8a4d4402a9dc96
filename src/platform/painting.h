#pragma once
// Pictures drawn in a box of fixed design units, mapped into any rectangle.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <functional>

class QPainter;

// A rectangle worth painting into: a positive size and every edge finite.
bool isPaintable(const QRectF& rect);

// Maps a box of `box` design units, scaled alike both ways, onto the largest
// rectangle of its shape centred in `rect`, and turns antialiasing on. Call
// between the painter's save() and restore().
void enterDesignBox(QPainter& painter, const QRectF& rect, QSizeF box);

// A picture of `size` pixels alone, premultiplied ARGB: the ground filled, then
// `paint` called with the whole rectangle. Null for an empty size.
QImage renderPicture(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint,
                     const QColor& ground = Qt::transparent);
