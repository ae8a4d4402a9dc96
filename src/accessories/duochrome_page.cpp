/*
 * Builds the duochrome page's green and red halves and three rows of twelve square cells, and
 * sizes them from the chart line sizes. The constructor creates every control and cell picture
 * once. layout only sets the sizes and positions of what the constructor made.
 */
#include "accessories/duochrome_page.h"

#include "accessories/page_opening.h"
#include "charts/cell_picture.h"
#include "charts/layout_rules.h"
#include "platform/align.h"
#include "platform/controls.h"

namespace {

const QColor kGreen(0x00, 0x80, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

}  // namespace

DuochromePage::DuochromePage(QWidget* page, CellPictures& pictures) : page_(page) {
  green_ = makeControl<RectShape>(page, "RECT_Duocrome_Verde", 0, 0, page->width() / 2, page->height());
  green_->setBrushColor(kGreen);
  setAlign(green_, Align::Left);
  red_ = makeControl<RectShape>(page, "RECT_Duocrome_Rojo", 0, 0, page->width() / 2, page->height());
  red_->setBrushColor(kRed);
  setAlign(red_, Align::Left);

  // Optotype, empty, ... on green; then mirrored on red, two empty cells
  // meeting in the middle.
  static constexpr bool kOptotypeAt[12] = {true,  false, true,  false, true,  false,
                                           false, true,  false, true,  false, true};
  // Each row's tag is L01..L03. Optotype and empty cells are counted separately, so both run
  // 01..06; for example, place 2 of the first row is EspacioVacio_Optotipo_Duocrome_L01_02.
  for (int l = 0; l < 3; ++l) {
    const QString tag = QStringLiteral("L%1").arg(l + 1, 2, 10, QLatin1Char('0'));
    lines_[l] = makeControl<Panel>(page, "GRID_Duocrome_" + tag, 0, 0, 0, 0);
    int optotypes = 0, empties = 0;
    for (int place = 0; place < 12; ++place) {
      const bool optotype = kOptotypeAt[place];
      const int k = optotype ? ++optotypes : ++empties;
      const QString name = QStringLiteral("%1_Duocrome_%2_%3")
                               .arg(optotype ? "EspacioVacio_Optotipo" : "EspacioVacio", tag)
                               .arg(k, 2, 10, QLatin1Char('0'));
      auto* cell = makeControl<Panel>(lines_[l], name, 0, 0, 0, 0);
      // Cells take the colour of the half they sit over: places 0–5 green, places 6–11 red.
      cell->setColor(place < 6 ? kGreen : kRed);
      setAlign(cell, Align::Left);
      // Only optotype cells get a picture, keyed by the line (1..3) and the optotype's own count
      // k.
      if (optotype) makeCellPicture(cell, LineKind::Duochrome, l + 1, k, pictures);
      cells_[l].push_back(cell);
    }
  }
}

void DuochromePage::layout(const std::array<float, kLineCount>& sizes) {
  const AlignBatch batch;  // each row is placed once, after all its cells
  const int pageWidth = page_->width();
  const int pageHeight = page_->height();
  for (int l = 0; l < 3; ++l) {
    const DuochromeGeometry g =
        duochromeLine(l, sizes[kChartLines[l] - 1], pageWidth, pageHeight);
    setHeight(lines_[l], g.height);
    setWidth(lines_[l], g.width);
    for (Panel* cell : cells_[l]) {
      setHeight(cell, g.height);
      // Cells are square, as wide as the line is high.
      setWidth(cell, g.height);
    }
    setLeft(lines_[l], g.left);
    setTop(lines_[l], g.top);
  }
  setWidth(green_, duochromeGreenWidth(pageWidth));
  setWidth(red_, duochromeRedWidth(pageWidth));
}

void DuochromePage::registerHandlers(HandlerRegistry& registry, const PageRoutes& routes) {
  addPageHandler(registry, routes, page_);
}
