#pragma once
// The track bar: a horizontal slider whose tick marks look the same at its
// first paint as at every later one.
#include <QSlider>

class TrackBar : public QSlider {
  Q_OBJECT
 public:
  explicit TrackBar(QWidget* parent, const QString& name = {});
};
