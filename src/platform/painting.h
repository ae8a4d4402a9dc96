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

// For its lifetime, the painter's state saved and a box of `box` design
// units, scaled alike both ways, mapped onto the largest rectangle of its
// shape centred in `rect`, with antialiasing on; the state comes back when it
// ends. A rectangle that is not paintable saves and enters nothing, and the
// box tests false: draw nothing then.
class DesignBox {
 public:
  DesignBox(QPainter& painter, const QRectF& rect, QSizeF box);
  ~DesignBox();
  DesignBox(const DesignBox&) = delete;
  DesignBox& operator=(const DesignBox&) = delete;
  explicit operator bool() const { return open_; }

 private:
  QPainter& painter_;
  bool open_;
};

// A picture of `size` pixels alone, premultiplied ARGB: the ground filled, then
// `paint` called with the whole rectangle. Null for an empty size.
QImage renderPicture(QSize size, const std::function<void(QPainter&, const QRectF&)>& paint,
                     const QColor& ground = Qt::transparent);
