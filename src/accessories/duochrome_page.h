#pragma once
// The duochrome page: a green and a red half carrying three lines of
// optotypes, three on each colour.
#include <array>
#include <vector>

#include "charts/cell_table.h"
#include "charts/chart_lines.h"

class HandlerRegistry;
class ImageListPicture;
class Panel;
class RectShape;
class QWidget;
struct PageRoutes;

class DuochromePage {
 public:
  // Puts the picture of each cell it builds into `pictures`.
  DuochromePage(QWidget* page, CellPictures& pictures);
  // The chart lines whose sizes the three lines take.
  static constexpr std::array<int, 3> kChartLines = {10, 11, 12};

  // Sizes and places the lines and halves for the page's size now.
  void layout(const std::array<float, kLineCount>& sizes);

  // BTN_Accesorios_DuocromeClick: opens the page; the cells keep their pictures.
  void registerHandlers(HandlerRegistry& registry, const PageRoutes& routes);

  RectShape* green() const { return green_; }
  RectShape* red() const { return red_; }
  Panel* line(int i) const { return lines_[i]; }

 private:
  QWidget* page_;
  RectShape* green_;
  RectShape* red_;
  std::array<Panel*, 3> lines_{};
  std::array<std::vector<Panel*>, 3> cells_;
};
