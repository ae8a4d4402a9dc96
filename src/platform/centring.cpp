/*
 * Centres a control on a container's size through setLeft and setTop, so aligned children and
 * parents react as with any geometry change.
 */
#include "platform/centring.h"

#include <QWidget>

#include "platform/align.h"
#include "platform/pixel_rounding.h"

void Centra_objeto(QWidget* control, const QWidget* container) {
  const int width = container->width();
  const int height = container->height();
  // The two setters run separately, so outside an AlignBatch a parent may be re-placed twice.
  setLeft(control, centredOffset(width, control->width()));
  setTop(control, centredOffset(height, control->height()));
}

void Centra_Objeto_Horizontal(QWidget* control, const QWidget* container) {
  setLeft(control, centredOffset(container->width(), control->width()));
}
