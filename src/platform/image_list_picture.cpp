/*
 * Paints the image list's picture at the current index across the whole control, and keeps a press
 * on it from travelling further.
 */
#include "platform/image_list_picture.h"

#include <QMouseEvent>
#include <QPainter>

ImageListPicture::ImageListPicture(QWidget* parent, const QString& name, const ImageList& images,
                                   int imageIndex)
    : QWidget(parent), images_(images), index_(imageIndex) {
  setObjectName(name);
  setFocusPolicy(Qt::NoFocus);
}

void ImageListPicture::setImageIndex(int index) {
  if (index == index_) return;
  index_ = index;
  update();
}

void ImageListPicture::paintEvent(QPaintEvent*) {
  // An index outside the list, or a control with no area, paints nothing, which leaves the ground
  // transparent.
  if (index_ < 0 || index_ >= images_.count || width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  images_.paint(painter, index_, QRectF(rect()));
}

// Accepting the press stops Qt from passing it on to the parent widget.
void ImageListPicture::mousePressEvent(QMouseEvent* event) { event->accept(); }
