/*
 * Builds and lays out the distance line pages. The constructor gives each chart line two grey side
 * strips holding caption boxes, plus a grid row of alternating empty and optotype cells, and keeps
 * every control it creates in that line's LinePage. layout must run after construction: it fills
 * the captions, sizes the row and cells from the optotype size, then centres the row and the
 * caption boxes. Lines are stored at their number minus one, so every line number must lie in
 * 1..kLineCount.
 */
#include "charts/line_pages.h"

#include <QFont>

#include "charts/cell_picture.h"
#include "charts/layout_rules.h"
#include "platform/align.h"
#include "platform/centring.h"
#include "platform/controls.h"
#include "platform/image_list_picture.h"

namespace {

constexpr int kStripWidth = 130;
constexpr int kBoxHeight = 74;
constexpr int kCaptionHeight = 33;
const QColor kStripColour(0xF0, 0xF0, 0xF0);

// Gives prefix_code_L01_k with k zero-padded to `digits`; for k 3 and the default of 2 digits, the
// name ends in _L01_03.
QString numbered(const char* prefix, const ChartLine& line, int k, int digits = 2) {
  return QStringLiteral("%1_%2_L01_%3").arg(prefix, line.code).arg(k, digits, 10, QLatin1Char('0'));
}

Label* caption(QWidget* box, const QString& name, Align align) {
  auto* label = makeControl<Label>(box, name, 0, 0, kStripWidth, kCaptionHeight);
  label->setAlignment(Qt::AlignCenter);
  label->setFont(boldFont(22));
  setAlign(label, align);
  return label;
}

Panel* strip(QWidget* page, const QString& name, Align align) {
  auto* panel = makeControl<Panel>(page, name, 0, 0, kStripWidth, page->height());
  panel->setColor(kStripColour);
  setAlign(panel, align);
  return panel;
}

}  // namespace

LinePages::LinePages(const std::array<QWidget*, kLineCount>& pages, CellPictures& pictures) {
  for (const ChartLine& line : OPT_Lineas) build(line, pages[line.number - 1], pictures);
}

void LinePages::build(const ChartLine& line, QWidget* page, CellPictures& pictures) {
  LinePage& p = pages_[line.number - 1];
  p.line = &line;
  p.page = page;
  const QString code = QString::fromLatin1(line.code);

  p.leftStrip = strip(page, "PAN_Datos_" + code + "_L01_IZ", Align::Left);
  p.leftBox = makeControl<Panel>(p.leftStrip, "Datos_" + code + "_L01_IZ", 0, 0, kStripWidth, kBoxHeight);
  p.captions[0] = caption(p.leftBox, "LBL_LogMAR_" + code + "_L01", Align::Top);
  p.captions[1] = caption(p.leftBox, "LBL_Eficiencia_" + code + "_L01", Align::Bottom);
  p.rightStrip = strip(page, "PAN_Datos_" + code + "_L01_DE", Align::Right);
  p.rightBox = makeControl<Panel>(p.rightStrip, "Datos_" + code + "_L01_DE", 0, 0, kStripWidth, kBoxHeight);
  p.captions[2] = caption(p.rightBox, "LBL_Decimal_" + code + "_L01", Align::Top);
  p.captions[3] = caption(p.rightBox, "LBL_NotacionDistancia_" + code + "_L01", Align::Bottom);

  p.grid = makeControl<Panel>(page, "GRID_" + code + "_L01", 0, 0, 0, 0);
  // Odd k are empty cells and even k are optotype cells. With five cells the row is empty 1,
  // optotype 1, empty 2, optotype 2, empty 3, and only the last, closing cell takes the line's own
  // digit count and may dock right.
  for (int k = 1; k <= line.cells; ++k) {
    const bool optotype = k % 2 == 0;
    const bool last = k == line.cells;
    const QString name = optotype ? numbered(line.optotypeCell, line, k / 2)
                                  : numbered("EspacioVacio", line, (k + 1) / 2, last ? line.closingDigits : 2);
    auto* cell = makeControl<Panel>(p.grid, name, 0, 0, 0, 0);
    setAlign(cell, last && line.closingAtRight ? Align::Right : Align::Left);
    if (optotype) {
      // Only optotype cells get a picture, and its number within the line is k / 2, counting from
      // 1.
      ImageListPicture* picture = makeCellPicture(cell, LineKind::Distance, line.number, k / 2, pictures);
      picture->setEnabled(line.cellsEnabled);
    }
    p.cells.push_back(cell);
  }
}

void LinePages::layout(const std::array<float, kLineCount>& sizes, const QWidget* pageControl) {
  const AlignBatch batch;  // each row is placed once, after all its cells
  for (LinePage& p : pages_) {
    const ChartLine& line = *p.line;
    p.captions[0]->setText(QString::fromUtf8(line.logMarCaption));
    p.captions[1]->setText(QString::fromUtf8(line.efficiencyCaption));
    p.captions[2]->setText(QString::fromUtf8(line.decimalCaption));
    p.captions[3]->setText(QString::fromUtf8(line.fiveMetreCaption));
    // Cells are sized before the row is centred, so centring sees the final sizes; each cell is
    // square, its width set to the line height.
    const LineGeometry g = lineGeometry(sizes[line.number - 1], line.cells);
    setHeight(p.grid, g.height);
    setWidth(p.grid, g.width);
    for (Panel* cell : p.cells) {
      setHeight(cell, g.height);
      setWidth(cell, g.height);
    }
    Centra_objeto(p.grid, pageControl);
    Centra_objeto(p.leftBox, p.leftStrip);
    Centra_objeto(p.rightBox, p.rightStrip);
  }
}
