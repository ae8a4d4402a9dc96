#pragma once
// A picture drawn turned by an angle about the control's centre, at its own
// size (a figure on a scale that the examiner turns).
#include <functional>

#include "platform/controls.h"

class RotatingPicture : public Picture {
  Q_OBJECT
 public:
  // Draws into the control's rectangle, turned clockwise by `angle` degrees.
  using TurnedPainter = std::function<void(QPainter&, const QRectF&, double angle)>;
  explicit RotatingPicture(QWidget* parent, const QString& name = {});
  void setTurnedPainter(TurnedPainter painter);

  double angle() const { return angle_; }
  void setAngle(double degrees);

 private:
  double angle_ = 0;
};
