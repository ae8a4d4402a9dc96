#pragma once
// The Amsler grid page and the scotoma page: one grid picture at a time, 100
// mm square on the calibrated screen, with a strip of pick icons beneath.
#include <vector>

#include "accessories/amsler_pictures.h"
#include "charts/layout_rules.h"

class HandlerRegistry;
class Panel;
class Picture;
class QWidget;
struct PageRoutes;

struct AmslerPage {
  QWidget* page = nullptr;
  Panel* leftStrip = nullptr;
  Panel* rightStrip = nullptr;
  Panel* panel = nullptr;
  std::vector<Picture*> pictures;
  Panel* iconStrip = nullptr;
  std::vector<Picture*> icons;
};

class AmslerPages {
 public:
  AmslerPages(QWidget* gridPage, QWidget* scotomaPage);
  const AmslerPage& grid() const { return grid_; }
  const AmslerPage& scotoma() const { return scotoma_; }

  // Panel and picture sizes for the screen's pixels per millimetre.
  void layout(float pixelsPerMm);
  // Each panel's top and shape, and its icons' places, for its page's
  // height as it now is; the panel is centred across its page afterwards.
  void fitToPages();
  // Once the panels are centred: each side strip leaves to an icon that
  // stands on it the part it covers, so the icon takes its own click there.
  void uncoverIcons();

  // The two page handlers, which leave the picked pictures as they are, and
  // the icon handlers, each showing its own picture alone; a disabled icon
  // takes no click.
  void registerHandlers(HandlerRegistry& registry, const PageRoutes& routes);

 private:
  AmslerPage grid_;
  AmslerPage scotoma_;
  AmslerGeometry geometry_{};
};
