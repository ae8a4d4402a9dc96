/*
 * A Picture whose painter receives the current angle each time it paints.
 */
#include "platform/rotating_picture.h"

RotatingPicture::RotatingPicture(QWidget* parent, const QString& name) : Picture(parent, name) {}

void RotatingPicture::setTurnedPainter(TurnedPainter painter) {
  // The angle is read when painting, so a later setAngle needs no new painter.
  setPainter([this, painter = std::move(painter)](QPainter& p, const QRectF& rect) {
    painter(p, rect, angle_);
  });
}

void RotatingPicture::setAngle(double degrees) {
  if (degrees == angle_) return;
  angle_ = degrees;
  update();
}
