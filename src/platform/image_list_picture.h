#pragma once
// A picture control that draws one picture of an image list, chosen by its
// index and stretched over the whole control, on a transparent ground.
#include <QWidget>

class QPainter;

struct ImageList {
  int count;
  void (*paint)(QPainter& painter, int index, const QRectF& square);
};

class ImageListPicture : public QWidget {
  Q_OBJECT
 public:
  ImageListPicture(QWidget* parent, const QString& name, const ImageList& images, int imageIndex);
  int imageIndex() const { return index_; }
  // Repaints only when the index changes.
  void setImageIndex(int index);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const ImageList& images_;
  int index_;
};
