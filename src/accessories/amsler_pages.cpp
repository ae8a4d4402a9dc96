/*
 * Builds the Amsler grid page and the scotoma page from their designs: each gets side strips, a
 * panel of variant pictures with only the first shown, and an icon strip whose clicks show one
 * picture alone. `layout` stores the geometry for the screen's pixels per millimetre in
 * `geometry_`, which `fitToPages` then reads with each page's current height, so `layout` must run
 * first. `uncoverIcons` masks the strips after the panels are centred.
 */
#include "accessories/amsler_pages.h"

#include <QPainter>
#include <QRegion>

#include "accessories/amsler_design.h"
#include "accessories/amsler_placement.h"
#include "accessories/page_opening.h"
#include "accessories/side_strips.h"
#include "charts/layout_rules.h"
#include "platform/controls.h"
#include "platform/handler_registry.h"

namespace {

// The picture side before any layout: the panel starts 400 wide, and its icon strip starts at this
// height, right under the pictures.
constexpr int kDesignSide = 350;

AmslerPage build(QWidget* page, const AmslerDesign& design) {
  const SideStrips strips = makeSideStrips(page, design.leftStrip, design.rightStrip);

  AmslerPage result;
  result.page = page;
  result.leftStrip = strips.left;
  result.rightStrip = strips.right;
  const QString name = QString::fromLatin1(design.panel);
  result.panel = makeControl<Panel>(page, name, 0, kAmslerPanelTop, 400,
                                    kDesignSide + kAmslerIconStripHeight);
  for (const AmslerVariant& v : design.variants) {
    auto* picture = makeControl<Picture>(result.panel, v.picture, 0, 0, kDesignSide, kDesignSide);
    const amsler::Picture drawing = v.drawing;
    // The drawing is copied into the painter, so the closure does not depend on the variant table
    // entry it came from.
    picture->setPainter([drawing](QPainter& p, const QRectF& r) { amsler::paint(p, drawing, r); });
    if (v.hint) picture->setToolTip(QString::fromUtf8(v.hint));
    // Compared by address, not by drawing, so exactly the first entry of the design starts
    // visible.
    picture->setVisible(&v == &design.variants.front());
    result.pictures.push_back(picture);
  }
  result.iconStrip = makeControl<Panel>(result.panel, name + "_Botones", 0, kDesignSide, 400,
                                        kAmslerIconStripHeight);
  int x = 0;
  for (const AmslerVariant& v : design.variants) {
    auto* icon = makeControl<Picture>(result.iconStrip, v.icon, x, 0, kAmslerIconSide, kAmslerIconSide);
    const amsler::Picture drawing = v.drawing;
    icon->setPainter([drawing](QPainter& p, const QRectF& r) {
      // Rendered again on each paint at the icon's current width, so the miniature follows any
      // resize.
      p.drawPixmap(r.topLeft(), amsler::renderIcon(drawing, static_cast<int>(r.width())));
    });
    icon->setCursor(Qt::PointingHandCursor);
    icon->setEnabled(v.iconEnabled);
    result.icons.push_back(icon);
    // Design places only: icon i starts at x = i × 67, for example the third at 134; `fit` places
    // them again later.
    x += kAmslerIconStep;
  }
  // The strips lie over the panel: where a grid too wide for the room
  // between them reaches under a strip, the strip still takes the click.
  // They draw nothing, so the grid shows through them.
  strips.left->raise();
  strips.right->raise();
  return result;
}

// Exactly one picture of the page shows afterwards: the chosen one.
void pick(const AmslerPage& page, std::size_t chosen) {
  for (std::size_t i = 0; i < page.pictures.size(); ++i) page.pictures[i]->setVisible(i == chosen);
}

void registerIcons(HandlerRegistry& registry, const AmslerPage& page) {
  for (std::size_t i = 0; i < page.icons.size(); ++i) {
    const QString name = page.icons[i]->objectName() + QLatin1String("Click");
    // The handler holds a reference to the `AmslerPage`, so it works only while that page, a
    // member of `AmslerPages`, is alive.
    registry.add(name, [&page, i] { pick(page, i); });
    bindClick(page.icons[i], registry, name);
  }
}

void size(const AmslerPage& page, const AmslerGeometry& g) {
  setWidth(page.panel, g.panelWidth);
  setHeight(page.panel, g.panelHeight);
  for (Picture* picture : page.pictures) {
    setWidth(picture, g.pictureSide);
    setHeight(picture, g.pictureSide);
  }
}

void fit(const AmslerPage& page, const AmslerGeometry& g) {
  // Uses the geometry from the last `layout` call. The panel keeps its x here, since it is centred
  // across its page afterwards.
  const AmslerPlacement p = amslerPlacement(g, page.page->height(), static_cast<int>(page.icons.size()));
  setBounds(page.panel, page.panel->x(), p.panelTop, p.panelWidth, p.panelHeight);
  setBounds(page.iconStrip, p.stripLeft, p.stripTop, p.stripWidth, p.stripHeight);
  for (std::size_t i = 0; i < page.icons.size(); ++i) {
    const int step = static_cast<int>(i) * kAmslerIconStep;
    // The same step runs down a column when the icons stand beside the grid, and across a row when
    // they stand under it.
    setBounds(page.icons[i], p.iconsBeside ? 0 : step, p.iconsBeside ? step : 0, kAmslerIconSide, kAmslerIconSide);
  }
}

// Each strip of the page open where an icon stands on it; a strip with no
// icon on it is whole again.
void uncover(const AmslerPage& page) {
  for (Panel* strip : {page.leftStrip, page.rightStrip}) {
    const QRegion whole(strip->rect());
    QRegion open = whole;
    for (Picture* icon : page.icons)
      open -= QRect(icon->mapTo(page.page, QPoint(0, 0)) - strip->pos(), icon->size());
    // No icon overlaps, so the mask is dropped and the whole strip takes clicks again.
    if (open == whole)
      strip->clearMask();
    else
      strip->setMask(open);
  }
}

}  // namespace

AmslerPages::AmslerPages(QWidget* gridPage, QWidget* scotomaPage)
    : grid_(build(gridPage, kAmslerGrid)), scotoma_(build(scotomaPage, kAmslerScotoma)) {}

void AmslerPages::layout(float pixelsPerMm) {
  geometry_ = amslerGeometry(pixelsPerMm);
  size(grid_, geometry_);
  size(scotoma_, geometry_);
}

void AmslerPages::fitToPages() {
  fit(grid_, geometry_);
  fit(scotoma_, geometry_);
}

void AmslerPages::uncoverIcons() {
  uncover(grid_);
  uncover(scotoma_);
}

void AmslerPages::registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) {
  addPageHandler(registry, routes, grid_.page);
  addPageHandler(registry, routes, scotoma_.page);
  registerIcons(registry, grid_);
  registerIcons(registry, scotoma_);
}
