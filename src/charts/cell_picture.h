#pragma once
// The picture control of an optotype cell, made the same way on every page
// that shows optotypes.
#include "charts/cell_table.h"

class QWidget;

// The picture of the cell at `column` of `line` of its kind: it fills `cell`,
// draws from the optotype list, shows its design picture until a family is
// chosen, and is recorded at its row of `pictures`.
ImageListPicture* makeCellPicture(QWidget* cell, LineKind kind, int line, int column, CellPictures& pictures);
