#pragma once
// The fourteen distance line pages: on each, a row of square cells holding
// the line's optotypes, and two side strips with the line's captions.
#include <array>
#include <vector>

#include "charts/cell_table.h"
#include "charts/chart_lines.h"

class ImageListPicture;
class Label;
class Panel;
class QWidget;

struct LinePage {
  const ChartLine* line;
  QWidget* page;
  Panel* grid;
  std::vector<Panel*> cells;  // left to right, empty and optotype cells
  std::array<Label*, 4> captions;  // LogMAR, efficiency, decimal, 5-metre
  Panel* leftStrip;
  Panel* rightStrip;
  Panel* leftBox;
  Panel* rightBox;
};

class LinePages {
 public:
  // Builds each line on its page, given in line order, and puts the picture
  // of each cell it builds into `pictures`.
  LinePages(const std::array<QWidget*, kLineCount>& pages, CellPictures& pictures);
  const LinePage& page(int lineNumber) const { return pages_[lineNumber - 1]; }

  // Captions, line and cell sizes from the optotype sizes, then the row and
  // the caption boxes centred.
  void layout(const std::array<float, kLineCount>& sizes, const QWidget* pageControl);

 private:
  void build(const ChartLine& line, QWidget* page, CellPictures& pictures);

  std::array<LinePage, kLineCount> pages_{};
};
