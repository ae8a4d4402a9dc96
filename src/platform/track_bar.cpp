#include "platform/track_bar.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace {

// Fusion draws a slider's tick marks with the pen that its groove leaves on
// the painter, and the groove leaves another pen the first time it is drawn
// at a size, before the style keeps it in its pixmap cache, than every later
// time: a bar's first paint had darker ticks than the ones after. Drawn in a
// call of their own, the ticks take the style's colour on every paint.
class TickMarksApart : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override {
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_Slider || !slider || !(slider->subControls & SC_SliderTickmarks) ||
        slider->subControls == SC_SliderTickmarks) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    QStyleOptionSlider part(*slider);
    part.subControls = slider->subControls & ~SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
    part.subControls = SC_SliderTickmarks;
    QProxyStyle::drawComplexControl(control, &part, painter, widget);
  }
};

// One for all bars, over a style of the application's kind; it lives as long
// as the application.
QStyle* trackBarStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new TickMarksApart(QApplication::style()->name());
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

TrackBar::TrackBar(QWidget* parent, const QString& name) : QSlider(Qt::Horizontal, parent) {
  setObjectName(name);
  setStyle(trackBarStyle());
}
