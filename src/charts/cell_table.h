#pragma once
// Every optotype cell of the chart: where it stands, which orientation entry it
// reads and the pictures of the families that fix a picture per cell. The
// picture switch walks the rows in this order.
#include <array>

// A cell stands on the page of its distance line, or on the duochrome page.
enum class LineKind { Distance, Duochrome };

struct OptotypeCell {
  const char* picture;  // name of the picture control
  LineKind kind;
  int line;             // distance line 1..14, or duochrome line 1..3
  int column;           // optotype position within its line, from 1
  int entry;            // index into OPT_Orientacion
  int numerico, snellen, sloam, figuras;
  int design;           // picture shown before any family is chosen
};

constexpr int kOptotypeCellCount = 74;
extern const std::array<OptotypeCell, kOptotypeCellCount> kOptotypeCells;

// The row of the cell at `column` of `line`; std::logic_error if the table has
// none.
int optotypeCellIndex(LineKind kind, int line, int column);

class ImageListPicture;
// The picture control of every cell, in table order, filled by the pages
// that build the cells.
using CellPictures = std::array<ImageListPicture*, kOptotypeCellCount>;
