#pragma once
// A row of letters drawn with the chart's own letter shapes instead of a
// typeface: each capital an h × h square, each blank half a letter wide,
// h being the font's pixel size. A disabled row is drawn in the palette's
// disabled text colour, as a disabled label's text is.
#include "platform/controls.h"

class ChartLetters : public Label {
  Q_OBJECT
 public:
  explicit ChartLetters(QWidget* parent, const QString& name = {});

  // The letter height: the font's pixel size, at least 0.
  int letterHeight() const;
  // The text's own size: its advance × the letter height.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
