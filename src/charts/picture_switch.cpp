/*
 * Picks a cell's picture for a family. Orientation families add the cell's turn to their run
 * start, while the letter, digit and figure families read the cell's own field.
 */
#include "charts/picture_switch.h"

#include "charts/families.h"

int pictureFor(int f, const OptotypeCell& cell,
               const std::array<int32_t, optotypes::kOrientationEntries>& orientation) {
  using namespace optotypes;
  // Read for every family, including those that ignore it.
  const int turn = orientation[cell.entry];
  switch (f) {
    case family::Wecker: return kSquareC + turn;
    case family::Rasquin: return kTumblingE + turn;
    case family::Marquez: return kSlottedSquare + turn;
    case family::PalomarC: return kRing + turn;
    case family::Numerico: return cell.numerico;
    case family::Snellen: return cell.snellen;
    case family::Sloam: return cell.sloam;
    case family::Casanovas: return kOutlines + turn;
    case family::Sjogren: return kHands + turn;
    case family::Figuras: return cell.figuras;
    case family::Colores: return kColourSquares + turn;
    default: return -1;
  }
}
