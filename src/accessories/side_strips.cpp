/*
 * Builds a page's two edge panels at full page height; alignment, not the zero origin, places each
 * against its edge.
 */
#include "accessories/side_strips.h"

#include "platform/controls.h"

SideStrips makeSideStrips(QWidget* page, const QString& leftName, const QString& rightName, int rightWidth) {
  auto* left = makeControl<Panel>(page, leftName, 0, 0, kLeftStripWidth, page->height());
  setAlign(left, Align::Left);
  auto* right = makeControl<Panel>(page, rightName, 0, 0, rightWidth, page->height());
  setAlign(right, Align::Right);
  return {left, right};
}
