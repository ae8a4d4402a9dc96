#include "charts/picture_switch.h"

int pictureFor(int family, const OptotypeCell& cell,
               const std::array<int32_t, optotypes::kOrientationEntries>& orientation) {
  using namespace optotypes;
  // First picture of each family drawn by orientation; −1 where the cell fixes it.
  static constexpr int kBase[12] = {
      -1,              // no family 0
      kSquareC,        // 1 Wecker
      kTumblingE,      // 2 Rasquin
      kSlottedSquare,  // 3 Marquez
      kRing,           // 4 PalomarC
      -1,  -1,  -1,    // 5 Numerico, 6 Snellen, 7 Sloam
      kOutlines,       // 8 Casanovas
      kHands,          // 9 Sjogren
      -1,              // 10 Figuras
      kColourSquares,  // 11 Colores
  };
  if (family < 1 || family > 11) return -1;
  if (kBase[family] >= 0) return kBase[family] + orientation[cell.entry];
  switch (family) {
    case 5: return cell.numerico;
    case 6: return cell.snellen;
    case 7: return cell.sloam;
    default: return cell.figuras;
  }
}
