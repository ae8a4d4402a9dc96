#include "charts/picture_switch.h"

int pictureFor(int family, const OptotypeCell& cell, const std::array<int32_t, 56>& orientation) {
  // First picture of each family drawn by orientation; −1 where the cell fixes it.
  static constexpr int kBase[12] = {-1, 0, 4, 8, 12, -1, -1, -1, 26, 30, -1, 41};
  if (family < 1 || family > 11) return -1;
  if (kBase[family] >= 0) return kBase[family] + orientation[cell.entry];
  switch (family) {
    case 5: return cell.numerico;
    case 6: return cell.snellen;
    case 7: return cell.sloam;
    default: return cell.figuras;
  }
}
